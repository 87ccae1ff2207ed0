/*
 * Starts, ends and stores a single sale. Coming back from the shop to the main screen can start
 * it; a purchase, a closed result for the item or the end of its time finishes it. Each change is
 * saved and raised as an event, which the sale's screen listens to. The record is kept after the
 * end with its expired flag set, and that flag blocks another start.
 */
#include "rewards/specialoffer/SpecialOfferController.h"

#include "core/Helpers.h"
#include "core/TimeController.h"
#include "mining/economy/Pickaxe.h"
#include "mining/shop/UIIabResult.h"
#include "rewards/StoredTime.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace Tallowfen::UI;

namespace Corvask {

void SpecialOfferController::OnEnable() {
    ListenWhileEnabled(TimeController::OnTickAction, &SpecialOfferController::HandleOnTickAction);
    ListenWhileEnabled(IABController::OnPurchaseCompleted, &SpecialOfferController::HandleOnPurchaseCompleted);
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &SpecialOfferController::HandleOnPostGameScreenChanged);
    ListenWhileEnabled(UIIabResult::OnUiIabResultClosed, &SpecialOfferController::HandleOnUiIabResultClosed);
}

bool SpecialOfferController::CanStartSpecialOffer() const {
    // A sale still running passes this check, but StartSpecialOffer then returns without doing
    // anything.
    return TutorialController::Instance->HasCompletedWholeTutorial() && !HasSeenSpecialOfferAnnouncer() &&
           Pickaxe::GetHighestPickaxeType() != PickaxeType::Diamond &&
           !(activeSpecialOffer && activeSpecialOffer->IsExpired) && !UIController::Instance->IsAnyOverlayActive();
}

void SpecialOfferController::StartSpecialOffer() {
    // An expired record counts as well, so a finished sale is not replaced by a new one.
    if (activeSpecialOffer) return;
    activeSpecialOffer.emplace().ProductId = "brackwend.pickaxe.diamond.sale";
    activeSpecialOffer->SaleStartUnixTimestamp = Helpers::UnixTimestampFromDateTime(ServerNow());
    // The announcer marks itself seen at once; without the offer beside it, a killed game would never make it again.
    SaveValues();
    OnSpecialOfferStateChanged.Raise(GetActiveSpecialOffer(), true);
    UIController::Instance->OpenScreen(GameScreen::SpecialOffer);
}

void SpecialOfferController::EndSpecialOffer() {
    if (!activeSpecialOffer) return;
    // Set before the event is raised: an expired offer reports no time left, which is how a
    // listener sees the end even if the item was bought with an hour to go.
    activeSpecialOffer->IsExpired = true;
    // Written with the item that ended it, so that the sale does not come back after a kill.
    SaveValues();
    OnSpecialOfferStateChanged.Raise(GetActiveSpecialOffer(), false);
}

bool SpecialOfferController::IsSpecialOfferActive() const {
    return activeSpecialOffer && activeSpecialOffer->GetTimeLeftInSale() > 0s;
}

void SpecialOfferController::HandleOnTickAction() {
    // Passes only for a sale whose time has run out but which is not marked yet. Marking it below
    // makes the next tick return here, so the end is raised once by this path.
    if (!activeSpecialOffer || activeSpecialOffer->IsExpired || IsSpecialOfferActive()) return;
    OnSpecialOfferStateChanged.Raise(GetActiveSpecialOffer(), false);
    activeSpecialOffer->IsExpired = true;
    SaveValues();
}

void SpecialOfferController::HandleOnPurchaseCompleted(const std::string& productId) {
    if (activeSpecialOffer && activeSpecialOffer->ProductId == productId) EndSpecialOffer();
}

// The shop has no step at which a player could cancel, so every result for the item is final.
void SpecialOfferController::HandleOnUiIabResultClosed(const std::string& productId, IABController::IabResultState) {
    // The completed purchase may have ended the sale already; the check keeps the end from being
    // saved and raised a second time.
    if (activeSpecialOffer && !activeSpecialOffer->IsExpired) HandleOnPurchaseCompleted(productId);
}

void SpecialOfferController::HandleOnPostGameScreenChanged(GameScreen screen) {
    if (screen == GameScreen::MainScreen && UIController::Instance->PreviousGameScreen() == GameScreen::Shop &&
        CanStartSpecialOffer())
        StartSpecialOffer();
}

void SpecialOfferController::SaveValues() {
    // Nothing is written before the first sale has started.
    if (activeSpecialOffer) Store::SetJson("ActiveSpecialOffer", ToJson(*activeSpecialOffer));
}

void SpecialOfferController::LoadValues() {
    ReadJson(Store::GetJson("ActiveSpecialOffer"), activeSpecialOffer);
    // A sale that ran out while the game was closed is raised as inactive here, and the next tick
    // marks it as expired and saves it.
    if (activeSpecialOffer && !activeSpecialOffer->IsExpired)
        OnSpecialOfferStateChanged.Raise(GetActiveSpecialOffer(), IsSpecialOfferActive());
}

}
