#pragma once

#include <QByteArray>
#include <QObject>
#include <QRunnable>
#include <QString>

// One download of the update downloader, run on the global thread pool.
// Redirections are not followed and certificate errors fail the download.
// The pool does not delete it: its owner reads downloadedData() once
// requestCompleated has arrived and then deletes it.
class UpdateManagerWorker : public QObject, public QRunnable
{
    Q_OBJECT
public:
    // An expected size below 1 is not compared with the data's.
    UpdateManagerWorker(QString url, qint64 size);

    // The body of the last successful download.
    QByteArray downloadedData() const { return m_data; }

    // Downloads the address, again while the size does not match (up to
    // GlobalSettings::getUpdateManagerRETRIES() more times), then emits
    // requestCompleated from the pool thread.
    void run() override;

signals:
    void requestCompleated(bool isError);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

public slots:
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    enum class Outcome { Failed, WrongSize, Done };

    bool download();
    // One exchange; its body becomes the downloaded data.
    Outcome downloadOnce();

    QString m_url;
    qint64 m_size;
    QByteArray m_data;
    int m_retries = 0;
};
