#pragma once

#include <QMetaType>
#include <QString>

namespace QtSpeech_v1 {

// One read-aloud voice, as the settings keep it and signals carry it; the
// voices to choose from are the catalogue's (speech/QtSpeech.h), which
// names this record QtSpeech::VoiceName. Three empty texts stand for a
// voice that was not found.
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

} // namespace QtSpeech_v1

// Signals, slots and settings name the record "QtSpeech::VoiceName"; the
// catalogue itself is QtSpeech_v1::QtSpeech.
namespace QtSpeech = QtSpeech_v1;

Q_DECLARE_METATYPE(QtSpeech_v1::VoiceName)
