#include "rewards/season/UISeasonChallengeButton.h"
#include "scene/kit/Kit.h"
#include "scene/rewards/RewardScreens.h"

namespace scene {

using namespace kit;
using Tallowfen::UI::UISeasonChallengeButton;

Node& BuildSeasonButton(Node& parent) {
    Node& root = parent.AddChild("SeasonButton").Sized(120, 120);
    auto& season = root.Add<UISeasonChallengeButton>();

    Node& button = root.AddChild("Button").Stretched();
    Tappable(button, BIND(season, UISeasonChallengeButton::ActionOpenSeasonChallenge));
    season.button = &button;

    Node& face = kit::Picture(button, "button/round_gold", 84, 84).GetNode().At(0, 22);
    season.ticket = &Icon(face, "ticket", 58).GetNode().At(0, 6);

    const auto bar = ProgressBar(button, 120, 28, Tone::Go);
    bar.root.At(0, -19);
    bar.label.GetNode().Stretched({5, 0, 5, 1});
    season.nextTicketProgressImage = &bar.fill;
    season.nextTicketProgressText = &bar.label;
    season.timerText =
        &Label(Panel(button, Surface::Dark, 116, 28).At(0, -47), "", HeadingStyle(18, color::Cream), 104, 24);
    return root;
}

}
