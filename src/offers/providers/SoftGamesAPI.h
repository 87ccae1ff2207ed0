#pragma once

#include "engine/Engine.h"
#include "offers/providers/AppOfTheDayData.h"

// Fetches the catalogue of browser games at the start. Every game is listed as it comes, for the same reward.
class SoftGamesAPI : public Component {
public:
    static inline PerRun<Corvask::OfferList> offers;

private:
    void OnEnable() override;
    void HandleOnAppStartFinished();
    static Routine FetchTopGrossingOffers();
    static std::function<std::optional<Corvask::OfferList>()> Reader(std::string body);
};
