#pragma once

#include <QByteArray>
#include <QString>

// Writes the units of the scanner engine's data connection as the engine
// does: scanner-name, serial-number and search-result packets and image
// messages (a 2252-byte header, then the payload). Shared by the engine
// simulator, the tests, the fuzz seeds and the benchmark.
class EngineWire
{
public:
    static constexpr int HeaderSize = 2252;
    static constexpr quint32 RawImageState = 10;
    static constexpr quint32 ProcessedImageState = 19;

    // Every header field; lengths are written as given, so a header may lie.
    struct ImageHeader {
        QByteArray signature = QByteArrayLiteral("Brevane Lintervale");
        quint32 state = RawImageState;
        QByteArray validationText;
        QByteArray imageValidationBits = QByteArray(4, '\0');
        quint32 rawWidth = 0;
        quint32 rawHeight = 0;
        quint32 rawLength = 0;
        quint32 processedWidth = 0;
        quint32 processedHeight = 0;
        quint32 processedLength = 0;
        quint32 ocrResultLength = 0;
        // Written as UTF-32LE, at most 498 code units, zero-padded.
        QString text;
        bool click = false;
    };

    static QByteArray namePacket(const QByteArray &name);
    static QByteArray serialPacket(const QByteArray &serial);
    static QByteArray searchPacket(const QByteArray &body);
    // A 19-byte signature field and the field, zero-padded to size bytes.
    static QByteArray packet(const QByteArray &signature, const QByteArray &field, int size);

    static QByteArray imageHeader(const ImageHeader &header);
    // A raw-image message: the picture of width x height one-byte pixels
    // with the three-word scan-quality text.
    static QByteArray rawImageMessage(int width, int height, const QByteArray &pixels,
                                      const QByteArray &validationText = QByteArray());
    // A processed-image message carrying the recognised text.
    static QByteArray processedImageMessage(int width, int height, const QByteArray &pixels, const QString &text,
                                            const QByteArray &imageValidationBits = QByteArray(4, '\0'));
    // A click: a raw-image and a processed-image message, both marked as a
    // click, without payload.
    static QByteArray clickMessages();
};
