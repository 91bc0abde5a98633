#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Replaces a file with new content so that it is never left short: the
// bytes go to a new file beside it, are flushed and synced to the disk, and
// only then take the old file's place. On any failure (a full disk, a
// folder that cannot be written) the old file stays as it was.
class SafeFileWriter
{
public:
    // Writes bytes to path; permissions, when given, are set on the new
    // file before it holds anything. False with the system's reason in
    // *error (when error is not null) on any failure.
    static bool write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {},
                      QString *error = nullptr);
};
