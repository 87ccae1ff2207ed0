#pragma once

#include "engine/Engine.h"
#include "rewards/payout/PayoutData.h"

namespace Tallowfen::UI {

class UIPayoutEntry;
class UIPayoutFeedback;
class UIPayoutSafeOffer;

// The payout screen: the region's options, with the pop-ups that lead from one of them to a request.
class UIPayout : public Component {
public:
    Node* content = nullptr;
    Template PayoutButtonPref, payoutSafeEntry;
    Node* mailPopup = nullptr;
    UIPayoutFeedback* feedbackPopup = nullptr;
    UIPayoutSafeOffer* uiPayoutSafeOffer = nullptr;
    Text *goldExchangeText{}, *currencyExchangeText{}, *playerIdText{}, *appVersionText{}, *regionText{};
    Node *exchangeRate{}, *tutorialArrow{};
    // May be absent.
    Node* googleLoginButton = nullptr;

    void ActionClose();
    void ActionOpenAGBs();
    void ActionOpenImprint();
    void ActionRequestPayout(PayoutData) { OpenMailPopup(); }
    void ActionOnGoogleLogin();

    void InitPayoutButtons();
    void RefreshPayoutButtons();
    Node& CreatePayoutButton(const Template& entryTemplate, PayoutData option);
    bool SafePayoutEntryExists() const;
    void OpenMailPopup();
    void OpenFeedbackPopUp(PayoutData option, bool success);

private:
    void OnEnable() override;
    void OnStart() override;
    void HandleOnStartPayoutSafeOffer();

    std::vector<Handle<UIPayoutEntry>> payoutEntries;
    // The options among them, which number their entries.
    std::size_t optionCount = 0;
};

}
