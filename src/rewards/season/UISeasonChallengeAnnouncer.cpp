/*
 * Switches a two-page popup between an announcement and a name entry, and leads on to the season
 * screen. Confirming the announcement goes straight there if the server already holds a user name,
 * and otherwise turns to the name page. There, each change of the text is validated, which both
 * stores the name and unlocks the button that sends it.
 */
#include "rewards/season/UISeasonChallengeAnnouncer.h"

#include "core/Helpers.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace Tallowfen::UI;

namespace Corvask::UI {

void UISeasonChallengeAnnouncer::SetPage(Page page) {
    currentPage = page;
    const bool asksForName = page == Page::Page2_UserName;
    for (Node* node : {page1, textTitle_Announcer}) node->SetActive(!asksForName);
    for (Node* node : {page2, textTitle_Username}) node->SetActive(asksForName);
    if (asksForName) {
        inputField->SetText({});
        textInputFieldPlaceholder->SetTerm("Popup.Username.Pretext");
    }
    textButtonConfirm->SetTerm(asksForName ? "Popup.Username.Button.Confirm" : "SeasonChallenge.Announcer.Button");
    // The name page starts locked because its field has just been emptied; a valid entry unlocks
    // it.
    SetCanConfirm(!asksForName);
}

void UISeasonChallengeAnnouncer::SetCanConfirm(bool canConfirm) {
    buttonConfirm->interactable = canConfirm;
    buttonGlowFx->SetActive(canConfirm);
}

void UISeasonChallengeAnnouncer::OnValueChanged(const std::string& text) {
    const bool isValid = Helpers::ValidateUserName(text);
    // Invalid text leaves the last valid name in place, and the button stays locked until the text
    // is valid again.
    if (isValid) userName = text;
    SetCanConfirm(isValid);
}

void UISeasonChallengeAnnouncer::ActionConfirm() {
    ServerCommunicationController& server = *ServerCommunicationController::Instance;
    if (currentPage == Page::Page2_UserName) {
        server.SetUserName(userName);
        server.UpdateUser(userName);
    } else if (server.UserName().empty()) {
        return SetPage(Page::Page2_UserName);
    }
    UIController::Instance->OpenScreen(GameScreen::SeasonChallenge);
}

void UISeasonChallengeAnnouncer::ActionBack() {
    if (currentPage == Page::Page2_UserName)
        SetPage(Page::Page1_Announcer);
    else
        UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
