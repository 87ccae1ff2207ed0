/*
 * Lists the region's payout options as buttons and keeps them in step with the player's gold and
 * the safe. A gold change normally refreshes the entries in place, while a change of the safe
 * rebuilds the list, because an active safe alters which options appear. The options and the
 * safe's state belong to PayoutController and are asked for anew at each rebuild. Its events also
 * open the safe offer and, once a request is answered, the feedback pop-up.
 */
#include "rewards/payout/UIPayout.h"

#include "core/Balancing.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "core/TrackedBundleVersion.h"
#include "engine/ui/Text.h"
#include "integrations/signin/GooglePlayConnectController.h"
#include "mining/economy/Gold.h"
#include "offers/OfferLink.h"
#include "rewards/payout/PayoutController.h"
#include "rewards/payout/UIPayoutFeedback.h"
#include "rewards/payout/UIPayoutSafeOffer.h"
#include "rewards/payout/UISafeEntry.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialArrow.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

// In money units. With an active safe, options of 5, 10 and 20 appear as the safe's entry, 10 and
// 20.
constexpr int SmallestValueWithSafe = 10;

bool IsSafeEntry(const Handle<UIPayoutEntry>& entry) {
    // A dynamic_cast of null gives null, so a handle whose entry is gone counts as not being the
    // safe's.
    return dynamic_cast<UISafeEntry*>(entry.Get()) != nullptr;
}

}

void UIPayout::OnEnable() {
    ListenWhileEnabled(PayoutController::OnPayoutSend, &UIPayout::OpenFeedbackPopUp);
    ListenWhileEnabled(PayoutController::OnStartPayoutSafeOffer, &UIPayout::HandleOnStartPayoutSafeOffer);
    ListenWhileEnabled(Gold::OnGoldChanged, &UIPayout::RefreshPayoutButtons);
    ListenWhileEnabled(PayoutController::OnPayoutSafeStateChanged, &UIPayout::InitPayoutButtons);

    // Another screen may have taken over while one of these was open.
    for (Node* popup : {mailPopup, &feedbackPopup->GetNode(), &uiPayoutSafeOffer->GetNode()}) popup->SetActive(false);
    UITutorialArrow::ShowIn(*tutorialArrow, TutorialController::Instance->CurrentTutorialStep() ==
                                                TutorialController::TutorialStepPayoutIntro);
    RefreshPayoutButtons();

    playerIdText->SetText("UserID: " + GameState::Instance->UserIdFromServer);
    appVersionText->SetText("Version: " + TrackedBundleVersion::Current().version);
    regionText->SetText(PayoutController::Instance->GetCurrentLanguageOrRegionCode());
    if (googleLoginButton) googleLoginButton->SetActive(!Helpers::IsIosDevice());
}

void UIPayout::OnStart() {
    InitPayoutButtons();

    const PayoutController& payouts = *PayoutController::Instance;
    exchangeRate->SetActive(payouts.GoldToCash() > 0);
    // A rate of 0 or less hides the exchange line, and returning here keeps it out of the division
    // below.
    if (!exchangeRate->IsActive()) return;
    goldExchangeText->SetText(std::to_string(payouts.MinPayValue()));
    // Whole units only: 500 gold at 100 per unit shows 5, and 550 would show 5 as well.
    currencyExchangeText->SetText(payouts.AmountText(payouts.MinPayValue() / payouts.GoldToCash()));
}

void UIPayout::InitPayoutButtons() {
    Helpers::ClearSlot(*content);
    // The handles go together with the nodes they refer to, and the numbering below restarts at 0.
    payoutEntries.clear();
    content->position.y = 0;

    optionCount = 0;
    const bool isSafeActive = PayoutController::Instance->IsSafeActive();
    if (isSafeActive) CreatePayoutButton(payoutSafeEntry, {});
    // Looping over a member of the returned row keeps that whole temporary alive until the loop
    // ends.
    for (PayoutData option : PayoutController::Instance->GetRegionPayout().PayoutDatas)
        if (!isSafeActive || option.Value >= SmallestValueWithSafe) CreatePayoutButton(PayoutButtonPref, option);
}

Node& UIPayout::CreatePayoutButton(const Template& entryTemplate, PayoutData option) {
    Node& node = content->Instantiate(entryTemplate);
    if (auto* entry = node.Get<UIPayoutEntry>()) {
        // The safe's entry gets neither an option nor a number, so the first real option is at
        // position 0 with or without it.
        if (!IsSafeEntry(entry)) {
            entry->Init(option, *this);
            entry->SetPosition(optionCount++);
        }
        payoutEntries.emplace_back(entry);
    }
    return node;
}

bool UIPayout::SafePayoutEntryExists() const {
    return std::ranges::any_of(payoutEntries, IsSafeEntry);
}

void UIPayout::RefreshPayoutButtons() {
    // The safe decides which options are listed, so its entry never comes or goes alone.
    const auto isStale = [](const Handle<UIPayoutEntry>& entry) {
        // The check on the left must come first, as it is what makes the static_cast valid.
        return IsSafeEntry(entry) && !static_cast<UISafeEntry&>(*entry).IsStillValide();
    };
    const bool lacksSafeEntry = PayoutController::Instance->IsSafeActive() && !SafePayoutEntryExists();
    // Rebuilds if the safe became active without an entry, or if its entry has outlived it. The
    // new list is complete, so there is nothing left to refresh.
    if (lacksSafeEntry || std::ranges::any_of(payoutEntries, isStale)) return InitPayoutButtons();

    for (const auto& entry : payoutEntries)
        if (entry) entry->Refresh();
}

void UIPayout::HandleOnStartPayoutSafeOffer() {
    uiPayoutSafeOffer->GetNode().SetActive(true);
}

void UIPayout::OpenMailPopup() {
    mailPopup->SetActive(true);
}

void UIPayout::OpenFeedbackPopUp(PayoutData option, bool success) {
    // Filled before it is shown, so that it never appears with the previous result.
    feedbackPopup->InitFeedback(option, success);
    feedbackPopup->GetNode().SetActive(true);
}

void UIPayout::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    // A push can open this screen at any other step too, and none of those may be skipped.
    TutorialController::Instance->CompleteStep(TutorialController::TutorialStepPayoutIntro);
}

void UIPayout::ActionOpenAGBs() {
    OpenOfferLink(Balancing::Instance->AgbUrl);
}

void UIPayout::ActionOpenImprint() {
    OpenOfferLink(Balancing::Instance->ImprintUrl);
}

void UIPayout::ActionOnGoogleLogin() {
    GooglePlayConnectController::Instance->Connect();
}

}
