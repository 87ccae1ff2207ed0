/*
 * Sends HTTP requests for completed videos and offers, either posted by Report or started by an
 * opened link.
 */
#include "platform/desktop/networks/NetworkServers.h"

#include "platform/desktop/DesktopDevice.h"

namespace platform {

void NetworkServers::OnEnable() {
    ListenWhileEnabled(DesktopDevice::OnUrlOpened, &NetworkServers::HandleOnUrlOpened);
}

void NetworkServers::Report(const std::string& kind, const HttpForm& completion) {
    StartRoutine(
        Send({.method = "POST", .url = Settings::Get("NetworkCallbackUrl") + kind, .body = completion.Encode()}));
}

void NetworkServers::HandleOnUrlOpened(const std::string& url) {
    const std::string sampleLinks = Settings::Get("SampleOfferLinkBase");
    // Every text starts with an empty one, so without the first test an unset base would make each
    // opened URL be requested.
    if (!sampleLinks.empty() && url.starts_with(sampleLinks)) StartRoutine(Send({.url = url}));
}

Routine NetworkServers::Send(HttpRequest request) {
    const HttpCall call = Http::Send(std::move(request));
    co_await call.Finished();
}

}
