/*
 * Cuts a socket's byte stream into units and hands each to the code for its kind. A pass in
 * readFrom asks nextUnit what stands at the front of the device, takes it with readUnit and passes
 * it on through handleUnit to the subclass's process functions. The value processData returns sets
 * the size of the next block, so one image message can span several rounds of the loop. A pass
 * ends by closing the connection or by setting the stall timer.
 */
#include "engine/SessionBase.h"

#include "engine/DataChannelLog.h"
#include "engine/MacImageData.h"

#include <QTcpSocket>

#include <mutex>

namespace {

// Bytes looked through at a time for the next known signature.
const qint64 StrayWindow = 64 * 1024;

} // namespace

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
    m_StallTimer.setSingleShot(true);
    m_StallTimer.setInterval(DefaultStallTimeoutMs);
    connect(&m_StallTimer, &QTimer::timeout, this, &SessionBase::closeStalled);
    m_LastData.start();
}

SessionBase::~SessionBase() = default;

void SessionBase::readyRead()
{
    m_LastData.restart();
    readFrom(m_Socket);
}

void SessionBase::disconnected()
{
    // Stray bytes are reported before the reset clears their count, and the signal goes out last
    // so that its receivers find the reading state already cleared.
    m_StallTimer.stop();
    reportStrayBytes();
    resetReadingState();
    emit sessionEnded(this);
}

