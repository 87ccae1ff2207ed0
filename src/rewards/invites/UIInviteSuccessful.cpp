/*
 * Puts the number of joined friends into the localized text in place of its "[Amount]" marker, and
 * leads back to the main screen when closed.
 */
#include "rewards/invites/UIInviteSuccessful.h"

#include "core/Helpers.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIInviteSuccessful::Init(int numberOfSuccessfulInvites) {
    textDescription->SetText(Replace(Helpers::GetLocalizedString("SeasonChallenge.InviteFriends.Successful.Desc"),
                                     "[Amount]", std::to_string(numberOfSuccessfulInvites)));
}

void UIInviteSuccessful::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
