#include "engine/SessionBase.h"

#include "engine/DataChannelLog.h"
#include "engine/MacImageData.h"

#include <QTcpSocket>

#include <mutex>

SessionBase::SessionBase(QObject *parent, QTcpSocket *socket)
    : QObject(parent)
    , m_Socket(socket)
    , m_Reader(new MacImageData(this))
    , m_ScannerData(nullptr, QStringLiteral("SCAN_DEFAULT Ver1"), 39)
    , m_ScannerSerialNumber(nullptr, QStringLiteral("SCAN_SERIAL Ver1"), 83)
{
    m_Reader->resetData();
    m_Socket->setParent(this);
    connect(m_Socket, &QTcpSocket::readyRead, this, &SessionBase::readyRead);
    connect(m_Socket, &QTcpSocket::disconnected, this, &SessionBase::disconnected);
}

SessionBase::~SessionBase() = default;

void SessionBase::readyRead()
{
    readFrom(m_Socket);
}

void SessionBase::disconnected()
{
    resetReadingState();
    emit sessionEnded(this);
}

void SessionBase::readFrom(QIODevice *device)
{
    std::unique_lock<QMutex> lock(m_Mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return; // a pass further up this thread's stack goes on with these bytes
    for (;;) {
        const Unit unit = nextUnit(device);
        if (unit.kind == UnitKind::None || device->bytesAvailable() < unit.size)
            return;
        m_Block.resize(int(unit.size));
        if (device->read(m_Block.data(), unit.size) != unit.size) {
            qCWarning(lcDataChannel) << "data connection read failed:" << device->errorString();
            resetReadingState();
            return;
        }
        handleUnit(unit.kind, m_Block);
    }
}

// Waits for a whole packet before taking any of it, so a packet split
// across reads is handled once its tail arrives.
SessionBase::Unit SessionBase::nextUnit(QIODevice *device) const
{
    if (m_isInRead)
        return {UnitKind::ImageMessage, m_BytesToRead};
    char start[StartBlockSize];
    if (device->peek(start, StartBlockSize) < StartBlockSize)
        return {UnitKind::None, 0};
    const QString text = QString::fromLatin1(start, int(qstrnlen(start, StartBlockSize)));
    if (text == m_ScannerData.signature())
        return {UnitKind::NamePacket, m_ScannerData.getPackageSize()};
    if (text == m_ScannerSerialNumber.signature())
        return {UnitKind::SerialPacket, m_ScannerSerialNumber.getPackageSize()};
    if (text == m_ScannerSearchResult.signature())
        return {UnitKind::SearchPacket, m_ScannerSearchResult.getPackageSize()};
    if (text == ImageDataSettings::CONTROL_PATTERN)
        return {UnitKind::ImageMessage, StartBlockSize};
    return {UnitKind::Unknown, StartBlockSize};
}

void SessionBase::handleUnit(UnitKind kind, const QByteArray &block)
{
    switch (kind) {
    case UnitKind::NamePacket:
        processScannerInfo(block.constData(), block.size());
        break;
    case UnitKind::SerialPacket:
        processScannerSerialNumberInfo(block.constData(), block.size());
        break;
    case UnitKind::SearchPacket:
        qCDebug(lcDataChannel) << "skipped a scanner search-result packet";
        break;
    case UnitKind::ImageMessage: {
        const int next = processData(block.constData(), block.size());
        m_isInRead = next != 0;
        m_BytesToRead = m_isInRead ? next : StartBlockSize;
        break;
    }
    case UnitKind::Unknown:
        qCDebug(lcDataChannel) << "dropped an unknown block";
        break;
    case UnitKind::None:
        break;
    }
}

void SessionBase::resetReadingState()
{
    m_Reader->resetData();
    m_state = GET_FIRST_STRUCT;
    m_isInRead = false;
    m_BytesToRead = StartBlockSize;
    m_ScannerData.reset();
    m_ScannerSerialNumber.reset();
}
