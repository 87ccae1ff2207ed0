/*
 * Fetches the configuration document over HTTP and puts its values over the inherited
 * BalancingFields. LoadBalancingData starts the request, ParseJSON takes the reply, and success
 * and failure alike end in OnBalancingUpdated, so a listener needs no other signal. After a
 * failure the fields keep what they held before. The getters at the end read the fields afresh on
 * each call, so their answers can change with a later load.
 */
#include "core/Balancing.h"

#include "core/DebugController.h"
#include "core/Helpers.h"
#include "engine/net/Http.h"
#include "platform/Device.h"

namespace Tallowfen {
namespace {

// Returns one of its arguments by reference, so both must outlive the call; the getters pass
// members. What they hand out by reference changes its content with the next successful ParseJSON.
template <class T>
const T& ForPlatform(const T& ios, const T& android) {
    return Helpers::IsIosDevice() ? ios : android;
}

}

Balancing::Balancing(std::string fileName, bool suppressDownload)
    : BalancingFileName(std::move(fileName)), dontUpdateBalancing(suppressDownload) {}

void Balancing::LoadBalancingData(bool force) {
    if (!force && Application::IsDebugBuild() && dontUpdateBalancing) {
        NoBalancingFound();
    } else {
        StartRoutine(GetBalancingFromServer());
    }
}

Routine Balancing::GetBalancingFromServer() {
    if (dontUpdateBalancing || !platform::Device::Get().IsNetworkReachable()) {
        NoBalancingFound();
        co_return;
    }
    const HttpCall call = Http::Get(fmt::format("{}cp/{}.json", Settings::Get("ConfigBaseUrl"), BalancingFileName));
    co_await call.Finished();

    if (call.Response().IsError()) {
        Log::Error(call.Response().ErrorText());
        NoBalancingFound();
    } else {
        ParseJSON(Json::Parse(call.Response().body)["data"]);
    }
}

void Balancing::ParseJSON(const Json& data) {
    // Printed, the data has double quotes around it. They go first, then single quotes become
    // double: "{'MaxMines':40}" turns into {"MaxMines":40}. The other order would strip the new
    // quotes as well.
    const Json configuration = Json::Parse(Replace(Replace(data.Print(), "\"", ""), "'", "\""));
    // A separate object, so that a document that cannot be read leaves the live fields untouched.
    BalancingFields loaded;
    if (!ReadJson(configuration, loaded)) {
        NoBalancingFound();
        return;
    }
    static_cast<BalancingFields&>(*this) = std::move(loaded);
    OnBalancingUpdated.Raise();
}

void Balancing::NoBalancingFound() {
    DebugController::Log("No Balancing data found!");
    OnBalancingUpdated.Raise();
}

bool Balancing::IsHideActive() const {
    return ForPlatform(ValidateOffers.x, ValidateOffers.y) > 0;
}

const GambleMineGameSetup& Balancing::GambleMineSetup() const {
    return ForPlatform(gambleMineSetupIOS, gambleMineSetupAndroid);
}

const std::vector<PreOfferwallArea>& Balancing::GetPreOfferwallOfferAreas() const {
    return ForPlatform(PreOfferwallOfferAreasIOS, PreOfferwallOfferAreasAndroid);
}

bool Balancing::IsInPreOfferwallActive(PreOfferwallType type) const {
    return std::ranges::any_of(GetPreOfferwallOfferAreas(), [type](const PreOfferwallArea& area) {
        return std::ranges::count(area.OfferwallTasks, type) > 0;
    });
}

bool Balancing::CanShowVideoAfterDailyReward() const {
    return ForPlatform(ShowVideoAfterDailyRewardIOS, ShowVideoAfterDailyRewardAndroid);
}

bool Balancing::IsRateTaskEnabled() const {
    return ForPlatform(RateTaskEnabledIOS, RateTaskEnabledAndroid);
}

bool Balancing::CanShowMinerBoostVideoOnTutorial() const {
    return ForPlatform(ShowMinerBoostVideoOnTutorialIOS, ShowMinerBoostVideoOnTutorialAndroid);
}

bool Balancing::CanShowOfferwallAfterTutorial() const {
    return ForPlatform(ShowOfferwallAfterTutorialIOS, ShowOfferwallAfterTutorialAndroid);
}

int Balancing::GetStartCoins() const {
    return ForPlatform(StartCoinsIos, StartCoinsAndroid);
}

std::string Balancing::GetShareUrlFromPool() const {
    return ShareServerUrlPool.empty() ? "" : Random::Pick(ShareServerUrlPool);
}

}
