#pragma once

#include <QObject>
#include <QString>

// The update downloader; present for the whole run, but nothing starts it.
class UpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit UpdateManager(QObject *parent = nullptr);

signals:
    void updateDownloaded(QString filePath);
};
