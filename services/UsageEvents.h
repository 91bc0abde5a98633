#pragma once

#include "settings/SettingsTypes.h"

#include <QSharedPointer>
#include <QString>

class GlobalSettings;
class ProcessedImageData;
class QLocale;

// The usage events that the windows, the start and the end of the program
// report: built from the caller's values and the settings, and handed to
// Statistics::sendStatistics, which decides whether an event leaves the
// program. Missing settings count as their defaults (the default locale,
// the right hand, no voice).
class UsageEvents
{
public:
    // What a window knows of one scan it shows.
    struct Scan {
        QSharedPointer<ProcessedImageData> item;
        QString translationLanguage; // id of the translation target
        QString translatedText;      // the translation without markup
        QString target;              // "internal" or "external"
        QString connectionType;      // "usb" or "ble"
        QString currentForm;         // the reporting window: "sleeve", "tour"
        bool withSpeech = false;     // the scan is read aloud
        bool speechOfTranslation = false;
        bool withTranslation = false;
    };

    // A "settings" event of the subtype ("start", "modify", "exit") with the
    // interface locale's name and the scanning hand.
    static void sendSettingsEvent(const QLocale &locale, HandSide hand, const QString &subtype);
    // The same with the locale and the hand that settings hold.
    static void sendSettingsEvent(const GlobalSettings *settings, const QString &subtype);
    // A scan event of category and action. Without translation the
    // translation fields stay empty; without speech the voice, speed and
    // speech language do. The speech language is the translation language
    // for spoken translations, else the OCR language's code. An item without
    // a raw image has no raw-image text.
    static void sendScanEvent(const Scan &scan, const GlobalSettings *settings, const QString &category,
                              const QString &action);
};