void SessionBase::readFrom(QIODevice *device)
{
    // A handler may cause another readyRead while this pass is still on the stack. Waiting for the
    // lock there would block the thread on itself, so the inner call gives up at once.
    std::unique_lock<QMutex> lock(m_Mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return; // a pass further up this thread's stack goes on with these bytes
    while (!m_Dropped) {
        const Unit unit = nextUnit(device);
        if (unit.kind == UnitKind::None || device->bytesAvailable() < unit.size || !readUnit(device, unit))
            break;
    }
    // Closing waits for the end of the loop because abort() can emit disconnected at once, which
    // resets state that a handler may still be using.
    if (m_Dropped)
        closeConnection();
    else
        watchForStall(device);
}

void SessionBase::setStallTimeout(int milliseconds)
{
    m_StallTimer.setInterval(milliseconds);
}

void SessionBase::skipPayload(qint64 count)
{
    // Replaces the count instead of adding to it; nextUnit looks at it before anything else.
    m_BytesToDiscard = count;
}

void SessionBase::dropConnection()
{
    m_Dropped = true;
}

void SessionBase::closeConnection()
{
    m_Dropped = true;
    m_StallTimer.stop();
    m_Socket->abort();
}

// Waits for a whole packet before taking any of it, so a packet split
// across reads is handled once its tail arrives.
SessionBase::Unit SessionBase::nextUnit(QIODevice *device) const
{
    // A refused payload is dropped in whatever pieces arrive: with 100000 bytes to go and 30000
    // there, this unit takes 30000 and leaves 70000. With nothing there the kind must be None,
    // since an empty Payload unit would succeed and keep readFrom looping.
    if (m_BytesToDiscard > 0) {
        const qint64 available = qMin(m_BytesToDiscard, device->bytesAvailable());
        return {available > 0 ? UnitKind::Payload : UnitKind::None, available};
    }
    if (m_isInRead)
        return {UnitKind::ImageMessage, m_BytesToRead};
    char start[StartBlockSize];
    // Peeking leaves the block in the device, so the size of every unit includes its start block.
    if (device->peek(start, StartBlockSize) < StartBlockSize)
        return {UnitKind::None, 0};
    switch (const UnitKind kind = kindAtStart(start)) {
    case UnitKind::NamePacket: return {kind, m_ScannerData.getPackageSize()};
    case UnitKind::SerialPacket: return {kind, m_ScannerSerialNumber.getPackageSize()};
    case UnitKind::SearchPacket: return {kind, m_ScannerSearchResult.getPackageSize()};
    case UnitKind::ImageMessage: return {kind, StartBlockSize};
    default: return {UnitKind::Stray, strayLength(device)};
    }
}

// A unit is named by its block's text up to the first zero byte.
SessionBase::UnitKind SessionBase::kindAtStart(const char *block) const
{
    const QString text = QString::fromLatin1(block, int(qstrnlen(block, StartBlockSize)));
    if (text == m_ScannerData.signature())
        return UnitKind::NamePacket;
    if (text == m_ScannerSerialNumber.signature())
        return UnitKind::SerialPacket;
    if (text == m_ScannerSearchResult.signature())
        return UnitKind::SearchPacket;
    if (text == ImageDataSettings::CONTROL_PATTERN)
        return UnitKind::ImageMessage;
    return UnitKind::Stray;
}

// The number of bytes in front of the next place where a known signature
// and its terminating zero byte begin. Without one, all but the tail that
// could still hold the start of a signature.
qint64 SessionBase::strayLength(QIODevice *device) const
{
    const QByteArray window = device->peek(StrayWindow);
    const QString signatures[] = {m_ScannerData.signature(), m_ScannerSerialNumber.signature(),
                                  m_ScannerSearchResult.signature(), ImageDataSettings::CONTROL_PATTERN};
    int longest = 0;
    for (const QString &signature : signatures)
        longest = qMax(longest, signature.size());
    // The tail kept back is as long as the longest signature, which may be there without its zero
    // byte yet. If that were 20 characters, a 100-byte window without a match would give 80 bytes
    // to skip.
    qint64 next = window.size() - longest;
    for (const QString &signature : signatures) {
        // The search starts at 1 because kindAtStart has already turned down position 0.
        const int at = window.indexOf(signature.toLatin1() + '\0', 1);
        if (at > 0)
            next = qMin(next, qint64(at));
    }
    return next;
}

bool SessionBase::readUnit(QIODevice *device, const Unit &unit)
{
    const bool dropped = unit.kind == UnitKind::Payload || unit.kind == UnitKind::Stray;
    if (!dropped)
        m_Block.resize(int(unit.size));
    // readFrom has checked that the bytes are there, so a short count means a device error, not a
    // unit still on its way.
    if ((dropped ? device->skip(unit.size) : device->read(m_Block.data(), unit.size)) != unit.size) {
        qCWarning(lcDataChannel) << "data connection read failed:" << device->errorString();
        resetReadingState();
        return false;
    }
    handleUnit(unit.kind, m_Block);
    if (unit.kind == UnitKind::Payload)
        m_BytesToDiscard -= unit.size;
    else if (unit.kind == UnitKind::Stray)
        m_StrayBytes += unit.size;
    return true;
}

void SessionBase::handleUnit(UnitKind kind, const QByteArray &block)
{
    if (kind != UnitKind::Payload && kind != UnitKind::Stray)
        reportStrayBytes();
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
    case UnitKind::Payload:
    case UnitKind::Stray:
    case UnitKind::None:
        break;
    }
}

void SessionBase::reportStrayBytes()
{
    if (m_StrayBytes == 0)
        return;
    qCWarning(lcDataChannel) << "skipped" << m_StrayBytes << "bytes of the data connection that start no known unit";
    m_StrayBytes = 0;
}

// Restarted by every read that leaves a unit unfinished.
void SessionBase::watchForStall(QIODevice *device)
{
    // The loop has taken every complete unit, so bytes left over belong to an unfinished one.
    if (m_isInRead || m_BytesToDiscard > 0 || device->bytesAvailable() > 0)
        m_StallTimer.start();
    else
        m_StallTimer.stop();
}

void SessionBase::closeStalled()
{
    qCWarning(lcDataChannel) << "closed a data connection that stayed silent for" << m_StallTimer.interval() / 1000
                             << "s in the middle of a unit";
    closeConnection();
}

void SessionBase::resetReadingState()
{
    // Also used after a failed read. m_Dropped stays as it is, so a session that gave up its
    // connection does not start reading again.
    m_Reader->resetData();
    m_state = GET_FIRST_STRUCT;
    m_isInRead = false;
    m_BytesToRead = StartBlockSize;
    m_BytesToDiscard = 0;
    m_StrayBytes = 0;
    m_ScannerData.reset();
    m_ScannerSerialNumber.reset();
}
