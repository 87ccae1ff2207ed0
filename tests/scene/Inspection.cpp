/*
 * Walks the node tree under the canvas and turns what can be measured there, such as type size,
 * touch area and clipping, into readable complaints. The recursion passes one vector down, and
 * each rule that fails appends a line to it, so one text can yield several. A separate query finds
 * a control by name and hit-tests its middle. Both entry points force a canvas update first,
 * because the bounds they read must belong to the current layout.
 */
#include "Inspection.h"

#include <regex>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLayout.h"

namespace {

// In canvas units, less a little for rounding.
constexpr float SmallestText = 13.9f, SmallestControl = 43.9f;

using Blemishes = std::vector<std::string>;

void Inspect(const Text& text, Blemishes& found) {
    // A placeholder such as "[Name]", "{}" or "{0}" counts anywhere in the text, while a key must
    // be the whole of it: "Button.OK" is reported, "Press Button.OK" is not.
    static const std::regex Placeholder(R"(\[\w+\]|\{\d*\})"), TermKey(R"([A-Z]\w+(\.\w+)+)");
    const std::string& words = text.GetText();
    const Node& node = text.GetNode();
    // The length of the transform's second column is the vertical scale from node to canvas, so
    // scaling by parents counts too: type of size 20 at scale 0.6 is judged as 12.
    const float scale = glm::length(Vec3(Canvas::Instance->ToCanvas(node)[1]));
    if (words.empty() || scale == 0) return;
    const auto report = [&](const std::string& what) { found.push_back(fmt::format("\"{}\" {}", words, what)); };

    Vec2 room = node.Size();
    // Only a Fixed text is held to both sides of its node; otherwise the side that grows is
    // zeroed, so its present size does not act as the limit.
    if (text.sizing != Text::Sizing::Fixed) room[text.sizing == Text::Sizing::GrowHeight ? 1 : 0] = 0;
    const TextLayout layout(words, text.style, room, text.readsTags);
    // What a feed or a player wrote may be of any length.
    if (layout.cutShort && text.readsTags) report("is cut short");
    if (layout.size * scale < SmallestText) report(fmt::format("is only {:.1f} high", layout.size * scale));
    if (std::regex_search(words, Placeholder) || std::regex_match(words, TermKey)) report("is not a finished text");
}

void Inspect(const Control& control, Blemishes& found) {
    const Node& node = control.GetNode();
    const Rect bounds = Canvas::Instance->Bounds(node);
    // What clipping takes from each axis; both are zero for a control in full view.
    const Vec2 size = bounds.Size(), hidden = size - Canvas::Instance->VisibleBounds(node).Size();
    if (std::min(size.x, size.y) < SmallestControl)
        found.push_back(fmt::format("{} is only {:.0f} × {:.0f}", control.TargetName(), size.x, size.y));
    const bool coversScreen = size.y >= Canvas::Size().y;
    // Inside a scroll view a control may be clipped, since scrolling can bring it in, and one as
    // high as the screen is exempt as well.
    if (std::max(hidden.x, hidden.y) > 0.5f && !coversScreen && !node.GetInParents<ScrollView>())
        found.push_back(control.TargetName() + " reaches off the screen");
}

void InspectBelow(const Node& node, Blemishes& found) {
    if (!node.IsShown()) return;
    if (const auto* text = node.Get<Text>()) Inspect(*text, found);
    if (const auto* control = node.Get<Control>(); control && control->CanInteract()) Inspect(*control, found);
    for (const auto& child : node.ChildNodes()) InspectBelow(*child, found);
}

const Control* FindControl(const Node& node, const std::string& target) {
    if (!node.IsShown()) return nullptr;
    if (const auto* control = node.Get<Control>(); control && control->TargetName() == target) return control;
    for (const auto& child : node.ChildNodes())
        if (const auto* found = FindControl(*child, target)) return found;
    return nullptr;
}

}

bool IsCovered(const std::string& target) {
    Canvas::ForceUpdate();
    const Control* control = FindControl(Canvas::Instance->GetNode(), target);
    // A control that is not shown counts as covered, so a test expecting false also proves that it
    // is there.
    if (!control) return true;
    const Node* hit =
        Canvas::Instance->HitTest(Canvas::CanvasToScreen(Canvas::Instance->VisibleBounds(control->GetNode()).Center()));
    // The hit may land on a part of the control, so the nearest Control above the hit node is
    // compared, not the node itself.
    return !hit || hit->GetInParents<Control>() != control;
}

std::vector<std::string> FindBlemishes() {
    Canvas::ForceUpdate();
    Blemishes found;
    InspectBelow(Canvas::Instance->GetNode(), found);
    return found;
}
