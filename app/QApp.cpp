#include "app/QApp.h"

#include "platform/SoapMessage.h"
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
    qRegisterMetaType<SoapMessage>("SoapMessage");
}
