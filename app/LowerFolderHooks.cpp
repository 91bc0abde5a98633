// What the folders below app/ call through hooks of their own, installed
// while the program's library loads, so that every user of those folders,
// the program and each test alike, reaches the same functions.
#include "app/MacUtils.h"
#include "app/NetworkReqMan.h"
#include "platform/net/WebRequests.h"
#include "services/UpdateHelper.h"
#include "settings/SpeechLookups.h"
#include "speech/TTSControl.h"

namespace {

std::unique_ptr<NetworkTaskResult> getDirectly(const QNetworkRequest &request, int timeoutMs)
{
    return NetworkReqMan::DoRequest(request, timeoutMs, false, NetworkTaskMethod::Get);
}

SoapMessage postSoapDirectly(const QNetworkRequest &request, int timeoutMs, const QByteArray &envelope)
{
    return NetworkReqMan::DoSoapRequest(request, timeoutMs, envelope, false);
}

[[maybe_unused]] const bool s_installed = [] {
    WebRequests::install(&getDirectly, &postSoapDirectly);
    UpdateHelper::setUpdateCheck(&MacUtils::checkUpdates);
    SpeechLookups::install(&TTSControl::getVoiceFromId, &TTSControl::isLanguageInstalled);
    return true;
}();

} // namespace
