/*
 * Builds the season button for its holder on the main screen: a round face with a ticket, a
 * progress bar and a timer, whose changing parts go to UISeasonChallengeButton.
 */
#include "rewards/season/UISeasonChallengeButton.h"
#include "scene/kit/Kit.h"
#include "scene/rewards/RewardScreens.h"

namespace scene {

using namespace kit;
using Tallowfen::UI::UISeasonChallengeButton;

Node& BuildSeasonButton(Node& parent) {
    Node& root = parent.AddChild("SeasonButton").Stretched();
    auto& season = root.Add<UISeasonChallengeButton>();

    // The component sits on the root and the visible button is a child, so hiding the button
    // leaves the component itself active.
    Node& button = root.AddChild("Button").Stretched();
    Tappable(button, BIND(season, UISeasonChallengeButton::ActionOpenSeasonChallenge));
    season.button = &button;

    Node& face = kit::Picture(button, "button/round_gold", 68, 68).GetNode().At(0, 18);
    season.ticket = &Icon(face, "ticket", 50).GetNode().At(0, 6);

    const auto bar = ProgressBar(button, 98, 24, Tone::Go);
    bar.root.At(0, -17);
    bar.label.GetNode().Stretched({5, 0, 5, 1});
    season.nextTicketProgressImage = &bar.fill;
    season.nextTicketProgressText = &bar.label;
    season.timerText =
        &Label(Panel(button, Surface::Dark, 92, 22).At(0, -39), "", HeadingStyle(15, color::Cream), 82, 22);
    return root;
}

}
