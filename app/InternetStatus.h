#pragma once

#include "settings/SettingsTypes.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QString>

class IFeatureSwitches;

// Tells the floating window whether a feature it has switched on is
// unavailable now: read-aloud of the scanned text without feature 2, or
// translation without feature 8, the available features coming from the
// current settings object (QApp::getSettings). For the GUI thread.
class InternetStatus : public QObject
{
    Q_OBJECT
public:
    // The owner is the parent; switches (usually the owner too) must live
    // as long as this object.
    InternetStatus(QObject *owner, const IFeatureSwitches *switches);

    // True when a switched-on feature is missing. A given text is made empty.
    bool getStatus(QString *text = nullptr);
    // The switched-on features that are missing, after a fresh check.
    Features getMissingFeatures();

private:
    Features m_missingFeatures;
    QRecursiveMutex m_statusMutex;
    const IFeatureSwitches *m_switches;
};
