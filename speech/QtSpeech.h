#pragma once

#include "settings/VoiceName.h"

#include <QList>

namespace QtSpeech_v1 {

// The fixed voice catalogue from which the user picks a read-aloud voice.
class QtSpeech
{
public:
    // The settings keep the voice, so its record lives with them.
    using VoiceName = QtSpeech_v1::VoiceName;

    // The male voice, then the female one.
    static QList<VoiceName> voices();
};

} // namespace QtSpeech_v1
