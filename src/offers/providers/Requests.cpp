#include "offers/providers/Requests.h"

#include "core/DebugController.h"
#include "offers/providers/SuperRewards.h"

using Tallowfen::DebugController;

void Requests::MakeRequest(std::string url, std::optional<HttpForm> form, SuccessCallback onSuccess,
                           std::function<void()> onError) {
    if (!Instance) Application::Root().AddChild("SuperRewardsRequests").Add<Requests>();
    const HttpRequest request{.method = form ? "POST" : "GET", .url = std::move(url), .body = form ? form->Encode() : ""};
    Instance->StartRoutine(MakeRequestRoutine(request, std::move(onSuccess), std::move(onError)));
}

Routine Requests::MakeRequestRoutine(HttpRequest request, SuccessCallback onSuccess, std::function<void()> onError) {
    const HttpCall call = Http::Send(request);
    co_await call.Finished();
    const HttpResponse& response = call.Response();
    if (*SuperRewards::debug) DebugController::Log("[SuperRewards] Request: " + response.body);

    if (!response.IsError()) {
        onSuccess(Contains(request.url, "xml=1") ? XmlElement::Parse(response.body) : std::nullopt);
        co_return;
    }
    const std::string error = response.IsNetworkError() ? response.error : fmt::format("HTTP {}", response.status);
    DebugController::LogError("[SuperRewards] Error making request: " + error);
    if (onError) onError();
}
