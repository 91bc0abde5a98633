/*
 * Builds the fixed voice list afresh on each call, without asking the system.
 */
#include "speech/QtSpeech.h"

namespace QtSpeech_v1 {

QList<QtSpeech::VoiceName> QtSpeech::voices()
{
    return {
        {QStringLiteral("male"), QStringLiteral("male"), QStringLiteral("en")},
        {QStringLiteral("female"), QStringLiteral("female"), QStringLiteral("en")},
    };
}

} // namespace QtSpeech_v1
