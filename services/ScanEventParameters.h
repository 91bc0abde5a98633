#pragma once

#include <QString>

// One scan as the scan event reports it; a plain value record.
struct ScanEventParameters
{
    // The current form is the ninth text argument but the last field.
    ScanEventParameters(int ocrLangCode, const QString &ocrText, const QString &transLang, const QString &transText,
                        const QString &scanError, const QString &target, const QString &scanningHand,
                        const QString &connectionType, const QString &rawImage, const QString &currentForm,
                        const QString &voice, const QString &speed, const QString &ttsLang)
        : ocrLangCode(ocrLangCode)
        , ocrText(ocrText)
        , transLang(transLang)
        , transText(transText)
        , scanError(scanError)
        , target(target)
        , scanningHand(scanningHand)
        , connectionType(connectionType)
        , rawImage(rawImage)
        , voice(voice)
        , speed(speed)
        , ttsLang(ttsLang)
        , currentForm(currentForm)
    {
    }

    int ocrLangCode;
    QString ocrText;
    QString transLang;
    QString transText;
    QString scanError; // the scan-quality result as text
    QString target;    // "internal" or "external"
    QString scanningHand;
    QString connectionType;
    QString rawImage;
    QString voice;
    QString speed;
    QString ttsLang;
    QString currentForm;
};
