#pragma once

#include "engine/Forward.h"

namespace scene {

// Registers the mine template and gives every slot of the map a copy.
void BuildMineField(Node& map);

// The main screen's bottom bar reaches this far up from the safe area's edge.
inline constexpr float ButtonBarHeight = 124;
// Other features put their buttons into its nodes "WheelButtonHolder" and "SeasonButtonHolder". All but the
// counters lies below its node "Buttons".
Node& BuildMainScreen(Node& canvas);
// The counters and the gold bar. It gives the text for the working miners, which the miner button fills.
Text& BuildTopBar(Node& safeArea);

Node& BuildRecruitDialog(Node& canvas);
Node& BuildNotEnoughCoinsDialog(Node& canvas);
Node& BuildAllMinersAtWorkDialog(Node& canvas);
Node& BuildBoostDialog(Node& canvas);

Node& BuildGambleIntro(Node& canvas);
Node& BuildGambleGame(Node& canvas);
Node& BuildGambleQuit(Node& canvas);
Node& BuildGambleWin(Node& canvas);
Node& BuildGambleFail(Node& canvas);

}
