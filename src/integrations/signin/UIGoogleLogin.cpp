/*
 * Returns to the main screen on either answer and, during the tutorial, records which one it was.
 * Login does not wait for the result, so "agreed" means that the player chose to sign in, not that
 * it worked.
 */
#include "integrations/signin/UIGoogleLogin.h"

#include "integrations/AnalyticsController.h"
#include "integrations/signin/GooglePlayConnectController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

void AnswerTutorial(const char* state) {
    // A push can open this screen at any other step too, and none of those may be skipped.
    TutorialController& tutorial = *TutorialController::Instance;
    if (tutorial.CurrentTutorialStep() == TutorialController::TutorialStepGooglePlayLogin)
        tutorial.IncreaseTutorialStep(0);
    // Unlike the step, the event is logged wherever in the tutorial the player is.
    AnalyticsController::Instance->LogTutorialEvent("TutorialCloudLogin", Json::Object({{"state", state}}));
}

}

void UIGoogleLogin::ActionLogin() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    GooglePlayConnectController::Instance->Connect();
    if (TutorialController::Instance->IsInTutorial()) AnswerTutorial("agreed");
}

void UIGoogleLogin::ActionCancel() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    if (!TutorialController::Instance->IsInTutorial()) return;
    AnswerTutorial("skipped");
    AnalyticsController::Instance->SetTutorialUserProperty("TutorialGooglePlayLogin", "Skipped");
}

}
