/*
 * Compares the features switched on with those the settings offer now and keeps the difference;
 * asking for the missing set repeats that check first.
 */
#include "app/InternetStatus.h"

#include "app/IFeatureSwitches.h"
#include "app/QApp.h"
#include "settings/GlobalSettings.h"

InternetStatus::InternetStatus(QObject *owner, const IFeatureSwitches *switches)
    : QObject(owner)
    , m_switches(switches)
{
}

bool InternetStatus::getStatus(QString *text)
{
    QMutexLocker locker(&m_statusMutex);
    const Features available = QApp::getSettings()->getAvailableFeatures();
    Features missing;
    if (m_switches->getIsTtsActive() && !available.testFlag(FEATURE_TTS_TEXT))
        missing |= FEATURE_TTS_TEXT;
    if (m_switches->getIsTranslationActive() && !available.testFlag(FEATURE_TRANSLATION))
        missing |= FEATURE_TRANSLATION;
    m_missingFeatures = missing;
    if (text)
        text->clear();
    return missing != Features();
}

Features InternetStatus::getMissingFeatures()
{
    // getStatus() takes this lock again, which needs the mutex to be recursive; holding it here
    // keeps the set unchanged until it is copied.
    QMutexLocker locker(&m_statusMutex);
    getStatus();
    return m_missingFeatures;
}
