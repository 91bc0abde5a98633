#include "app/QApp.h"

#include "settings/GlobalSettings.h"
#include "settings/LangageCommon.h"
#include "speech/QtSpeech.h"

#include <QMetaType>
#include <QWindow>

GlobalSettings *QApp::s_settings = new GlobalSettings();
QString QApp::s_currentLanguage = QStringLiteral("en_US");
QString QApp::s_appPath;
QApp *QApp::s_instance = nullptr;

void QApp::initTypes()
{
    registerLanguageMetaTypes();
    qRegisterMetaType<WId>("WId");
    qRegisterMetaType<QtSpeech::VoiceName>("QtSpeech::VoiceName");
}

void QApp::sendStatistics(bool isQaMode, const QJsonDocument &doc)
{
    if (s_instance)
        emit s_instance->sendStatisticsSignal(isQaMode, doc);
}
