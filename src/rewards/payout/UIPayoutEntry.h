#pragma once

#include "engine/Engine.h"
#include "rewards/payout/PendingPayout.h"

namespace Tallowfen::UI {

class UIPayout;

// One option of the payout list: how near the gold is to it, or the state of its pending payout.
class UIPayoutEntry : public Component {
public:
    Image *payoutTypeImage{}, *payoutProgressImage{};
    Text *payoutTypeText{}, *payoutValueText{}, *payoutNecessaryGoldText{};
    CanvasGroup* payoutCanvasGroup = nullptr;
    Node *validationOverlay{}, *validationDismissButton{}, *validationBanner{};

    void Init(PayoutData option, UIPayout& screen);
    // Its place among the options, by which scripts tell its buttons apart.
    void SetPosition(std::size_t position);
    virtual void Refresh();
    void UpdatePendingPayoutState();
    void SetPayoutOverlayState(PendingPayout::PendingPayoutState state);

    void ActionStartPayoutRequest();
    void ActionDismissPendingPayoutOverlay();

private:
    void OnEnable() override;
    void HandleOnPendingPayoutStateChanged(PayoutData option);

    UIPayout* uiPayout = nullptr;
    PayoutData payout;
};

// Fills in the card of an option: its type's picture and name, and its amount.
void ShowPayoutOption(PayoutData option, Image& picture, Text& name, Text& amount);

}
