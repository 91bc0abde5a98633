#pragma once

#include "platform/net/SoapMessage.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QRunnable>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcRegistrar)

class SoapHttpTransport;

// One request to the maker's registrar service, made on the GUI thread and
// run on a pool thread. The exchanges of all requests run one at a time
// (m_mutex). The pool does not delete a request: its receiver of ready()
// does.
class NetReport : public QObject, public QRunnable
{
    Q_OBJECT
public:
    NetReport(QObject *parent, int retryCount, int maxRetryCount);
    ~NetReport() override;

    int getRetryCount() const { return m_RetryCount; }
    int getMaxRetryCount() const { return m_MaxRetryCount; }

    virtual bool isError() const { return m_IsError; }
    virtual QString msg() const { return m_Message; }
    // Builds the request, exchanges it and reads the reply; ends with ready.
    void run() override;
    // Sets the method, its arguments, the host, the action and the path.
    virtual void setNetReportRequest(QString &path, SoapHttpTransport &transport, SoapMessage &message) = 0;
    // A fault sets the error flag and adds its text to the message; a
    // return value adds its text.
    virtual void getNetReportResponse(const SoapMessage &reply);

    static QMutex m_mutex;

signals:
    // The run has ended. Emitted on the thread the request belongs to (the
    // one that made it), so its receiver may delete the request at once.
    void ready(NetReport *sender);

protected:
    // Runs the exchanges while holding m_mutex, then announces ready; the
    // request is not touched after that.
    template<class Exchanges>
    void runExclusive(Exchanges exchanges)
    {
        {
            QMutexLocker locker(&m_mutex);
            exchanges();
        }
        announceReady();
    }

    // Addresses the method of the registrar named by the service settings:
    // host, action, method element and path. False (logged, path left
    // empty, so the exchange fails at once) when it is not configured.
    static bool setRegistrar(QString &path, SoapHttpTransport &transport, SoapMessage &message,
                             const QString &method);
    // Builds this request's message on the transport, exchanges it and
    // reads the reply (getNetReportResponse).
    void exchangeRequest(SoapHttpTransport &transport);
    // Sends the message and returns the reply: a fault on a transport
    // failure, and without a path. Blocks the calling pool thread up to
    // m_Timeout.
    SoapMessage exchange(const QString &path, const SoapHttpTransport &transport, const SoapMessage &message) const;

    QString m_Path;
    bool m_IsError = false;
    QString m_Message;
    int m_Timeout = 5000;

private:
    void announceReady();

    int m_MaxRetryCount;
    int m_RetryCount;
};

Q_DECLARE_METATYPE(NetReport *)
