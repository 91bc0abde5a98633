/*
 * Passes each settings value straight to the object that holds it. Nothing is cached here, so a
 * read returns whatever the holder has at that moment. The update, dialog and mini-window values
 * go through the three constructor pointers, which must not be null when those methods run. The
 * first version and the statistics switch go to the Statistics singleton instead, so they touch
 * state that other users of that singleton share.
 */
#include "app/WindowValues.h"

#include "app/ChoiceDialogs.h"
#include "miniwindow/MiniMasterForm.h"
#include "services/AutoUpdate.h"
#include "services/Statistics.h"

WindowValues::WindowValues(AutoUpdate *autoUpdate, ChoiceDialogs *dialogs, MiniMasterForm *miniWindow)
    : m_AutoUpdate(autoUpdate)
    , m_Dialogs(dialogs)
    , m_MiniWindow(miniWindow)
{
}

void WindowValues::setShowUpdate(bool checked)
{
    m_AutoUpdate->setUpdateCheckbox(checked);
}

bool WindowValues::showUpdate() const
{
    return m_AutoUpdate->isAutoUpdateChecked();
}

void WindowValues::setCheckSettingsDontShowAgain(bool dontShowAgain)
{
    m_Dialogs->setCheckSettingsDontShowAgain(dontShowAgain);
}

bool WindowValues::checkSettingsDontShowAgain() const
{
    return m_Dialogs->checkSettingsDontShowAgain();
}

void WindowValues::setBarcodeDontShowAgain(bool dontShowAgain)
{
    m_Dialogs->setBarcodeDontShowAgain(dontShowAgain);
}

bool WindowValues::barcodeDontShowAgain() const
{
    return m_Dialogs->barcodeDontShowAgain();
}

void WindowValues::setFirstVersion(const QString &version)
{
    Statistics::getInstance()->setFirstVersion(version);
}

QString WindowValues::firstVersion() const
{
    return Statistics::getInstance()->getFirstVersion();
}

void WindowValues::setShouldSendStat(bool send)
{
    Statistics::getInstance()->setShouldSendStat(send);
}

bool WindowValues::isDontShowExternalAppChecked() const
{
    return m_MiniWindow->isDontShowExternalAppChecked();
}
