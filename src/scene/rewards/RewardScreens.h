#pragma once

#include "engine/Forward.h"

namespace Tallowfen::UI {
class UIController;
}

namespace scene {

// These go into the holders that the main screen keeps for them.
Node& BuildWheelButton(Node& parent);
Node& BuildSeasonButton(Node& parent);

Node& BuildPayoutScreen(Node& canvas);
Node& BuildSafeActivatedDialog(Node& canvas);

Node& BuildWheelScreen(Node& canvas, Tallowfen::UI::UIController& ui);
Node& BuildWheelExitDialog(Node& canvas);
Node& BuildDailyRewardDialog(Node& canvas);

Node& BuildRaffleScreen(Node& canvas);
Node& BuildCompactSeasonScreen(Node& canvas);
Node& BuildSeasonAnnouncerDialog(Node& canvas);
Node& BuildSeasonEndedDialog(Node& canvas);

Node& BuildQuizScreen(Node& canvas);
Node& BuildInviteScreen(Node& canvas);
Node& BuildInviteSuccessDialog(Node& canvas);
Node& BuildSpecialOfferDialog(Node& canvas);

// Says so when a share has gone to the clipboard, as it does on a computer.
void BuildShareNotice(Node& standIns);

}
