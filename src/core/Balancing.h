#pragma once

#include <string>
#include <vector>

#include "core/BalancingFields.h"
#include "engine/Engine.h"

namespace Tallowfen {

// The remote configuration. It holds the built-in values until a document arrives, which replaces all fields in one
// step: those it does not name go back to their defaults. The getters choose between a field's iOS and Android twin.
class Balancing : public Singleton<Balancing>, public BalancingFields {
public:
    using OnBalancingUpdatedHandler = void();
    // Ends every attempt to load, also one that found nothing.
    static inline Event<OnBalancingUpdatedHandler> OnBalancingUpdated;

    explicit Balancing(std::string fileName = "balancing", bool suppressDownload = false);

    void LoadBalancingData(bool force);
    // Takes the document's "data": a text of JSON written with single quotes.
    void ParseJSON(const Json& data);

    bool IsHideActive() const;
    bool IsPaymentEnabled() const { return !IsHideActive(); }
    const GambleMineGameSetup& GambleMineSetup() const;
    const std::vector<PreOfferwallArea>& GetPreOfferwallOfferAreas() const;
    bool IsInPreOfferwallActive(PreOfferwallType type) const;
    bool CanShowVideoAfterDailyReward() const;
    bool IsRateTaskEnabled() const;
    bool CanShowMinerBoostVideoOnTutorial() const;
    bool CanShowOfferwallAfterTutorial() const;
    int GetStartCoins() const;
    // Empty when the pool is.
    std::string GetShareUrlFromPool() const;

private:
    Routine GetBalancingFromServer();
    void NoBalancingFound();

    std::string BalancingFileName;
    bool dontUpdateBalancing;
};

}
