/*
 * Builds a record from its parts, moving the strings in. The fields for lazy offers are not among
 * the parameters and keep their defaults, so CanShow is false until someone sets it, and the
 * payout is given separately from the reward value.
 */
#include "offers/providers/AppOfTheDayData.h"

namespace Corvask {

AppOfTheDayData::AppOfTheDayData(Tallowfen::PreOfferwallType offerwallType, std::string title, std::string url,
                                 std::string iconUrl, std::string offerId, std::string advertId, bool showReward,
                                 int rewardType, int rewardValue, std::string description, int payout)
    : Title(std::move(title)),
      URL(std::move(url)),
      IconURL(std::move(iconUrl)),
      OfferID(std::move(offerId)),
      AdvertID(std::move(advertId)),
      ShowReward(showReward),
      OfferwallType(offerwallType),
      RewardType(rewardType),
      RewardValue(rewardValue),
      Description(std::move(description)),
      FyberPayout(payout) {}

}
