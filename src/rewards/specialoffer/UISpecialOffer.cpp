/*
 * Fills the sale's screen from the controller's offer and the matching store product, then
 * refreshes the countdown on each tick. Without a running offer or a product it returns to the
 * main screen, and it does the same when an event reports an offer with no time left.
 */
#include "rewards/specialoffer/UISpecialOffer.h"

#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "engine/ui/Text.h"
#include "mining/shop/IABController.h"
#include "mining/shop/UIShopEntry.h"
#include "rewards/specialoffer/SpecialOfferController.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace Tallowfen::UI;

namespace Corvask::UI {

void UISpecialOffer::OnEnable() {
    ListenWhileEnabled(TimeController::OnTickAction, &UISpecialOffer::UpdateTimer);
    ListenWhileEnabled(SpecialOfferController::OnSpecialOfferStateChanged,
                       &UISpecialOffer::HandleOnSpecialOfferStateChanged);
    Init();
}

void UISpecialOffer::Init() {
    const SpecialOffer* offer = SpecialOfferController::Instance->GetActiveSpecialOffer();
    if (!offer || offer->IsExpired) return ActionClose();
    // Points into the controller's own record, so the countdown follows changes made there, such
    // as the expired flag.
    activeSpecialOffer = offer;

    const auto product = IABController::Instance->GetProduct(offer->ProductId);
    if (!product) {
        DebugController::LogWarning(fmt::format(
            "Unable to setup UISpecialOffer for productId '{}', no such store-product found!", offer->ProductId));
        return ActionClose();
    }

    shopEntry->Init(*product);
    // The name's key is the product id without its sale suffix: an id ending in
    // pickaxe.diamond.sale is looked up as the one ending in pickaxe.diamond.
    descriptionText->SetText(Replace(Localization::Get("SpecialOffer.Description"), "[ItemName]",
                                     Localization::Get(Replace(offer->ProductId, ".sale", ""))));
    UpdateTimer();
    // Comes last, so that a screen closed early for lack of a product does not count as seen.
    SpecialOfferController::Instance->SetHasSeenSpecialOfferAnnouncer(true);
}

void UISpecialOffer::UpdateTimer() {
    // The pointer is still null if Init has never found a running offer.
    if (!activeSpecialOffer) return ActionClose();
    timerText->SetText(Helpers::GetTimerString(activeSpecialOffer->GetTimeLeftInSale(), true));
}

void UISpecialOffer::HandleOnSpecialOfferStateChanged(const SpecialOffer* specialOffer, bool) {
    // Judged by the time left and not by the flag, so the event for a fresh sale passes without
    // closing the screen.
    if (specialOffer && specialOffer->GetTimeLeftInSale() <= 0s) ActionClose();
}

void UISpecialOffer::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

void UISpecialOffer::ActionToShop() {
    UIController::Instance->OpenScreen(GameScreen::Shop);
}

}
