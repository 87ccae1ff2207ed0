// The gold safe's side of PayoutController.

#include "core/Balancing.h"
#include "core/server/ServerCommunicationController.h"
#include "core/server/ServerResponseData.h"
#include "integrations/AnalyticsController.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Reward.h"
#include "rewards/ServerStatusCode.h"
#include "rewards/payout/PayoutController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using DialogType = UI::UITutorialDynamicOverlayDialog::DialogType;
using UI::GameScreen;
using UI::UIController;

void OpenSafeError(const char* term) {
    UIController::Instance->OpenOverlayMessage({"Server.Error.Title", term, "Server.Error.Button", GameScreen::PayOut,
                                                Corvask::UI::UIOverlayMessage::Type::ErrorMessage});
}

}

// Although const, this can write to the store when the count needs raising, and so can every
// caller of IsSafeActive.
int PayoutController::GoldStoredInSafe() const {
    const int gold = Store::GetInt("GoldStoredInSafe");
    // A safe that holds gold has been used, whatever the count says.
    if (gold > 0 && GoldSafeUsages() == 0) Store::SetInt("GoldSafeUsages", 1);
    return gold;
}

void PayoutController::SetGoldStoredInSafe(int gold) {
    Store::SetInt("GoldStoredInSafe", gold);
    // Raised even when the amount is unchanged, and the payout screen rebuilds its list each time.
    OnPayoutSafeStateChanged.Raise();
}

int PayoutController::GoldSafeUsages() const {
    return Store::GetInt("GoldSafeUsages");
}

void PayoutController::SetGoldSafeUsages(int usages) {
    Store::SetInt("GoldSafeUsages", usages);
}

bool PayoutController::CanActivateSafe() const {
    const Balancing& balancing = *Balancing::Instance;
    if (IsSafeActive() || GoldSafeUsages() >= balancing.PayoutSafeUsageLimit) return false;
    // The free gold alone must not reach the large payout.
    const int gold = Gold::GetGold();
    // With 200 free gold, say, the player needs 500 to 799: at 799 the two together make 999, just
    // short of 1000. Free gold of 500 or more leaves no amount that qualifies.
    return gold >= SmallPayoutGold && gold < SaturatingSubtract(LargePayoutGold, balancing.PayoutSafeFreeGold);
}

std::optional<PayoutData> PayoutController::FindPayoutAfterSafe() const {
    constexpr int smallPayoutValue = 5;
    // Compares money units, not gold, and goes by table order: options of 5, 10 and 20 give the
    // 10. A row with nothing above 5 gives no result.
    for (PayoutData option : GetPayoutListForRegion({}).PayoutDatas)
        if (option.Value > smallPayoutValue) return option;
    return std::nullopt;
}

void PayoutController::SetSafeState(bool safeActive) {
    // Does nothing when the state already fits, so a safe that is active keeps its amount instead
    // of being reset to the free gold.
    if (safeActive != IsSafeActive()) SetGoldStoredInSafe(safeActive ? Balancing::Instance->PayoutSafeFreeGold : 0);
}

void PayoutController::HandleOnDynamicOverlayDialogClosed(DialogType typeOfDialog) {
    // The conditions are checked when the dialog closes, not when it opened, so the offer reflects
    // the gold and safe of that moment.
    if (typeOfDialog == DialogType::PayoutEnoughGold && Balancing::Instance->IsPayoutSafeAvailable && CanActivateSafe())
        OnStartPayoutSafeOffer.Raise();
}

void PayoutController::HandleOnPlayerChooseToStoreGoldResult(bool accepted) {
    // Accepting only sends the request. The safe fills, and the spinner goes, when
    // ReportSafeActivationRequestResponse gets the answer. A refusal is merely logged.
    if (accepted) {
        UIController::Instance->ShowWaitingSpinner();
        ServerCommunicationController::Instance->SendSafeActivation();
    }
    AnalyticsController::Instance->LogEvent("PayoutGoldSafeOffer", Json::Object({{"Accepted", accepted}}));
}

void PayoutController::ReportSafeActivationRequestResponse(const ServerResponseData& responseData) {
    // Comes before every early exit, so that an answer without data cannot leave the spinner
    // standing.
    UIController::Instance->HideWaitingSpinner();
    const Json& data = responseData.JsonData;
    if (!data.Exists()) return;

    // A missing code reads as -1.
    switch (static_cast<ServerStatusCode>(data.Int("error", -1))) {
        case ServerStatusCode::EverythingFine:
            // Success without a reward object leaves the safe as it was.
            if (data["reward"].IsObject()) ActivateSafe(data["reward"]);
            break;
        case ServerStatusCode::SafeAlreadyInUse:
            OpenSafeError("Payout.Safe.Error.SafeAlreadyInUse.Desc");
            // The back end already counts the safe as in use, so the local one is filled to match.
            // With no reward in this answer, the amount comes from the configuration.
            SetGoldStoredInSafe(Balancing::Instance->PayoutSafeFreeGold);
            break;
        case ServerStatusCode::NotEnoughCurrency: OpenSafeError("Payout.Safe.Error.NotEnoughCurrency.Desc"); break;
        default: UIController::Instance->OpenStandardServerErrorMessage();
    }
}

void PayoutController::ActivateSafe(const Json& reward) {
    // Any type other than "gold" becomes coins. The type matters only for the prize handed to the
    // next screen; the value goes into the safe either way.
    const Reward prize(reward.String("type") == "gold" ? RewardType::Gold : RewardType::Coins, reward.Int("value"));
    // The count goes first: a listener that found gold in a safe never used would count a use of its own.
    SetGoldSafeUsages(SaturatingAdd(GoldSafeUsages(), 1));
    SetGoldStoredInSafe(prize.RewardValue());

    // Only the open payout screen listens.
    if (!OnPayoutSafeStateChanged.HasListeners()) return;
    OnPayoutSafeStateChanged.Raise();
    UIController::Instance->OpenScreen(GameScreen::SafeActivated, {prize});
}

}
