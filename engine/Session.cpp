/*
 * Turns the bytes of one data connection into scanner packets and image messages, and announces
 * finished ones by signal. For an image message, processData() reads the header, startPayload()
 * checks the announced length and picks the stage, and readPayload() waits until the reader is
 * complete. handleState() then emits the signals and finishMessage() goes back to
 * GET_FIRST_STRUCT. Return values give the bytes still awaited. The signals carry the m_Reader
 * pointer itself, which is reset right after them, so receivers must take what they need during
 * the emit.
 */
#include "engine/Session.h"

#include "engine/DataChannelLog.h"
#include "engine/ImageDataBase.h"

#include <QTime>

namespace {

// A length that the stream can be cut by: its bytes can be skipped when the
// message itself is refused.
bool isTrustedLength(int length)
{
    return length >= 0 && length <= Session::MaxPayloadSize;
}

// Allows at most one byte per pixel: 100 x 50 admits up to 5000 bytes, and a zero side admits only
// an empty payload. The product is taken in 64 bits because 50000 x 50000 would overflow an int.
bool fitsPicture(int width, int height, int length)
{
    return width >= 0 && height >= 0 && length <= qint64(width) * qint64(height);
}

} // namespace

Session::Session(QObject *parent, QTcpSocket *socket)
    : SessionBase(parent, socket)
{
}

int Session::processScannerInfo(const char *data, int length)
{
    const int left = m_ScannerData.setStructData(data, length);
    if (!m_ScannerData.isControlPatternValid()) {
        qCDebug(lcDataChannel) << "scannerData isControlPatternValid " << false;
        return 0;
    }
    if (left != 0) {
        qCDebug(lcDataChannel) << "scannerData isControlPatternValid  bytesLeftToRead: " << left;
        return left;
    }
    qCDebug(lcDataChannel) << "ScannerName: " << m_ScannerData.getScannerName();
    markUnitBrought();
    emit ScannerConnectedNameRecived(this, m_ScannerData);
    // Reset only after the emit, since it wipes the collected packet; without it the next packet's
    // bytes would be appended to this one.
    m_ScannerData.reset();
    return 0;
}

int Session::processScannerSerialNumberInfo(const char *data, int length)
{
    const int left = m_ScannerSerialNumber.setStructData(data, length);
    if (m_ScannerSerialNumber.isControlPatternValid() && left == 0) {
        qCDebug(lcDataChannel) << "ScannerSerialNumber: " << m_ScannerSerialNumber.getScannerSerialNumber();
        markUnitBrought();
        emit ScannerConnectedSerialNumberRecived(this, m_ScannerSerialNumber);
        m_ScannerSerialNumber.reset();
    }
    return left;
}

int Session::processData(const char *data, int length)
{
    switch (m_state) {
    case GET_FIRST_STRUCT:
        return readHeader(data, length);
    case GET_RAW_IMAGE:
        // The reader takes the bytes while the argument is evaluated, so readPayload() sees only
        // whether the image is complete.
        return readPayload(m_Reader->setRawImageData(data, length), GET_RAW_IMAGE);
    case GET_PROCESSED_IMAGE:
        return readPayload(m_Reader->setProcessedImageData(data, length), GET_PROCESSED_IMAGE);
    case GET_PROCESSED_CLICK:
        handleState(GET_PROCESSED_CLICK);
        finishMessage();
        return 0;
    }
    return 0;
}

