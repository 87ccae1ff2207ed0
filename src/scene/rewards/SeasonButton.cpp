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

    Node& face = kit::Picture(button, "button/round_gold", 78, 78).GetNode().At(0, 20);
    season.ticket = &Icon(face, "ticket", 58).GetNode().At(0, 6);

    const auto bar = ProgressBar(button, 102, 26, Tone::Go);
    bar.root.At(0, -19);
    bar.label.GetNode().Stretched({5, 0, 5, 1});
    season.nextTicketProgressImage = &bar.fill;
    season.nextTicketProgressText = &bar.label;
    season.timerText =
        &Label(Panel(button, Surface::Dark, 96, 24).At(0, -43), "", HeadingStyle(16, color::Cream), 84, 22);
    return root;
}

}
