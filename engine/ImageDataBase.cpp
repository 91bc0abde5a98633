/*
 * Holds the fields and byte buffers of one image message and does the work that does not depend on
 * the header layout, which derived classes supply. setVars() hands the collected header bytes to
 * the derived parser, collectPayload() counts payload bytes in until the expected length is
 * reached, and the status methods judge the validation fields. resetData() has to run between
 * messages, because payload is appended to whatever the buffers hold.
 */
#include "engine/ImageDataBase.h"

#include <QRegularExpression>
#include <QStringList>

const QString ImageDataSettings::CONTROL_PATTERN = QStringLiteral("Brevane Lintervale");

ImageDataBase::ImageDataBase(QObject *parent)
    : QObject(parent)
{
}

// Pure virtual in the header, yet it needs this body: the destructors of derived classes call it.
ImageDataBase::~ImageDataBase() = default;

void ImageDataBase::setVars()
{
    setVars(m_HeaderBytes);
}

void ImageDataBase::setState(enumImageState state)
{
    m_State = state;
}

void ImageDataBase::setValidationResults(const QString &text)
{
    m_ValidationText = text;
}

void ImageDataBase::setImageValidationResults(const QByteArray &bits)
{
    m_ImageValidationBits = bits;
}

void ImageDataBase::setRawImageWidth(int width)
{
    m_RawWidth = width;
}

void ImageDataBase::setRawImageHeight(int height)
{
    m_RawHeight = height;
}

void ImageDataBase::setRawImageLengthInBytes(int length)
{
    m_RawLength = length;
}

void ImageDataBase::setProcessedImageOCRWidth(int width)
{
    m_ProcessedWidth = width;
}

void ImageDataBase::setProcessedImageOCRHeight(int height)
{
    m_ProcessedHeight = height;
}

void ImageDataBase::setOCRResultLength(int length)
{
    m_OcrResultLength = length;
}

void ImageDataBase::setProcessedImageOCRLengthInBytes(int length)
{
    m_ProcessedLength = length;
}

void ImageDataBase::setOCRResultsDina(const QString &text)
{
    const int end = text.indexOf(QChar(0));
    m_Text = end < 0 ? text : text.left(end);
}

void ImageDataBase::setControlPattern(const QString &pattern)
{
    m_ControlPattern = pattern;
}

enumValidationResultStatus ImageDataBase::getValidationResultsStatus() const
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    // Empty parts count as words, so a trailing blank turns three words into four and the verdict
    // into OK.
    const QStringList words = m_ValidationText.split(whiteSpace, Qt::KeepEmptyParts);
    if (words.size() != 3)
        return enumValidationResultStatus::OK;
    const bool slow = words.at(0).contains(QLatin1String("slow_bad"));
    const bool jerky = words.at(1).contains(QLatin1String("jerky_bad"));
    const bool textOut = words.at(2).contains(QLatin1String("textout_bad"));
    using V = enumValidationResultStatus;
    // The index adds 1 for slow, 2 for jerky and 4 for text-out. It cannot be cast to the enum,
    // which is numbered differently: slow and jerky give index 3, while SLOW_JERKY_BAD is 4.
    static const V verdicts[8] = {V::OK, V::SLOW_BAD, V::JERKY_BAD, V::SLOW_JERKY_BAD,
                                  V::TEXTOUT_BAD, V::SLOW_TEXTOUT_BAD, V::JERKY_TEXTOUT_BAD,
                                  V::SLOW_JERKY_TEXTOUT_BAD};
    return verdicts[(slow ? 1 : 0) | (jerky ? 2 : 0) | (textOut ? 4 : 0)];
}

bool ImageDataBase::getImageValidationResultsStatus() const
{
    for (const char byte : m_ImageValidationBits) {
        if (byte != 0)
            return true;
    }
    return false;
}

void ImageDataBase::resetData()
{
    m_ControlPattern.clear();
    m_BytesReceived = 0;
    m_BytesLeft = 0;
    m_State = IMAGE_STATE_NULL;
    m_RawWidth = m_RawHeight = m_RawLength = 0;
    m_ProcessedWidth = m_ProcessedHeight = m_ProcessedLength = 0;
    m_OcrResultLength = 0;
    m_ValidationText.clear();
    m_Text.clear();
    m_HeaderBytes.clear();
    m_RawBytes.clear();
    m_ProcessedBytes.clear();
}

bool ImageDataBase::collectPayload(QByteArray &target, int expected, const char *data, int length)
{
    if (length != 0)
        target.append(data, length);
    m_BytesReceived += length;
    // With 1000 bytes expected, a first 600 leave 400 to read and return false; the next 400
    // complete the payload, zero both counters and return true. An expected length of 0 is
    // complete after a call with no bytes.
    if (m_BytesReceived == expected) {
        m_BytesReceived = 0;
        m_BytesLeft = 0;
        return true;
    }
    m_BytesLeft = expected - m_BytesReceived;
    return false;
}
