/*
 * Turns the caller's values and the settings into usage events. Both kinds of event take the same
 * path: the Statistics instance creates the event and then sends it under a category and an action
 * or subtype. The overload that takes settings only looks up the locale and the hand and passes
 * them to the other one.
 */
#include "services/UsageEvents.h"

#include "engine/ProcessedImageData.h"
#include "services/ScanEventParameters.h"
#include "services/Statistics.h"
#include "settings/GlobalSettings.h"
#include "speech/ProxyReadAloud.h"

#include <QLocale>

namespace {

// An item without a strip (a click, a page break) has no raw-image text.
QString rawImageText(ProcessedImageData &item)
{
    if (item.get_RawImage()->isNull())
        return QString();
    // Base64 text is plain ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(item.get_RawImageStr().toUtf8().toBase64());
}

} // namespace

void UsageEvents::sendSettingsEvent(const QLocale &locale, HandSide hand, const QString &subtype)
{
    Statistics *statistics = Statistics::getInstance();
    statistics->sendStatistics(statistics->createSettingsEvent(locale.name(), Statistics::handSideEnumToString(hand)),
                               QStringLiteral("settings"), subtype);
}

void UsageEvents::sendSettingsEvent(const GlobalSettings *settings, const QString &subtype)
{
    // These start values are what gets reported without settings; the getters overwrite them
    // through their reference parameters.
    QLocale locale;
    HandSide hand = HAND_RIGHT;
    if (settings) {
        settings->getLocale(locale);
        settings->getScanningHand(hand);
    }
    sendSettingsEvent(locale, hand, subtype);
}

void UsageEvents::sendScanEvent(const Scan &scan, const GlobalSettings *settings, const QString &category,
                                const QString &action)
{
    // Everything below reads from the item, so a scan without one is not reported.
    if (!scan.item)
        return;
    HandSide hand = HAND_RIGHT;
    QtSpeech::VoiceName voice;
    int speed = 0;
    if (settings) {
        settings->getScanningHand(hand);
        settings->getVoice(voice);
        settings->getVoiceSpeed(speed);
    }
    const int ocrCode = scan.item->getScanLanguage().value;
    const QString translationLanguage = scan.withTranslation ? scan.translationLanguage : QString();
    QString speechLanguage;
    // A spoken translation takes precedence over the scanned text. Otherwise the OCR code is
    // written as a decimal number, so code 9 becomes "9".
    if (scan.speechOfTranslation)
        speechLanguage = translationLanguage;
    else if (scan.withSpeech)
        speechLanguage = QString::number(ocrCode);
    // The arguments are matched by position and most are strings: two swapped ones would still
    // compile and end up in the wrong fields.
    const ScanEventParameters parameters(
        ocrCode, scan.item->get_Text(), translationLanguage, scan.withTranslation ? scan.translatedText : QString(),
        Statistics::scanErrorsEnumToString(scan.item->get_ScanCorrection()), scan.target,
        Statistics::handSideEnumToString(hand), scan.connectionType, rawImageText(*scan.item), scan.currentForm,
        scan.withSpeech ? ProxyReadAloud::proxyVoice(voice) : QString(),
        scan.withSpeech ? QString::number(speed) : QString(), speechLanguage);
    Statistics *statistics = Statistics::getInstance();
    statistics->sendStatistics(statistics->createScanEvent(parameters), category, action);
}
