/*
 * Decides which sub-page the tour's connect page shows. A change copies the current record,
 * refreshes its engine flags, alters a field and hands it to ConnectionStateM, which stores it,
 * derives the sub-page and tells the owner.
 */
#include "onboarding/ConnectionStateObj.h"

#include "engine/ScannerEngine.h"
#include "onboarding/TourForm.h"

ConnectionStateObj::ConnectionStateObj(TourForm *owner)
    : m_Owner(owner)
{
}

// m_SubPage is left out because it is derived from the compared fields.
bool ConnectionStateObj::operator==(const ConnectionStateObj &other) const
{
    return m_ScannerConnected == other.m_ScannerConnected && m_DongleConnected == other.m_DongleConnected
           && m_InputType == other.m_InputType && m_ConnectOnly == other.m_ConnectOnly;
}

// Without an engine both flags read as false.
ConnectionStateObj ConnectionStateObj::withEngineFlags() const
{
    ConnectionStateObj next = *this;
    const ScannerEngine *engine = m_Owner->engine();
    next.m_ScannerConnected = engine && engine->get_isScannerConnected();
    next.m_DongleConnected = engine && engine->get_isBLEDongleConnected();
    return next;
}

void ConnectionStateObj::setScannerConnected(bool connected)
{
    applyEngineFlag(&ConnectionStateObj::m_ScannerConnected, connected);
}

void ConnectionStateObj::setBLEDongleConnected(bool present)
{
    applyEngineFlag(&ConnectionStateObj::m_DongleConnected, present);
}

void ConnectionStateObj::applyEngineFlag(bool ConnectionStateObj::*flag, bool on)
{
    ConnectionStateObj next = withEngineFlags();
    // The reported value overrides what the engine's getter has just returned.
    next.*flag = on;
    // A lost scanner or dongle makes the user choose again.
    if (!on)
        next.m_InputType = DEV_NONE;
    ConnectionStateM(next);
}

void ConnectionStateObj::InputSelectionChanged(DevType input)
{
    ConnectionStateObj next = withEngineFlags();
    next.m_InputType = input;
    ConnectionStateM(next);
}

void ConnectionStateObj::rebuildFromEngine()
{
    ConnectionStateObj next = withEngineFlags();
    next.m_InputType = DEV_NONE;
    ConnectionStateM(next);
}

void ConnectionStateObj::ConnectionStateM(ConnectionStateObj next)
{
    // The first transition passes even when equal, so the owner gets its starting page.
    if (!m_First && next == *this)
        return;
    m_ScannerConnected = next.m_ScannerConnected;
    m_DongleConnected = next.m_DongleConnected;
    m_InputType = next.m_InputType;
    m_ConnectOnly = next.m_ConnectOnly;
    m_First = false;
    if (m_ScannerConnected) {
        // A connection uses up the choice: after DEV_USB and a connected scanner, losing the
        // scanner leads to CHOICE, not back to USB_SEARCH.
        m_InputType = DEV_NONE;
        m_SubPage = CONNECTED;
    } else {
        switch (m_InputType) {
        case DEV_NONE: m_SubPage = CHOICE; break;
        case DEV_USB: m_SubPage = USB_SEARCH; break;
        case DEV_BT_EMBEDDED: m_SubPage = TURN_ON_EMBEDDED; break;
        // Choosing the dongle without one plugged in gives PLUG_DONGLE.
        case DEV_BT_DONGLE: m_SubPage = m_DongleConnected ? TURN_ON_DONGLE : PLUG_DONGLE; break;
        }
    }
    m_Owner->applyConnectionState(m_SubPage, wantsTallStack());
}
