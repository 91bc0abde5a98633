#pragma once

#include "speech/QtSpeech.h"

#include <QString>
#include <QThread>

// The read-aloud controller.
class TTSControl : public QThread
{
public:
    // Copies the first voice of the catalogue whose id equals id exactly
    // into voice and returns true; leaves voice as it was and returns false
    // when none does.
    static bool getVoiceFromId(const QString &id, QtSpeech::VoiceName &voice);

    // True when the speech language name contains, in any letter case, one of
    // the language codes the offline speech voices cover. A plain substring
    // test: "Swedish" matches through "is".
    static bool isLanguageInstalled(const QString &language);
};
