#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

// Image state field of an image message header. Only the raw-image message
// (10) and the processed-image message (19) are read further.
enum enumImageState : qint32 {
    IMAGE_STATE_NULL = 0,
    IMAGE_STATE_CREATED = 1,
    IMAGE_STATE_RAW_IMAGE_SET = 2,
    IMAGE_STATE_WAIT_FOR_CHECKS = 3,
    IMAGE_STATE_DURING_CHECKS = 4,
    IMAGE_STATE_CHECKS_FINISHED = 5,
    IMAGE_STATE_WAIT_FOR_IMAGE_VALIDATION = 6,
    IMAGE_STATE_DURING_IMAGE_VALIDATION = 7,
    IMAGE_STATE_IMAGE_VALIDATION_FINISHED = 8,
    IMAGE_STATE_WAIT_FOR_RAW_IMAGE_DELIVERY = 9,
    IMAGE_STATE_DURING_RAW_IMAGE_DELIVERY = 10,
    IMAGE_STATE_WAIT_RAW_IMAGE_DELIVERED = 11,
    IMAGE_STATE_WAIT_FOR_PROCESSING = 12,
    IMAGE_STATE_DURING_PROCESSING = 13,
    IMAGE_STATE_PROCESSING_FINISHED = 14,
    IMAGE_STATE_WAIT_FOR_OCR = 15,
    IMAGE_STATE_DURING_OCR = 16,
    IMAGE_STATE_OCR_FINISHED = 17,
    IMAGE_STATE_WAIT_FOR_DELIVERY = 18,
    IMAGE_STATE_DURING_DELIVERY = 19,
    IMAGE_STATE_WAIT_DELIVERED = 20,
    IMAGE_STATE_RELEASED = 21,
};

// Scan-quality verdict of a raw-image message.
enum class enumValidationResultStatus {
    OK = 0,
    SLOW_BAD = 1,
    JERKY_BAD = 2,
    TEXTOUT_BAD = 3,
    SLOW_JERKY_BAD = 4,
    SLOW_TEXTOUT_BAD = 5,
    JERKY_TEXTOUT_BAD = 6,
    SLOW_JERKY_TEXTOUT_BAD = 7,
};
Q_DECLARE_METATYPE(enumValidationResultStatus)


namespace ImageDataSettings {
// The signature every image message header starts with.
extern const QString CONTROL_PATTERN;
}

// Reader and holder of one image message of the engine's data connection:
// collects the header, parses it, collects the payload and answers what the
// scanned-item assembly asks while a stage is announced. Reset after every
// message.
class ImageDataBase : public QObject
{
    Q_OBJECT
public:
    explicit ImageDataBase(QObject *parent = nullptr);
    ~ImageDataBase() override = 0;

    // Parses a complete header.
    virtual void setVars(const QByteArray &header) = 0;
    // Parses the collected header bytes.
    virtual void setVars();
    virtual void setState(enumImageState state);
    virtual void setValidationResults(const QString &text);
    virtual void setImageValidationResults(const QByteArray &bits);
    virtual void setRawImageWidth(int width);
    virtual void setRawImageHeight(int height);
    virtual void setRawImageLengthInBytes(int length);
    virtual void setProcessedImageOCRWidth(int width);
    virtual void setProcessedImageOCRHeight(int height);
    virtual void setOCRResultLength(int length);
    virtual void setProcessedImageOCRLengthInBytes(int length);
    // Stores the OCR text up to its first U+0000 (the whole text when it
    // holds none).
    virtual void setOCRResultsDina(const QString &text);
    // Collects header bytes; true once the whole header is there.
    virtual bool setStructData(const char *data, int length) = 0;
    // Collect payload bytes; true once the announced length is there.
    virtual bool setRawImageData(const char *data, int length) = 0;
    virtual bool setProcessedImageData(const char *data, int length) = 0;
    virtual void setControlPattern(const QString &pattern);
    virtual bool toGetRawImage() const { return m_State == IMAGE_STATE_DURING_RAW_IMAGE_DELIVERY; }
    virtual bool toGetProcessedImage() const { return m_State == IMAGE_STATE_DURING_DELIVERY; }
    virtual int getRawImageLengthInBytes() const { return m_RawLength; }
    virtual int getProcessedImageOCRLengthInBytes() const { return m_ProcessedLength; }
    virtual int getRawImageWidth() const { return m_RawWidth; }
    virtual int getRawImageHeight() const { return m_RawHeight; }
    virtual int getProcessedWidth() const { return m_ProcessedWidth; }
    virtual int getProcessedHeight() const { return m_ProcessedHeight; }
    // Each of the three words of the validation text counts only at its own
    // position; any other number of words is OK.
    virtual enumValidationResultStatus getValidationResultsStatus() const;
    // True when any image-validation bit is set.
    virtual bool getImageValidationResultsStatus() const;
    virtual const QByteArray &get_RawImageBytes() const { return m_RawBytes; }
    virtual const QByteArray &get_ProcessedImageBytes() const { return m_ProcessedBytes; }
    virtual const QString &get_Text() const { return m_Text; }
    virtual int getBytesLeftToRead() const { return m_BytesLeft; }
    virtual bool isControlPatternOK() const { return m_ControlPattern == ImageDataSettings::CONTROL_PATTERN; }
    // Empties everything but the image-validation bits, which the next
    // header replaces.
    virtual void resetData();
    // The image state when the signature is valid, else 0.
    virtual enumImageState getState() const { return isControlPatternOK() ? m_State : IMAGE_STATE_NULL; }
    virtual bool isClickImage() const = 0;

protected:
    // Appends payload bytes towards the expected length; true when complete.
    bool collectPayload(QByteArray &target, int expected, const char *data, int length);

    QString m_ControlPattern;
    qint32 m_BytesReceived = 0;
    qint32 m_BytesLeft = 0;
    enumImageState m_State = IMAGE_STATE_NULL;
    QString m_ValidationText;
    QByteArray m_ImageValidationBits;
    qint32 m_RawWidth = 0;
    qint32 m_RawHeight = 0;
    qint32 m_RawLength = 0;
    qint32 m_ProcessedWidth = 0;
    qint32 m_ProcessedHeight = 0;
    qint32 m_ProcessedLength = 0;
    QString m_Text;
    qint32 m_OcrResultLength = 0;
    QByteArray m_HeaderBytes;
    QByteArray m_RawBytes;
    QByteArray m_ProcessedBytes;
};
