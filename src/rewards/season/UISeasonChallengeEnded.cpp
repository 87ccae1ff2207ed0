/*
 * Shows one of two closing pages, depending on whether a winner's name was handed in, and leads
 * back to the main screen.
 */
#include "rewards/season/UISeasonChallengeEnded.h"

#include "engine/ui/Text.h"
#include "rewards/season/UIRaffleWinnerNameLabel.h"
#include "ui/UIController.h"

using namespace Tallowfen::UI;

namespace Corvask::UI {

// Enabling the component resets it to the page without a winner, so this has to be called
// afterwards for the winner to show. The name itself is kept.
void UISeasonChallengeEnded::Init(const std::string& winnerName) {
    winner = winnerName;
    SetPage(winner.empty() ? Page::Page1_NoWinnerKnown : Page::Page2_Winner);
}

void UISeasonChallengeEnded::SetPage(Page page) {
    currentPage = page;
    const bool showsWinner = currentPage == Page::Page2_Winner;
    for (Node* node : {page1, textTitle_NoWinnerKnown}) node->SetActive(!showsWinner);
    for (Node* node : {page2, textTitle_WinnerKnown}) node->SetActive(showsWinner);
    textButtonConfirm->SetTerm(showsWinner ? "SeasonChallenge.Winner.Button" : "SeasonChallenge.End.Button");
    if (!winner.empty()) textWinnerName->SetText(UIRaffleWinnerNameLabel::Framed(winner));
}

void UISeasonChallengeEnded::ActionBack() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
