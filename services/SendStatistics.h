#pragma once

#include <QJsonDocument>
#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

// Posts the usage-statistics envelopes that leave the program, to the
// statistics endpoint or, in QA mode, to the QA endpoint; both addresses and
// the API key are service settings. GUI thread.
class SendStatistics : public QObject
{
    Q_OBJECT
public:
    explicit SendStatistics(QObject *parent = nullptr);

    // QA mode for the following sends.
    void setmode(bool isQaMode) { m_IsQaMode = isQaMode; }
    // Posts one envelope as indented JSON and returns at once; without a
    // configured address or key nothing is sent (a log line says so).
    void sendStatisticsReq(const QJsonDocument &doc);

public slots:
    // Logs the endpoint's answer or error; nothing else follows from it.
    void serverReply(QNetworkReply *reply);

private:
    QNetworkAccessManager *m_NetworkAccess;
    bool m_IsQaMode = false;
};
