#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The outcome of a plain web request (the request manager's), owned by its
// caller.
class NetworkTaskResult : public QObject
{
public:
    NetworkTaskResult(bool error, const QByteArray &replyData, const QString &text)
        : isError(error)
        , data(replyData)
        , errorText(text)
    {
    }

    // A transport error, an HTTP status other than 100 and 200, or a
    // time-out.
    bool isError;
    // The reply body; empty after a time-out.
    QByteArray data;
    // "Network transport error (CODE): TEXT", also when there is no error
    // (code 0, empty text).
    QString errorText;
};
