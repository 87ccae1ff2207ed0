#pragma once

#include "engine/Engine.h"

namespace Corvask::UI {

// Says that the season is over, and who won it if that is known.
class UISeasonChallengeEnded : public Component {
public:
    NESTED_ENUM(Page, Page1_NoWinnerKnown, Page2_Winner);

    Node *page1{}, *page2{}, *textTitle_NoWinnerKnown{}, *textTitle_WinnerKnown{};
    Text *textButtonConfirm{}, *textWinnerName{};

    // An empty name means that no winner is known.
    void Init(const std::string& winnerName);
    void ActionConfirm() { ActionBack(); }
    void ActionBack();
    void DebugOpenWinnerPage() { Init(winner); }

private:
    void OnEnable() override { SetPage(Page::Page1_NoWinnerKnown); }
    void SetPage(Page page);

    Page currentPage = Page::Page1_NoWinnerKnown;
    std::string winner;
};

}
