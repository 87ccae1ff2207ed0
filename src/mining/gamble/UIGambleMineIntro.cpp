/*
 * Shows MinerWageInCoins as the price when it is enabled, provided Balancing exists, and leads to
 * the main screen on closing.
 */
#include "mining/gamble/UIGambleMineIntro.h"

#include "core/Balancing.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIGambleMineIntro::OnEnable() {
    if (Balancing::Instance) priceText->SetText(std::to_string(Balancing::Instance->MinerWageInCoins));
}

void UIGambleMineIntro::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
