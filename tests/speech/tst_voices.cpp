/*
 * Checks the fixed voice list and two lookups, a voice by its id and whether a language is
 * installed. Both lookups run from data tables and are repeated through SpeechLookups, which must
 * give the same answers as TTSControl.
 */
#include "speech/TTSControl.h"

#include "settings/SpeechLookups.h"
#include "speech/QtSpeech.h"

#include <QtTest>

class TestVoices : public QObject
{
    Q_OBJECT
private slots:
    void voiceList();
    void voiceFromId_data();
    void voiceFromId();
    void languageInstalled_data();
    void languageInstalled();
};

void TestVoices::voiceList()
{
    const QList<QtSpeech::VoiceName> voices = QtSpeech_v1::QtSpeech::voices();
    // The order matters as well as the size, since the controller tests pick voices by index: 0 is
    // male and 1 is female.
    QCOMPARE(voices.size(), 2);
    QCOMPARE(voices.at(0), (QtSpeech::VoiceName{"male", "male", "en"}));
    QCOMPARE(voices.at(1), (QtSpeech::VoiceName{"female", "female", "en"}));
}

void TestVoices::voiceFromId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::newRow("female") << "female" << true << "female";
    QTest::newRow("male") << "male" << true << "male";
    QTest::newRow("letter case counts") << "Female" << false << "unchanged";
    QTest::newRow("built-in default id") << "macosx:201" << false << "unchanged";
}

void TestVoices::voiceFromId()
{
    QFETCH(QString, id);
    QFETCH(bool, found);
    QFETCH(QString, name);
    // Placeholder values show whether the lookup wrote to the voice: after a miss the name must
    // still be "unchanged".
    QtSpeech::VoiceName voice{"x", "unchanged", "y"};
    QCOMPARE(TTSControl::getVoiceFromId(id, voice), found);
    QCOMPARE(voice.name, name);
    // A hit replaces all three fields. Using id twice works because both voices have a name equal
    // to their id.
    if (found)
        QCOMPARE(voice, (QtSpeech::VoiceName{id, id, "en"}));
    // The settings, which cannot include this folder, get the same answer.
    QtSpeech::VoiceName throughSettings{"x", "unchanged", "y"};
    QCOMPARE(SpeechLookups::getVoiceFromId(id, throughSettings), found);
    QCOMPARE(throughSettings, voice);
}

void TestVoices::languageInstalled_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("installed");
    QTest::newRow("Danish") << "Danish" << true;
    QTest::newRow("DE") << "DE" << true;
    // True because the word contains "is", not because the language is known by name. "German"
    // does not contain "de", so it is false although "DE" is true.
    QTest::newRow("Swedish through 'is'") << "Swedish" << true;
    QTest::newRow("German") << "German" << false;
    QTest::newRow("Korean") << "Korean" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("locale name") << "zu_ZA" << false;
}

void TestVoices::languageInstalled()
{
    QFETCH(QString, language);
    QFETCH(bool, installed);
    QCOMPARE(TTSControl::isLanguageInstalled(language), installed);
    QCOMPARE(SpeechLookups::isLanguageInstalled(language), installed);
}

QTEST_GUILESS_MAIN(TestVoices)
#include "tst_voices.moc"
