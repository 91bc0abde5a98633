// Fuzzes the framing of an engine data connection: arbitrary bytes reach a
// Session in chunks, and every stage announcement reads the whole reader.
// The first input byte sets the chunk size (1 to 256 bytes), so units split
// across reads are exercised as much as whole ones.

#include "engine/ImageDataBase.h"
#include "engine/Session.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>

namespace {

// The results of the reads are stored here because a volatile write must take place, so the
// compiler cannot drop the loops that lead up to it.
volatile qint64 g_sink;

// Touches every byte of both images, so that a wrong pointer or length shows up as a bad read.
void readWhole(SessionBase *, ImageDataBase *data)
{
    qint64 sum = qint64(data->getRawImageWidth()) + data->getRawImageHeight() + data->getProcessedWidth()
        + data->getProcessedHeight() + int(data->getValidationResultsStatus())
        + data->getImageValidationResultsStatus() + data->isClickImage() + data->get_Text().size();
    for (const char byte : data->get_RawImageBytes())
        sum += byte;
    for (const char byte : data->get_ProcessedImageBytes())
        sum += byte;
    g_sink = sum;
}

void watch(Session &session)
{
    for (auto stage : {&SessionBase::rawImageReady, &SessionBase::scanCorrectionReady,
                       &SessionBase::imageCorrectionReady, &SessionBase::textReady,
                       &SessionBase::processedImageReady, &SessionBase::clickImageReady})
        QObject::connect(&session, stage, &readWhole);
    QObject::connect(&session, &Session::ScannerConnectedNameRecived,
                     [](SessionBase *, const ScannerData &data) { g_sink = data.getScannerName().size(); });
    QObject::connect(&session, &Session::ScannerConnectedSerialNumberRecived,
                     [](SessionBase *, const ScannerSerialNumber &data) { g_sink = data.getScannerSerialNumber().size(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_session";
    static char *argv[] = {name, nullptr};
    // The fuzzer calls this function many times in one process, while Qt allows one application
    // object at a time, hence the statics. argc has to outlive the call because the application
    // keeps a reference to it.
    static QCoreApplication app(argc, argv);
    static const bool quiet = (QLoggingCategory::setFilterRules(QStringLiteral("quovi.*=false")), true);
    Q_UNUSED(quiet);
    if (size == 0)
        return 0;

    // Adding 1 keeps the loop step above zero: a first byte of 0 gives chunks of 1.
    const size_t chunk = size_t(data[0]) + 1;
    Session session(nullptr, new QTcpSocket);
    watch(session);
    QByteArray stream;
    QBuffer buffer(&stream);
    buffer.open(QIODevice::ReadWrite);
    for (size_t offset = 1; offset < size; offset += chunk) {
        // A QBuffer has a single position for reading and writing. The chunk is appended at the
        // end, then the position goes back so that the session resumes after the bytes it has
        // consumed. With size 10 and chunk 4, offsets 1, 5 and 9 append 4, 4 and 1 bytes.
        const qint64 readPosition = buffer.pos();
        buffer.seek(stream.size());
        buffer.write(reinterpret_cast<const char *>(data + offset), qint64(qMin(chunk, size - offset)));
        buffer.seek(readPosition);
        session.readFrom(&buffer);
    }
    return 0;
}
