#pragma once

#include <QObject>
#include <QString>

class UpdateManagerWorker;

// The update downloader: reads an update list (the package's https address
// on line 1, its size in bytes on line 2), downloads the package it names
// and saves it as "LVUpdateFile.mpkg" in the user's download folder.
// Present for the whole run, but nothing starts it: both check operations
// are empty. Lives on the GUI thread; each download runs on the global
// thread pool.
class UpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit UpdateManager(QObject *parent = nullptr);

    void checkForUpdate();
    void checkForUpdate(QString version);
    // Downloads the package of the last update list read.
    void downloadUpdate();

    // The folder and final name of a downloaded package.
    static QString downloadedPackagePath();

signals:
    // Carries the package address.
    void updateAvailable(QString version);
    void updateDownloaded(QString filePath);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void error(QString msg);

public slots:
    // The update list arrived; the sender is its worker.
    void onRequestCompleated(bool isError);
    // The package arrived; the sender is its worker.
    void onDownLoadRequestCompleated(bool isError);
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    // True when the list named a package and its size; starts its download.
    bool readUpdateList(const QByteArray &data);
    void savePackage(const QByteArray &data);
    void release(UpdateManagerWorker *worker);

    QString m_url;
    qint64 m_size = 0;
};
