/*
 * Builds the season challenge as one column of sheets: the countdown on top, then the page for
 * joining, the standing with its share buttons, and the cool-down. UISeasonChallenge gets pointers
 * to the pages, the changing texts and the buttons. The column is scaled last, once all its sheets
 * are in it.
 */
#include "rewards/season/UISeasonChallenge.h"
#include "scene/rewards/RewardScreens.h"
#include "scene/rewards/RewardWidgets.h"

namespace scene {

using namespace kit;
using Tallowfen::UI::UISeasonChallenge;

Node& BuildCompactSeasonScreen(Node& canvas) {
    // A low screen has no room for the bunting beside the pages, which are not to shrink for it.
    const bool hasBunting = !IsScreenLow();
    auto page = Page(canvas, {.title = "SeasonChallenge.Title", .hanging = hasBunting ? "panel/bunting" : ""});
    auto& season = page.root.Add<UISeasonChallenge>();
    page.AddBack(BIND(season, UISeasonChallenge::ActionClose));
    // Below the bunting, which the countdown would otherwise hide.
    constexpr float BuntingHeight = 84;
    Node& column = CentredColumn(page.body, 14, hasBunting ? BuntingHeight : 0);

    Node& clock = Row(Sheet(column), 104);
    season.textTimerDays = &StatTile(clock, "", "SeasonChallenge.Time.Days", 132);
    season.textTimerHours = &StatTile(clock, "", "SeasonChallenge.Time.Hours", 132);
    season.textTimerMinutes = &StatTile(clock, "", "SeasonChallenge.Time.Minutes", 132);

    Node& join = *(season.page1 = &Sheet(column, "picture/tickets"));
    season.textPage1Description = &Paragraph(join, "");
    // This button and the next get an empty action and go to the component as pointers, so what a
    // tap does is for that component to set.
    season.buttonStart = &TextButton(join, "SeasonChallenge.Page1.Button", {}, {.width = 310}).button;
    season.buttonCop = &LinkButton(join, "SeasonChallenge.Page1.Conditions", {}).button;

    Node& status = *(season.page2 = &Sheet(column));
    // The results are matched by position and not by name: the score comes first, the odds second.
    // The share buttons below follow the same rule.
    std::tie(season.textScoreCounter, season.textWinOds) = AddSeasonStanding(status);
    Paragraph(status, "SeasonChallenge.Page3.Desc");
    std::tie(season.buttonFacebookShare, season.buttonWhatsAppShare, season.buttonNativeShare) = AddShareButtons(
        status, BIND(season, UISeasonChallenge::ActionFacebookShare),
        BIND(season, UISeasonChallenge::ActionWhatsAppShare), BIND(season, UISeasonChallenge::ActionNativeShare));

    // Has to be set before the scaling below, which is given the three page pointers as they stand
    // at that moment.
    season.page3 = &Sheet(column);
    Paragraph(*season.page3, "SeasonChallenge.Cooldown.Desc");
    // A participant sees the status and the cool-down together.
    ScaleForTallestTurn(column, {{season.page1}, {season.page2, season.page3}});
    return page.root;
}

}
