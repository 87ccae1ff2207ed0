/*
 * Closing opens the main screen first and then asks FyberController for the gamble game's video.
 */
#include "mining/gamble/UIGambleMineResult.h"

#include "offers/ads/FyberController.h"
#include "ui/UIController.h"

using namespace Tallowfen;

void UIGambleMineResult::ActionClose() {
    UI::UIController::Instance->OpenScreen(UI::GameScreen::MainScreen);
    FyberController::Instance->ShowVideoIfReady(VideoAdSource::GambleGame);
}
