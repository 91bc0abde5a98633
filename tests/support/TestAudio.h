#pragma once

#include <QByteArray>
#include <QString>

// Real MP3 audio made at test time with the lame encoder.
class TestAudio
{
public:
    // A 440 Hz tone of that length as MP3; empty when it could not be made
    // (errorString() says why).
    static QByteArray mp3(int milliseconds);
    static QString errorString();
};
