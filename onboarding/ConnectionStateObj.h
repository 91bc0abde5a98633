#pragma once

class TourForm;

// How the scanner reaches the computer, as the user chose it on the
// tour's connect page.
enum DevType { DEV_NONE = 0, DEV_USB = 1, DEV_BT_EMBEDDED = 2, DEV_BT_DONGLE = 3 };

// The connect page's state: what the engine reports, what the user chose and
// whether the tour was opened only to connect. A value copied freely; each
// change builds the next record and applies it, which picks the sub-page of
// the owner's connect page and the height of its page stack.
class ConnectionStateObj
{
public:
    // Sub-pages of the connect page.
    enum SubPage { CHOICE = 0, USB_SEARCH = 1, PLUG_DONGLE = 2, TURN_ON_DONGLE = 3, TURN_ON_EMBEDDED = 4, CONNECTED = 5 };

    explicit ConnectionStateObj(TourForm *owner);

    // Takes next's fields and shows the result; a record equal to the
    // current one changes nothing, except as the very first transition.
    void ConnectionStateM(ConnectionStateObj next);
    void setScannerConnected(bool connected);
    void setBLEDongleConnected(bool present);
    void InputSelectionChanged(DevType input);
    // Both flags from the engine, no choice made: the state a show of the
    // connect page starts from.
    void rebuildFromEngine();
    // The connect-only mode changes without a transition.
    void setOneTimeConnectOnly() { m_ConnectOnly = true; }
    void resetOneTimeConnectOnly() { m_ConnectOnly = false; }
    void setConnectOnlyMode(bool on) { m_ConnectOnly = on; }
    bool isConnectOnly() const { return m_ConnectOnly; }

    int subPage() const { return m_SubPage; }
    DevType inputType() const { return m_InputType; }
    // The stack is tall (covering the navigation bar) on the choice and the
    // connected sub-pages.
    bool wantsTallStack() const { return m_InputType == DEV_NONE || m_SubPage == CONNECTED; }

    // Compares the engine flags, the choice and the connect-only mode.
    bool operator==(const ConnectionStateObj &other) const;
    bool operator!=(const ConnectionStateObj &other) const { return !(*this == other); }

private:
    // The record with the engine's current flags.
    ConnectionStateObj withEngineFlags() const;
    // The next record with one engine flag as reported, the other as the
    // engine has it, and applies it.
    void applyEngineFlag(bool ConnectionStateObj::*flag, bool on);

    int m_SubPage = CHOICE;
    TourForm *m_Owner;
    bool m_First = true;
    bool m_ScannerConnected = false;
    bool m_DongleConnected = false;
    DevType m_InputType = DEV_NONE;
    bool m_ConnectOnly = false;
};
