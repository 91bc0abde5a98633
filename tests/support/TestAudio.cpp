/*
 * Writes a sine tone as a wave file into a temporary folder, lets the lame program encode it and
 * returns the bytes of the result. A failure stores its reason in s_error and gives an empty
 * array; a success leaves the earlier text, so read errorString() only after an empty result.
 */
#include "support/TestAudio.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtMath>

namespace {

QString s_error;

QByteArray toneWave(int milliseconds)
{
    const quint32 rate = 22050;
    // 1000 ms give 22050 samples; the product fits into 32 bits up to about 194 seconds.
    const quint32 samples = rate * quint32(milliseconds) / 1000;
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows this field: 36 header bytes and two bytes per sample,
    // 44136 for 1000 ms.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << samples * 2;
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(8000 * qSin(2 * M_PI * 440 * i / rate));
    return wave;
}

} // namespace

QByteArray TestAudio::mp3(int milliseconds)
{
    QTemporaryDir folder;
    QFile wave(folder.filePath(QStringLiteral("tone.wav")));
    if (!folder.isValid() || !wave.open(QIODevice::WriteOnly) || wave.write(toneWave(milliseconds)) < 0) {
        s_error = QStringLiteral("could not write the wave file");
        return {};
    }
    // Closing writes out buffered data before lame reads the file.
    wave.close();
    const QString target = folder.filePath(QStringLiteral("tone.mp3"));
    QProcess lame;
    lame.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), wave.fileName(), target});
    if (!lame.waitForFinished(30000) || lame.exitStatus() != QProcess::NormalExit || lame.exitCode() != 0) {
        s_error = QStringLiteral("lame failed: ") + lame.errorString() + QString::fromLocal8Bit(lame.readAllStandardError());
        return {};
    }
    QFile mp3(target);
    if (!mp3.open(QIODevice::ReadOnly)) {
        s_error = QStringLiteral("lame wrote no file");
        return {};
    }
    return mp3.readAll();
}

QString TestAudio::errorString()
{
    return s_error;
}
