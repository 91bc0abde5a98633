#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace QtSpeech_v1 {

// The fixed voice catalogue from which the user picks a read-aloud voice.
class QtSpeech
{
public:
    // One voice; three empty texts stand for a voice that was not found.
    struct VoiceName
    {
        QString id;   // identifies the voice in the "Voice" setting
        QString name; // what the speech engines go by: "male" or "female"
        QString lang; // the voice's language code; carried along, not used for the choice

        bool operator==(const VoiceName &other) const
        {
            return id == other.id && name == other.name && lang == other.lang;
        }
        bool operator!=(const VoiceName &other) const { return !(*this == other); }
    };

    // The male voice, then the female one.
    static QList<VoiceName> voices();
};

} // namespace QtSpeech_v1

// Signals and settings name the record "QtSpeech::VoiceName".
using QtSpeech_v1::QtSpeech;

Q_DECLARE_METATYPE(QtSpeech_v1::QtSpeech::VoiceName)
