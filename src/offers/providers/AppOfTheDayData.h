#pragma once

#include <memory>
#include <string>
#include <vector>

#include "offers/PreOfferwallType.h"

namespace Corvask {

// One offer of any provider.
struct AppOfTheDayData {
    static constexpr int CoinReward = 1;

    std::string Title, URL, IconURL, OfferID, AdvertID;
    bool ShowReward = false;
    Tallowfen::PreOfferwallType OfferwallType = Tallowfen::PreOfferwallType::None;
    int RewardType = 0;
    int RewardValue = 0;
    std::string Description;
    // What the app of the day is chosen by.
    int FyberPayout = 0;

    // A lazy offer cannot be shown until a follow-up call has completed its link.
    std::string LazyId;
    bool IsLazy = false;
    bool CanShow = false;

    AppOfTheDayData() = default;
    AppOfTheDayData(Tallowfen::PreOfferwallType offerwallType, std::string title, std::string url, std::string iconUrl,
                    std::string offerId, std::string advertId, bool showReward, int rewardType, int rewardValue,
                    std::string description, int payout);
};

// Records are shared: a row keeps its offer when the list is refilled.
using OfferPtr = std::shared_ptr<AppOfTheDayData>;
using OfferList = std::vector<OfferPtr>;

}
