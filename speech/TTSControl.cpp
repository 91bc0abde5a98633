#include "speech/TTSControl.h"

#include <QStringList>

bool TTSControl::getVoiceFromId(const QString &id, QtSpeech::VoiceName &voice)
{
    const QList<QtSpeech::VoiceName> voices = QtSpeech::voices();
    for (const QtSpeech::VoiceName &candidate : voices) {
        if (candidate.id == id) {
            voice = candidate;
            return true;
        }
    }
    return false;
}

bool TTSControl::isLanguageInstalled(const QString &language)
{
    static const QStringList installed{
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("da"), QStringLiteral("nl"),
        QStringLiteral("de"), QStringLiteral("is"), QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("no"),
        QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ro"), QStringLiteral("ru"), QStringLiteral("sv"),
        QStringLiteral("tr"), QStringLiteral("cy"),
    };
    for (const QString &code : installed) {
        if (language.contains(code, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
