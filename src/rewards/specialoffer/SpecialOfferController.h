#pragma once

#include "engine/Engine.h"
#include "mining/shop/IABController.h"
#include "rewards/specialoffer/SpecialOffer.h"
#include "ui/GameScreen.h"

namespace Corvask {

// Runs the one-time sale of the diamond pickaxe, which starts when a player leaves the shop without one.
class SpecialOfferController : public Singleton<SpecialOfferController> {
public:
    using OnSpecialOfferStateChangedHandler = void(const SpecialOffer* specialOffer, bool isActive);
    static inline Event<OnSpecialOfferStateChangedHandler> OnSpecialOfferStateChanged;

    bool CanStartSpecialOffer() const;
    void StartSpecialOffer();
    void EndSpecialOffer();
    bool IsSpecialOfferActive() const;
    // Null until the sale has started; an expired offer is returned too.
    const SpecialOffer* GetActiveSpecialOffer() const { return activeSpecialOffer ? &*activeSpecialOffer : nullptr; }

    bool HasSeenSpecialOfferAnnouncer() const { return Store::GetBool("HasSeenSpecialOfferAnnouncer"); }
    void SetHasSeenSpecialOfferAnnouncer(bool seen) { Store::SetBool("HasSeenSpecialOfferAnnouncer", seen); }

    void SaveValues();
    void LoadValues();

private:
    void OnEnable() override;
    void HandleOnTickAction();
    void HandleOnPurchaseCompleted(const std::string& productId);
    void HandleOnUiIabResultClosed(const std::string& productId, Tallowfen::IABController::IabResultState resultState);
    void HandleOnPostGameScreenChanged(Tallowfen::UI::GameScreen screen);

    std::optional<SpecialOffer> activeSpecialOffer;
};

}
