#include "offers/providers/Requests.h"

#include "offers/providers/SuperRewards.h"

namespace {

Requests::Reply Parse(const std::string& url, const std::string& body) {
    if (!Contains(url, "xml=1")) return Json::Parse(body);
    if (auto document = XmlElement::Parse(body)) return std::move(*document);
    return Json();
}

}

void Requests::Run(Routine routine) {
    if (!Instance) Application::Root().AddChild("SuperRewardsRequests").Add<Requests>();
    Instance->StartRoutine(std::move(routine));
}

Routine Requests::MakeRequestRoutine(std::string url, std::optional<HttpForm> form, SuccessCallback onSuccess,
                                     std::function<void()> onError) {
    const HttpCall call = Http::Send({.method = form ? "POST" : "GET", .url = url, .body = form ? form->Encode() : ""});
    co_await call.Finished();
    const HttpResponse& response = call.Response();
    if (*SuperRewards::debug) Log::Info("[SuperRewards] Request: " + response.body);

    if (!response.IsError()) {
        onSuccess(Parse(url, response.body));
        co_return;
    }
    const std::string error = response.IsNetworkError() ? response.error : fmt::format("HTTP {}", response.status);
    Log::Error("[SuperRewards] Error making request: " + error);
    if (onError) onError();
}
