/*
 * Builds byte sequences in memory from fixed-size, zero-filled buffers: fields are copied to fixed
 * offsets, so bytes not written stay zero. The three named packets differ only in signature and
 * total size and go through packet(). The message builders fill an ImageHeader, let imageHeader()
 * lay it out and append the pixels unchanged.
 */
#include "tools/EngineWire.h"

#include <QVector>
#include <QtEndian>

namespace {

constexpr int SignatureFieldSize = 19;
constexpr int OcrTextUnits = 498;

void putText(QByteArray &header, int offset, const QByteArray &text, int size)
{
    // Replaces as many bytes as it inserts, so the buffer keeps its length and later offsets stay
    // valid; longer text is cut to size.
    header.replace(offset, qMin(text.size(), size), text.left(size));
}

void putInt(QByteArray &header, int offset, quint32 value)
{
    qToLittleEndian(value, header.data() + offset);
}

} // namespace

QByteArray EngineWire::packet(const QByteArray &signature, const QByteArray &field, int size)
{
    QByteArray bytes(size, '\0');
    putText(bytes, 0, signature, SignatureFieldSize);
    putText(bytes, SignatureFieldSize, field, size - SignatureFieldSize);
    return bytes;
}

QByteArray EngineWire::namePacket(const QByteArray &name)
{
    // 39 bytes in all leave 20 for the name after the signature field.
    return packet(QByteArrayLiteral("SCAN_DEFAULT Ver1"), name, 39);
}

QByteArray EngineWire::serialPacket(const QByteArray &serial)
{
    return packet(QByteArrayLiteral("SCAN_SERIAL Ver1"), serial, 83);
}

QByteArray EngineWire::searchPacket(const QByteArray &body)
{
    return packet(QByteArrayLiteral("SCAN_SEARCH Ver1"), body, 53);
}

QByteArray EngineWire::imageHeader(const ImageHeader &h)
{
    QByteArray header(HeaderSize, '\0');
    putText(header, 0, h.signature, 18);
    putInt(header, 20, h.state);
    putText(header, 24, h.validationText, 34);
    putText(header, 60, h.imageValidationBits, 4);
    putInt(header, 64, h.rawWidth);
    putInt(header, 68, h.rawHeight);
    putInt(header, 72, h.rawLength);
    putInt(header, 76, h.processedWidth);
    putInt(header, 80, h.processedHeight);
    putInt(header, 84, h.processedLength);
    putInt(header, 88, h.ocrResultLength);
    // UTF-32 gives a surrogate pair of the QString one four-byte slot. The last slot starts at 92
    // + 4 * 497 = 2080.
    const QVector<uint> units = h.text.toUcs4();
    for (int i = 0; i < qMin(units.size(), OcrTextUnits); ++i)
        putInt(header, 92 + 4 * i, units.at(i));
    header[2092] = h.click ? 2 : 0;
    return header;
}

QByteArray EngineWire::rawImageMessage(int width, int height, const QByteArray &pixels, const QByteArray &validationText)
{
    ImageHeader h;
    h.state = RawImageState;
    h.validationText = validationText;
    h.rawWidth = quint32(width);
    h.rawHeight = quint32(height);
    // Taken from the data, not from width * height, so the length matches the bytes appended.
    h.rawLength = quint32(pixels.size());
    return imageHeader(h) + pixels;
}

QByteArray EngineWire::processedImageMessage(int width, int height, const QByteArray &pixels, const QString &text,
                                             const QByteArray &imageValidationBits)
{
    ImageHeader h;
    h.state = ProcessedImageState;
    h.imageValidationBits = imageValidationBits;
    h.processedWidth = quint32(width);
    h.processedHeight = quint32(height);
    h.processedLength = quint32(pixels.size());
    h.text = text;
    h.ocrResultLength = quint32(qMin(text.toUcs4().size(), OcrTextUnits));
    return imageHeader(h) + pixels;
}

QByteArray EngineWire::clickMessages()
{
    ImageHeader raw;
    raw.state = RawImageState;
    raw.click = true;
    // Copied after click is set, so both headers carry the mark.
    ImageHeader processed = raw;
    processed.state = ProcessedImageState;
    return imageHeader(raw) + imageHeader(processed);
}
