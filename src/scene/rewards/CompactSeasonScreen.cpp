#include "rewards/season/UISeasonChallenge.h"
#include "scene/rewards/RewardScreens.h"
#include "scene/rewards/RewardWidgets.h"

namespace scene {

using namespace kit;
using Tallowfen::UI::UISeasonChallenge;

Node& BuildCompactSeasonScreen(Node& canvas) {
    auto page = Page(canvas, {.title = "SeasonChallenge.Title", .hanging = "panel/bunting"});
    auto& season = page.root.Add<UISeasonChallenge>();
    page.AddBack(BIND(season, UISeasonChallenge::ActionClose));
    // Below the bunting, which the countdown would otherwise hide on a low screen.
    constexpr float BuntingHeight = 84;
    Node& column = CentredColumn(page.body, 14, BuntingHeight);

    Node& clock = Row(Sheet(column), 104);
    season.textTimerDays = &StatTile(clock, "", "SeasonChallenge.Time.Days", 132);
    season.textTimerHours = &StatTile(clock, "", "SeasonChallenge.Time.Hours", 132);
    season.textTimerMinutes = &StatTile(clock, "", "SeasonChallenge.Time.Minutes", 132);

    // On a low screen the join page does without its picture, as the bunting takes the room.
    Node& join = *(season.page1 = &Sheet(column, IsScreenLow() ? "" : "picture/tickets"));
    season.textPage1Description = &Paragraph(join, "");
    season.buttonStart = &TextButton(join, "SeasonChallenge.Page1.Button", {}, {.width = 310}).button;
    season.buttonCop = &LinkButton(join, "SeasonChallenge.Page1.Conditions", {}).button;

    Node& status = *(season.page2 = &Sheet(column));
    std::tie(season.textScoreCounter, season.textWinOds) = AddSeasonStanding(status);
    Paragraph(status, "SeasonChallenge.Page3.Desc");
    std::tie(season.buttonFacebookShare, season.buttonWhatsAppShare, season.buttonNativeShare) = AddShareButtons(
        status, BIND(season, UISeasonChallenge::ActionFacebookShare),
        BIND(season, UISeasonChallenge::ActionWhatsAppShare), BIND(season, UISeasonChallenge::ActionNativeShare));

    season.page3 = &Sheet(column);
    Paragraph(*season.page3, "SeasonChallenge.Cooldown.Desc");
    return page.root;
}

}
