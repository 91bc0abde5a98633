#include "app/QApp.h"

#include "engine/DataReq.h"
#include "engine/ProcessedImageData.h"
#include "platform/SoapMessage.h"
#include "settings/GlobalSettings.h"
#include "settings/LangageCommon.h"
#include "speech/QtSpeech.h"
#include "translation/GoogleTranslator.h"

#include <QLabel>
#include <QMetaType>
#include <QStyle>
#include <QWidget>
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

void QApp::HandleStyleChange(QWidget *widget)
{
    const ColorMapTable colorMap = getSettings()->getColorMap();
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.append(widget);
    // Every sheet is replaced before any widget is polished or painted, so
    // no widget is ever styled with a sheet that still holds tokens.
    for (QWidget *current : qAsConst(widgets)) {
        if (auto *label = qobject_cast<QLabel *>(current)) {
            // Setting a label's text drops its picture, so only a text with
            // tokens is set again.
            const QString text = GlobalSettings::applyColorMap(label->text(), colorMap);
            if (text != label->text()) {
                label->setText(QString());
                label->setText(text);
            }
        }
        const QString sheet = GlobalSettings::applyColorMap(current->styleSheet(), colorMap);
        if (sheet != current->styleSheet())
            current->setStyleSheet(sheet);
    }
    for (QWidget *current : qAsConst(widgets)) {
        current->style()->unpolish(current);
        current->style()->polish(current);
        current->repaint();
    }
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->repaint();
}
