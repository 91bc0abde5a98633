/*
 * Assembles one image message from the engine out of chunks of any size and decodes its fixed
 * header. setStructData gathers header bytes until HeaderSize is reached, setVars reads the fields
 * at the offsets below, and the two payload setters then collect pixels against the lengths the
 * header gave. The byte counters and buffers are shared with ImageDataBase.
 */
#include "engine/MacImageData.h"

#include "engine/DataChannelLog.h"
#include "settings/ByteHelpers.h"

#include <QTextCodec>

namespace {

enum Offset {
    StateOffset = 20,
    ValidationTextOffset = 24,
    ValidationTextSize = 34,
    ImageValidationOffset = 60,
    ImageValidationSize = 4,
    RawWidthOffset = 64,
    RawHeightOffset = 68,
    RawLengthOffset = 72,
    ProcessedWidthOffset = 76,
    ProcessedHeightOffset = 80,
    ProcessedLengthOffset = 84,
    OcrResultLengthOffset = 88,
    OcrTextOffset = 92,
    OcrTextSize = 1992,
    ImageTypeOffset = 2092,
    ImageTypeSize = 160,
};

// Stops at the first zero or at size bytes, so a text field that fills its whole block needs no
// terminator.
QString utf8UpToZero(const char *bytes, int size)
{
    return QString::fromUtf8(bytes, int(qstrnlen(bytes, uint(size))));
}

int intAt(const QByteArray &header, int offset)
{
    return int(getInt(reinterpret_cast<const unsigned char *>(header.constData()) + offset, 4));
}

} // namespace

MacImageData::MacImageData(QObject *parent)
    : ImageDataBase(parent)
{
}

void MacImageData::setVars(const QByteArray &header)
{
    // The padding lets the fixed offsets below be read without checks: the last block ends at 2092
    // + 160 = 2252, which is HeaderSize.
    const QByteArray h = header.size() >= HeaderSize ? header : header.leftJustified(HeaderSize, '\0');
    setControlPattern(utf8UpToZero(h.constData(), SignatureSize));
    const int state = intAt(h, StateOffset);
    qCDebug(lcDataChannel) << "state bytes:" << h.mid(StateOffset, 4).toHex() << state;
    setState(enumImageState(state));
    setValidationResults(utf8UpToZero(h.constData() + ValidationTextOffset, ValidationTextSize));
    setImageValidationResults(h.mid(ImageValidationOffset, ImageValidationSize));
    setRawImageWidth(intAt(h, RawWidthOffset));
    setRawImageHeight(intAt(h, RawHeightOffset));
    setRawImageLengthInBytes(intAt(h, RawLengthOffset));
    setProcessedImageOCRWidth(intAt(h, ProcessedWidthOffset));
    setProcessedImageOCRHeight(intAt(h, ProcessedHeightOffset));
    setProcessedImageOCRLengthInBytes(intAt(h, ProcessedLengthOffset));
    setOCRResultLength(intAt(h, OcrResultLengthOffset));
    // The whole block is decoded, 1992 / 4 = 498 UTF-32 units; the length read just above does not
    // shorten the conversion.
    static QTextCodec *const utf32le = QTextCodec::codecForName("UTF-32LE");
    setOCRResultsDina(utf32le->toUnicode(h.constData() + OcrTextOffset, OcrTextSize));
    m_ImageType = h.mid(ImageTypeOffset, ImageTypeSize);
}

bool MacImageData::setStructData(const char *data, int length)
{
    // The signature is taken from one chunk, so a first chunk under 18 bytes cannot set it. For
    // chunks of 1000 and 1252 bytes, the first call leaves m_BytesLeft at 1252 and returns false,
    // and the second returns true.
    if (!isControlPatternOK() && length >= SignatureSize) {
        setControlPattern(QString::fromUtf8(data, SignatureSize));
        m_BytesLeft = HeaderSize;
    }
    if (!isControlPatternOK()) {
        qCDebug(lcDataChannel) << "setStructData : ControlPattern ERROR: (" << m_BytesReceived << m_BytesLeft << ")";
        resetData();
        return false;
    }
    m_HeaderBytes.append(data, length);
    m_BytesReceived += length;
    if (m_BytesReceived < HeaderSize) {
        m_BytesLeft = HeaderSize - m_BytesReceived;
        return false;
    }
    // Both counters start again at zero for the payload that follows the header.
    m_BytesReceived = 0;
    m_BytesLeft = 0;
    return true;
}

bool MacImageData::setRawImageData(const char *data, int length)
{
    return collectPayload(m_RawBytes, m_RawLength, data, length);
}

bool MacImageData::setProcessedImageData(const char *data, int length)
{
    return collectPayload(m_ProcessedBytes, m_ProcessedLength, data, length);
}

void MacImageData::resetData()
{
    ImageDataBase::resetData();
    setOCRResultsDina(QString());
    m_ImageType.clear();
}

bool MacImageData::isClickImage() const
{
    // The block is empty after resetData, and reading its first byte would then be out of range.
    return !m_ImageType.isEmpty() && m_ImageType.at(0) == ClickMarker;
}
