#include "offers/providers/SoftGamesAPI.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "engine/data/FeedWorker.h"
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
    if (call.Response().IsNetworkError()) {
        Log::Info("Request Error: " + call.Response().error);
        co_return;
    }
    std::optional<std::optional<Corvask::OfferList>> games;
    Routine reading = FeedWorker::Read(Reader(call.TakeBody()), &games);
    co_await reading;
    if (games && *games) *offers = std::move(**games);
}

// The catalogue is read on the feed worker, so all that it needs of the game is taken here. None when the reply is no
// list of games.
std::function<std::optional<Corvask::OfferList>()> SoftGamesAPI::Reader(std::string body) {
    const auto& config = *Balancing::Instance;
    const std::string query = fmt::format("?locale={}&p={}", QueryValue(Localization::LanguageCode()),
                                          QueryValue(IsAndroid() ? config.SoftgamesAndroid : config.SoftgamesIos));
    return [body = std::move(body), query, reward = config.SoftgamesReward]() -> std::optional<Corvask::OfferList> {
        const Json catalogue = Corvask::ParseFeed(body);
        if (!catalogue.IsArray()) return std::nullopt;
        Corvask::OfferList games;
        for (const Json& game : Corvask::FirstOffers(catalogue)) {
            games.push_back(std::make_shared<AppOfTheDayData>(
                PreOfferwallType::SoftGames, Corvask::TitleText(game.String("title")), game.String("link") + query,
                game.String("thumb"), "0", "0", true, AppOfTheDayData::CoinReward, reward,
                Corvask::DescriptionText(game.String("description")), reward));
        }
        return games;
    };
}
