/*
 * Returns to the main screen on closing, with a grumble if dismissed, or goes on to the offers.
 */
#include "mining/dialogs/UINotEnoughCoins.h"

#include "core/Balancing.h"
#include "mining/dialogs/DismissSounds.h"
#include "offers/tasks/PreOfferwallController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UINotEnoughCoins::ActionClose(bool dismissed) {
    if (dismissed) PlayDismissSound();
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

void UINotEnoughCoins::ActionOpenOfferwall() {
    // False because the player accepted, so no grumble is played. The main screen opens before the
    // offer does.
    ActionClose(false);
    if (Balancing::Instance->IsHideActive())
        UIController::Instance->OpenScreen(GameScreen::PreOfferwall);
    else
        PreOfferwallController::Instance->StartAction(PreOfferwallType::FyberGames);
}

}
