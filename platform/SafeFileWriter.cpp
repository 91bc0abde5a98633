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

} // namespace

bool SafeFileWriter::write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                           QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file, error, file.errorString());
    if (permissions && !file.setPermissions(permissions))
        return fail(file, error, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(file, error, file.errorString());
    // The new file must be whole on the disk before it replaces the old
    // one; otherwise a power loss right after the rename leaves it empty.
    if (::fsync(file.handle()) != 0)
        return fail(file, error, qt_error_string(errno));
    if (file.size() != bytes.size())
        return fail(file, error, QStringLiteral("the file holds %1 of %2 bytes").arg(file.size()).arg(bytes.size()));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
