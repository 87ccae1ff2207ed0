/*
 * Accepting records the agreed policy version and opens the main screen, while declining quits the
 * application.
 */
#include "ui/UIPrivacyPolicy.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIPrivacyPolicy::OnCreate() {
    textContent->color = Color::Black();
}

void UIPrivacyPolicy::ActionAccept() {
    // Storing the version instead of a plain yes lets a later policy be told apart from the one
    // agreed to.
    AppStartController::SetAgreedPrivacyPolicyVersion(Balancing::Instance->LatestPrivacyPolicyVersion);
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    // The tutorial's welcome is already waiting beneath this screen.
    if (TutorialController::Instance->CurrentTutorialStep() <= TutorialController::TutorialStepWelcome)
        UIController::Instance->ShowDarkBackground(true);
}

void UIPrivacyPolicy::ActionDecline() {
    Application::Quit();
}

}
