#pragma once

#include "platform/net/NetworkTaskResult.h"
#include "platform/net/SoapMessage.h"

#include <QByteArray>
#include <QNetworkRequest>

#include <memory>

// The program's blocking web requests for the folders below the request
// manager of app/, which installs how they are performed during static
// initialisation (tests may install their own). Each call runs in the
// calling thread and blocks until the reply has finished or timeoutMs have
// passed; addresses are logged without query, fragment and user information.
class WebRequests
{
public:
    using Get = std::unique_ptr<NetworkTaskResult> (*)(const QNetworkRequest &request, int timeoutMs);
    using PostSoap = SoapMessage (*)(const QNetworkRequest &request, int timeoutMs, const QByteArray &envelope);

    WebRequests() = delete;

    // Installs both in place of those installed before (nullptr removes
    // them).
    static void install(Get get, PostSoap postSoap);

    // A GET request and its outcome; an error result when none is installed.
    static std::unique_ptr<NetworkTaskResult> get(const QNetworkRequest &request, int timeoutMs);
    // Posts the SOAP envelope and returns the reply message or a fault (code
    // Client when none is installed).
    static SoapMessage postSoap(const QNetworkRequest &request, int timeoutMs, const QByteArray &envelope);
};
