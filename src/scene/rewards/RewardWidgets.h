#pragma once

#include "scene/kit/Kit.h"

// The parts that several reward screens have in common.
namespace scene {

// A column in the middle of its parent, scaled down where the parent is too low for it. It keeps clear of a strip of
// that height along the parent's top, where a banner may hang.
Node& CentredColumn(Node& parent, float spacing = 14, float clearTop = 0);
// For a centred column whose children take turns: it keeps the scale that the tallest set of them needs, so that its
// type stays one size whichever set is shown. The children in no set are shown with each.
void ScaleForTallestTurn(Node& column, std::vector<std::vector<Node*>> turns);
// A sheet of parchment in a column, with a picture at its top unless the path is empty.
Node& Sheet(Node& column, const std::string& picture = {});

struct GlowingButtonParts {
    kit::ButtonParts button;
    Node& glow;
};
GlowingButtonParts GlowingButton(Node& column, const std::string& term, Action action);

// Gives the buttons in the order of their actions.
std::tuple<Node*, Node*, Node*> AddShareButtons(Node& column, Action messenger, Action whatsApp, Action native);

// A sunken field with a number over its caption. Gives the number's text.
Text& StatTile(Node& row, const std::string& icon, const std::string& captionTerm, float width);
// The gold and the tickets of the season, side by side.
std::pair<Text*, Text*> AddSeasonStanding(Node& column);
// The name of a raffle's winner, on a golden plate.
Text& WinnerPlate(Node& column);

}
