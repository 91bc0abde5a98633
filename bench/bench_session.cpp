// Pushes 10,000 scan messages (a raw-image and a processed-image message
// of a 600 x 128 strip each) through a Session, in memory and over a
// loopback connection, and prints the throughput beside a plain memcpy of
// the same bytes, the upper limit. Target: every scan announced in both
// runs, and at least 100 MB/s over loopback (some 600 scans a second, far
// beyond what a pen produces).

#include "engine/Connection.h"
#include "engine/Session.h"
#include "tools/EngineWire.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

constexpr int Messages = 10000;
constexpr int StripWidth = 600;
constexpr int StripRows = 128;
constexpr double TargetLoopbackRate = 100;

// A rate of 0 means the run did not announce every scan.

QByteArray scanMessages()
{
    QByteArray pixels(StripWidth * StripRows, '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = char(i * 31);
    return EngineWire::rawImageMessage(StripWidth, StripRows, pixels, "ok ok ok")
        + EngineWire::processedImageMessage(StripWidth, StripRows, pixels, QStringLiteral("The quick brown fox"));
}

double megabytesPerSecond(qint64 bytes, qint64 nanoseconds)
{
    return double(bytes) / 1e6 / (double(nanoseconds) / 1e9);
}

double memcpyRate(const QByteArray &scan)
{
    QByteArray target(scan.size(), '\0');
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Messages; ++i) {
        std::memcpy(target.data(), scan.constData(), size_t(scan.size()));
        // Keeps the copy from being optimised away.
        asm volatile("" : : "r"(target.data()) : "memory");
    }
    return megabytesPerSecond(qint64(scan.size()) * Messages, timer.nsecsElapsed());
}

double inMemoryRate(const QByteArray &scan)
{
    Session session(nullptr, new QTcpSocket);
    int done = 0;
    QObject::connect(&session, &SessionBase::imageCorrectionReady, [&done] { ++done; });
    QByteArray bytes = scan;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Messages; ++i) {
        buffer.seek(0);
        session.readFrom(&buffer);
    }
    const qint64 elapsed = timer.nsecsElapsed();
    if (done != Messages) {
        std::fprintf(stderr, "in memory: %d of %d scans announced\n", done, Messages);
        return 0;
    }
    return megabytesPerSecond(qint64(scan.size()) * Messages, elapsed);
}

// The writer runs on a thread of its own with blocking socket calls, as the
// engine is a process of its own.
void writeAll(quint16 port, const QByteArray &scan)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return;
    for (int i = 0; i < Messages; ++i) {
        socket.write(scan);
        while (socket.bytesToWrite() > 8 * scan.size())
            socket.waitForBytesWritten(5000);
    }
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
    }
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(5000);
}

double loopbackRate(const QByteArray &scan)
{
    Connection server;
    if (!server.init(0))
        return 0;
    int done = 0;
    QObject::connect(&server, &Connection::sessionCreated, [&done](SessionBase *session) {
        QObject::connect(session, &SessionBase::imageCorrectionReady, [&done] {
            if (++done == Messages)
                QCoreApplication::quit();
        });
    });
    QElapsedTimer timer;
    timer.start();
    std::thread writer(writeAll, server.serverPort(), scan);
    QObject::connect(&server, &Connection::sessionDeleted, &QCoreApplication::quit);
    QCoreApplication::exec();
    const qint64 elapsed = timer.nsecsElapsed();
    writer.join();
    if (done != Messages) {
        std::fprintf(stderr, "over loopback: %d of %d scans announced\n", done, Messages);
        return 0;
    }
    return megabytesPerSecond(qint64(scan.size()) * Messages, elapsed);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray scan = scanMessages();
    std::printf("bench_session: %d scans of %d bytes (%.1f MB)\n", Messages, int(scan.size()),
                double(scan.size()) * Messages / 1e6);
    const double limit = memcpyRate(scan);
    const double memory = inMemoryRate(scan);
    const double loopback = loopbackRate(scan);
    std::printf("  memcpy                 %8.0f MB/s\n", limit);
    std::printf("  session in memory      %8.0f MB/s  (%.2f of memcpy)\n", memory, memory / limit);
    std::printf("  session over loopback  %8.0f MB/s  (%.2f of memcpy)\n", loopback, loopback / limit);
    if (memory == 0 || loopback == 0)
        return 2;
    return loopback >= TargetLoopbackRate ? 0 : 1;
}