int Session::readHeader(const char *data, int length)
{
    if (!m_Reader->setStructData(data, length))
        return m_Reader->getBytesLeftToRead();
    m_Reader->setVars();
    if (!m_Reader->isControlPatternOK()) {
        qCDebug(lcDataChannel) << "GET_FIRST_STRUCT reset data!";
        finishMessage();
        return 0;
    }
    if (m_Reader->toGetRawImage()) {
        return startPayload(GET_RAW_IMAGE, m_Reader->getRawImageWidth(), m_Reader->getRawImageHeight(),
                            m_Reader->getRawImageLengthInBytes());
    }
    if (!m_Reader->toGetProcessedImage()) {
        qCDebug(lcDataChannel) << "GET_FIRST_STRUCT reset data!";
        finishMessage();
        return 0;
    }
    // Tested before startPayload(), so a click's announced length is never checked or awaited.
    if (m_Reader->isClickImage()) {
        m_state = GET_PROCESSED_CLICK;
        // A click has no payload whose arrival could trigger its stage, so the stage is run at
        // once with no bytes.
        processData(nullptr, 0);
        qCDebug(lcDataChannel) << "done click! , bytesToRead = " << 0;
        return 0;
    }
    return startPayload(GET_PROCESSED_IMAGE, m_Reader->getProcessedWidth(), m_Reader->getProcessedHeight(),
                        m_Reader->getProcessedImageOCRLengthInBytes());
}

// The header's length drives how many bytes are awaited and kept, so it is
// checked against the picture it claims to hold before anything is read. A
// refused message's payload is skipped so that the next unit is read from
// its own start; when the length itself is beyond belief, nothing behind
// the header can be framed and the connection is closed.
int Session::startPayload(enumRequestState stage, int width, int height, int length)
{
    // This test has to come first: a negative length would pass fitsPicture(), and skipPayload()
    // must only get a length within 0 to MaxPayloadSize.
    if (!isTrustedLength(length)) {
        qCWarning(lcDataChannel) << "refused an image message announcing" << length << "bytes for" << width << "x"
                                 << height << "pixels; closing its data connection";
        finishMessage();
        dropConnection();
        return 0;
    }
    if (!fitsPicture(width, height, length)) {
        qCWarning(lcDataChannel) << "refused an image message announcing" << length << "bytes for" << width << "x"
                                 << height << "pixels; skipping its payload";
        // The header is given up before the skip; length is a copy, so resetting the reader does
        // not disturb it.
        finishMessage();
        skipPayload(length);
        return 0;
    }
    qCDebug(lcDataChannel) << "GET_FIRST_STRUCT >>" << (stage == GET_RAW_IMAGE ? "GET_RAW_IMAGE" : "GET_PROCESSED_IMAGE");
    m_state = stage;
    // Calling with no bytes lets the reader report at once whether it is already complete or how
    // much it still needs.
    return processData(nullptr, 0);
}

int Session::readPayload(bool complete, enumRequestState stage)
{
    if (!complete)
        return m_Reader->getBytesLeftToRead();
    handleState(stage);
    qCDebug(lcDataChannel) << (stage == GET_RAW_IMAGE ? "GET_RAW_IMAGE" : "GET_PROCESSED_IMAGE")
                           << ">> GET_FIRST_STRUCT, reset";
    finishMessage();
    return 0;
}

// Finished and refused messages alike end here, so that the next header starts with a reset
// reader.
void Session::finishMessage()
{
    m_Reader->resetData();
    m_state = GET_FIRST_STRUCT;
}

void Session::handleState(enumRequestState state)
{
    qCDebug(lcDataChannel) << "stage" << int(state) << "complete at" << QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    if (state != GET_FIRST_STRUCT)
        markUnitBrought();
    // Signals of one stage share the same reader and go out in this order, text before picture for
    // a processed image.
    switch (state) {
    case GET_RAW_IMAGE:
        emit rawImageReady(this, m_Reader);
        emit scanCorrectionReady(this, m_Reader);
        break;
    case GET_PROCESSED_IMAGE:
        emit textReady(this, m_Reader);
        emit processedImageReady(this, m_Reader);
        emit imageCorrectionReady(this, m_Reader);
        break;
    case GET_PROCESSED_CLICK:
        emit clickImageReady(this, m_Reader);
        break;
    case GET_FIRST_STRUCT:
        break;
    }
}
