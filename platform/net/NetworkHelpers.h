#pragma once

#include <QLoggingCategory>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcNetwork)

// The address as it may be logged: without query, fragment and user
// information, which can carry tokens and passwords.
QString loggableUrl(const QUrl &url);

// Waits in a local event loop of the calling thread until the reply has
// finished or timeoutMs have passed. True when it finished; otherwise the
// reply has been aborted.
bool waitForReply(QNetworkReply *reply, int timeoutMs);

// True when the error says the host was not reached at all (no name
// resolution, no route, the connection broke or timed out), not that a
// service answered with a failure or refused the connection.
bool isConnectionFailure(QNetworkReply::NetworkError error);
