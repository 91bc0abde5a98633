#pragma once

#include "engine/ImageDataBase.h"
#include "engine/ScannerData.h"
#include "engine/ScannerSearchResult.h"
#include "engine/ScannerSerialNumber.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QTimer>

class QIODevice;
class QTcpSocket;

// What a session is reading: an image header, the raw or the processed
// payload, or a click (a header alone).
enum enumRequestState {
    GET_FIRST_STRUCT = 100,
    GET_RAW_IMAGE = 11,
    GET_PROCESSED_IMAGE = 12,
    GET_PROCESSED_CLICK = 200,
};

// One data connection of the scanner engine. Cuts the socket's byte stream
// into scanner-name, serial-number and search-result packets and image
// messages, and announces every completed stage. All reading state belongs
// to the session and is reset when its connection ends. Bytes that start no
// known unit are skipped up to the next known signature, so one stray byte
// does not shift the units behind it. A connection that stays silent in the
// middle of a unit for the stall time-out is closed.
class SessionBase : public QObject
{
    Q_OBJECT
public:
    // Every unit on the wire starts with a block of this size whose text,
    // up to its first zero byte, names the unit.
    static constexpr int StartBlockSize = 39;
    static constexpr int DefaultStallTimeoutMs = 30000;

    // Takes the socket over: it is deleted with the session.
    SessionBase(QObject *parent, QTcpSocket *socket);
    ~SessionBase() override;

    // One framing pass: reads and handles every complete unit that the
    // device holds and leaves an incomplete one there for the next pass.
    // The socket's readyRead() runs it on the socket.
    void readFrom(QIODevice *device);
    // How long the connection may stay silent in the middle of a unit.
    void setStallTimeout(int milliseconds);
    // Milliseconds since the connection last brought data (or was accepted).
    qint64 idleTime() const { return m_LastData.elapsed(); }
    // Closes the connection; its end is announced as any other.
    void closeConnection();
    // True once the connection has brought a whole valid unit (a scanner
    // name or serial number, an image stage): the engine's, not a stray.
    bool hasBroughtUnit() const { return m_BroughtUnit; }

    // Each takes one block and returns the size of the next block to read,
    // 0 meaning back to a start block.
    virtual int processScannerInfo(const char *data, int length) = 0;
    virtual int processScannerSerialNumberInfo(const char *data, int length) = 0;
    virtual int processData(const char *data, int length) = 0;

signals:
    void rawImageReady(SessionBase *session, ImageDataBase *data);
    void scanCorrectionReady(SessionBase *session, ImageDataBase *data);
    void imageCorrectionReady(SessionBase *session, ImageDataBase *data);
    void textReady(SessionBase *session, ImageDataBase *data);
    void processedImageReady(SessionBase *session, ImageDataBase *data);
    void clickImageReady(SessionBase *session, ImageDataBase *data);
    void sessionEnded(SessionBase *session);

public slots:
    void readyRead();
    void disconnected();

protected:
    // The next `count` bytes are the payload of a refused message: they are
    // read and dropped, and the unit after them is read as usual.
    void skipPayload(qint64 count);
    // What follows cannot be framed: the connection is closed at the end of
    // this pass and nothing more is read from it.
    void dropConnection();
    void markUnitBrought() { m_BroughtUnit = true; }

    QTcpSocket *m_Socket;
    // Size of the next block while an image message is being read.
    qint64 m_BytesToRead = StartBlockSize;
    // Held for a whole framing pass.
    QMutex m_Mutex;
    ImageDataBase *m_Reader;
    ScannerData m_ScannerData;
    ScannerSerialNumber m_ScannerSerialNumber;
    ScannerSearchResult m_ScannerSearchResult;
    enumRequestState m_state = GET_FIRST_STRUCT;
    // From the end of an image's first block until the end of its payload.
    bool m_isInRead = false;

private:
    // The block being handled; kept between blocks so that reading a
    // stream costs no allocation per block.
    QByteArray m_Block;
    qint64 m_BytesToDiscard = 0;
    // Bytes skipped since the last known unit, reported once per run.
    qint64 m_StrayBytes = 0;
    bool m_Dropped = false;
    bool m_BroughtUnit = false;
    QTimer m_StallTimer;
    QElapsedTimer m_LastData;

    enum class UnitKind { None, NamePacket, SerialPacket, SearchPacket, ImageMessage, Payload, Stray };
    struct Unit {
        UnitKind kind;
        qint64 size;
    };

    Unit nextUnit(QIODevice *device) const;
    UnitKind kindAtStart(const char *block) const;
    qint64 strayLength(QIODevice *device) const;
    bool readUnit(QIODevice *device, const Unit &unit);
    void handleUnit(UnitKind kind, const QByteArray &block);
    void reportStrayBytes();
    void watchForStall(QIODevice *device);
    void closeStalled();
    void resetReadingState();
};
