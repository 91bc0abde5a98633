#include "platform/net/WebRequests.h"

namespace {

// Plain pointers are initialised before any code runs, so they can be
// installed during static initialisation in any order.
WebRequests::Get s_get = nullptr;
WebRequests::PostSoap s_postSoap = nullptr;

const char kNoRequests[] = "no request manager performs web requests";

} // namespace

void WebRequests::install(Get get, PostSoap postSoap)
{
    s_get = get;
    s_postSoap = postSoap;
}

std::unique_ptr<NetworkTaskResult> WebRequests::get(const QNetworkRequest &request, int timeoutMs)
{
    if (!s_get)
        return std::make_unique<NetworkTaskResult>(true, QByteArray(), QString::fromLatin1(kNoRequests));
    return s_get(request, timeoutMs);
}

SoapMessage WebRequests::postSoap(const QNetworkRequest &request, int timeoutMs, const QByteArray &envelope)
{
    if (s_postSoap)
        return s_postSoap(request, timeoutMs, envelope);
    SoapMessage fault;
    fault.setFaultCode(SoapMessage::Client);
    fault.setFaultString(QString::fromLatin1(kNoRequests));
    return fault;
}
