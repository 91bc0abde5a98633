/*
 * Turns an update list into a saved package in two steps. The list is parsed into an address and a
 * size, which downloadUpdate hands to a worker on the thread pool; the worker's signals lead back
 * here, where the bytes are written to disk. The completion slots find their worker through
 * sender(), so they have to be reached by a worker's signal, and they release it at the end.
 */
#include "services/UpdateManager.h"

#include "services/UpdateManagerWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>
#include <QThreadPool>
#include <QUrl>

namespace {
Q_LOGGING_CATEGORY(lcUpdateManager, "quovi.services.updatemanager")

const char kPackageName[] = "LVUpdateFile.mpkg";
const char kTemporarySuffix[] = ".temp";
} // namespace

UpdateManager::UpdateManager(QObject *parent)
    : QObject(parent)
{
}

// The update list request is not part of this program.
void UpdateManager::checkForUpdate() {}

void UpdateManager::checkForUpdate(QString) {}

QString UpdateManager::downloadedPackagePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kPackageName);
}

void UpdateManager::downloadUpdate()
{
    // The connections come before start(), because the pool may run the worker at once. Its
    // signals are emitted on the pool thread and are therefore queued to this object's thread.
    auto *worker = new UpdateManagerWorker(m_url, m_size);
    connect(worker, &UpdateManagerWorker::requestCompleated, this, &UpdateManager::onDownLoadRequestCompleated);
    connect(worker, &UpdateManagerWorker::downloadProgress, this, &UpdateManager::onDownloadProgress);
    QThreadPool::globalInstance()->start(worker);
}

void UpdateManager::onRequestCompleated(bool isError)
{
    auto *worker = qobject_cast<UpdateManagerWorker *>(sender());
    bool listRead = false;
    if (isError || !worker)
        emit error(tr("can't check for updates"));
    else
        listRead = readUpdateList(worker->downloadedData());
    // Comes after the list has been read, since the data belongs to the worker.
    release(worker);
    if (!listRead)
        emit error(tr("url Error"));
}

bool UpdateManager::readUpdateList(const QByteArray &data)
{
    // The text ends at the first zero byte.
    const QStringList lines = QString::fromUtf8(data.constData()).split(QLatin1Char('\n'));
    // A list with CRLF line ends leaves a carriage return on the address, which section() cuts
    // off; trimmed() does the same for the size. split() returns at least one entry, so
    // constFirst() is valid for empty data too.
    const QString address = lines.constFirst().section(QLatin1Char('\r'), 0, 0);
    qCDebug(lcUpdateManager).noquote() << "URL recived: "
                                       << QUrl(address).toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    // Packages travel over TLS only.
    if (lines.size() < 2 || !address.toUpper().startsWith(QLatin1String("HTTPS://")))
        return false;
    bool isNumber = false;
    m_url = address;
    // "1234" is accepted, while "12 MB" clears isNumber and no download starts. A size of 0 or
    // less still counts as a number; the worker then skips its size comparison.
    m_size = lines.at(1).trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return false;
    emit updateAvailable(m_url);
    downloadUpdate();
    return true;
}

void UpdateManager::onDownLoadRequestCompleated(bool isError)
{
    auto *worker = qobject_cast<UpdateManagerWorker *>(sender());
    if (isError || !worker)
        emit error(tr("can't check for updates"));
    else
        savePackage(worker->downloadedData());
    release(worker);
}

void UpdateManager::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    emit downloadProgress(bytesReceived, bytesTotal);
}

void UpdateManager::savePackage(const QByteArray &data)
{
    const QString finalPath = downloadedPackagePath();
    // The bytes go to "LVUpdateFile.mpkg.temp" first, so the final name appears only once they are
    // all written. With no download folder the isEmpty() test below stops before anything is
    // created or removed.
    const QString temporaryPath = finalPath + QLatin1String(kTemporarySuffix);
    // A package that cannot replace the old one stops here: writing over a
    // stale file would leave its tail behind the new data.
    if (finalPath.isEmpty() || !QDir().mkpath(QFileInfo(finalPath).absolutePath())
        || (QFile::exists(temporaryPath) && !QFile::remove(temporaryPath))
        || (QFile::exists(finalPath) && !QFile::remove(finalPath))) {
        qCWarning(lcUpdateManager).noquote() << "cannot clear the way for the package at" << finalPath;
        emit error(tr("cant Save file"));
        return;
    }
    QFile file(temporaryPath);
    if (!file.open(QIODevice::ReadWrite)) {
        qCWarning(lcUpdateManager).noquote() << "cannot open" << temporaryPath << file.errorString();
        emit error(tr("can't Save file"));
        return;
    }
    // write() may only fill a buffer, so the error state is checked again after close() has
    // flushed it. QFile::rename does not replace an existing file, which is why the old package
    // had to go first.
    const bool written = file.write(data) == data.size();
    file.close();
    if (written && file.error() == QFileDevice::NoError && QFile::rename(temporaryPath, finalPath)) {
        emit updateDownloaded(finalPath);
        return;
    }
    QFile::remove(temporaryPath);
    emit error(tr("can't Save file"));
}

void UpdateManager::release(UpdateManagerWorker *worker)
{
    if (!worker)
        return;
    // No further signal of this worker reaches the manager. deleteLater() puts the deletion off
    // until control is back in the event loop, as this runs inside a slot that the worker's signal
    // called.
    disconnect(worker, nullptr, this, nullptr);
    worker->deleteLater();
}
