#include "app/QApp.h"

#include "engine/DataReq.h"
#include "engine/ProcessedImageData.h"
#include "platform/SoapMessage.h"
#include "settings/GlobalSettings.h"
#include "settings/LangageCommon.h"
#include "speech/QtSpeech.h"
#include "translation/GoogleTranslator.h"

#include <QMetaType>
#include <QWindow>

GlobalSettings *QApp::s_settings = new GlobalSettings();
ItemTranslator *QApp::s_translator = new GoogleTranslator();
QString QApp::s_currentLanguage = QStringLiteral("en_US");
QString QApp::s_appPath;
QApp *QApp::s_instance = nullptr;

void QApp::initTypes()
{
    registerLanguageMetaTypes();
    qRegisterMetaType<WId>("WId");
    qRegisterMetaType<QSharedPointer<ProcessedImageData>>("QSharedPointer<ProcessedImageData>");
    qRegisterMetaType<DataReq>("DataReq");
    qRegisterMetaType<QtSpeech::VoiceName>("QtSpeech::VoiceName");
    qRegisterMetaType<SoapMessage>("SoapMessage");
}

void QApp::sendStatistics(bool isQaMode, const QJsonDocument &doc)
{
    if (s_instance)
        emit s_instance->sendStatisticsSignal(isQaMode, doc);
}
