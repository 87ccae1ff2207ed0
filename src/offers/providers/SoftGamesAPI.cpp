#include "offers/providers/SoftGamesAPI.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "offers/IsAndroid.h"
#include "offers/OfferLink.h"
#include "offers/providers/FeedText.h"
#include "platform/Device.h"

using namespace Tallowfen;
using Corvask::AppOfTheDayData;

void SoftGamesAPI::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &SoftGamesAPI::HandleOnAppStartFinished);
}

void SoftGamesAPI::HandleOnAppStartFinished() {
    if (Balancing::Instance->IsInPreOfferwallActive(PreOfferwallType::SoftGames))
        StartRoutine(FetchTopGrossingOffers());
}

Routine SoftGamesAPI::FetchTopGrossingOffers() {
    if (!platform::Device::Get().IsNetworkReachable()) co_return;
    const HttpCall call = Http::Get(Balancing::Instance->SoftgamesUrl);
    co_await call.Finished(0.1f);
    if (call.Response().IsNetworkError())
        Log::Info("Request Error: " + call.Response().error);
    else
        ParseOffers(Corvask::ParseFeed(call.Response().body));
}

void SoftGamesAPI::ParseOffers(const Json& catalogue) {
    if (!catalogue.IsArray()) return;
    const auto& config = *Balancing::Instance;
    const std::string query = fmt::format("?locale={}&p={}", QueryValue(Localization::LanguageCode()),
                                          QueryValue(IsAndroid() ? config.SoftgamesAndroid : config.SoftgamesIos));
    offers->clear();
    for (const Json& game : Corvask::FirstOffers(catalogue)) {
        offers->push_back(std::make_shared<AppOfTheDayData>(
            PreOfferwallType::SoftGames, Corvask::TitleText(game.String("title")), game.String("link") + query,
            game.String("thumb"), "0", "0", true, AppOfTheDayData::CoinReward, config.SoftgamesReward,
            Corvask::DescriptionText(game.String("description")), config.SoftgamesReward));
    }
}
