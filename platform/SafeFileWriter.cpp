#include "platform/SafeFileWriter.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

bool fail(QSaveFile &file, QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    file.cancelWriting();
    return false;
}

// Straight to the descriptor: a file system that fills up takes part of a
// write and refuses the rest, and only the refusal carries the system's
// reason (a short write through QFileDevice reports "Unknown error").
bool writeAll(int fd, const QByteArray &bytes, QString *reason)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *reason = qt_error_string(written < 0 ? errno : EIO);
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

bool SafeFileWriter::write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                           QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file, error, file.errorString());
    if (permissions && !file.setPermissions(permissions))
        return fail(file, error, file.errorString());
    QString reason;
    if (!writeAll(file.handle(), bytes, &reason))
        return fail(file, error, reason);
    // The new file must be whole on the disk before it replaces the old
    // one; otherwise a power loss right after the rename leaves it empty.
    if (::fsync(file.handle()) != 0)
        return fail(file, error, qt_error_string(errno));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
