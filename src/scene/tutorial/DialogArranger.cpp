#include "scene/tutorial/DialogArranger.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tutorial/UITutorialArrow.h"
#include "tutorial/UITutorialDynamicOverlayDialog.h"
#include "ui/UIController.h"
#include "ui/UISplitOverlay.h"

namespace scene {
namespace {

using namespace Tallowfen::UI;

constexpr float Margin = 8;
// The arrow is longer than this: its tip reaches into the gap.
constexpr float ArrowRoom = 56;
constexpr float ForemanOverlap = 5;
// Below this the box's buttons would be too small to tap; past it the box grows lower and its text smaller instead.
constexpr float SmallestScale = 0.85f;

}

float DialogArranger::ForemanHeight() const {
    const Node& foreman = dialog.minerForemanImage->GetNode();
    return foreman.IsActive() ? foreman.Size().y * foreman.scale.y - ForemanOverlap : 0;
}

float DialogArranger::Floor() const {
    const UIController& ui = *UIController::Instance;
    const float bottom = -Canvas::Size().y / 2;
    if (ui.CurrentGameScreen() != GameScreen::MainScreen) return bottom;
    // Over the map the button bar stays in view, and a low screen has no room below the dialog for it.
    const Node* bar = ui.panelMainscreen->Find("ButtonBar");
    if (!bar || !bar->IsShown()) return bottom;
    const Vec3 top = bar->TransformPoint({0, bar->LocalRect().max.y, 0});
    return std::max(bottom, GetNode().Parent()->InverseTransformPoint(top).y);
}

float DialogArranger::Ceiling() const {
    const Node& holder = *GetNode().Parent();
    float ceiling = Canvas::Size().y / 2;
    // A page's header, with its title, back and help buttons, stays in view.
    for (const Node* panel : holder.Parent()->Children()) {
        const Node* header = panel != &holder && panel->IsShown() ? panel->Find("Header") : nullptr;
        if (!header || !header->IsShown()) continue;
        const Vec3 bottom = header->TransformPoint({0, header->LocalRect().min.y, 0});
        ceiling = std::min(ceiling, holder.InverseTransformPoint(bottom).y - Margin);
    }
    return ceiling;
}

void DialogArranger::LateUpdate() {
    const float half = Canvas::Size().y / 2;
    Node& box = dialog.content->Scaled(1);
    // The style sets the height whenever it lays the box out; a height that differs from the one given here is new.
    if (box.sizeDelta.y != lowered) styledHeight = box.sizeDelta.y;
    box.sizeDelta.y = lowered = styledHeight;
    // It hangs from the style's offset, as far down as the screen, or the map's button bar, lets it.
    box.At(0, std::max(0.0f, box.Size().y + Margin + Floor() - GetNode().position.y) - box.Size().y / 2);
    dialog.minerForemanImage->SetEnabled(true);

    const UIController& ui = *UIController::Instance;
    const auto& split = *ui.panelSplitOverlay->Get<UISplitOverlay>();
    const float gapTop = half - split.OverlayTop->Size().y, gapBottom = split.OverlayBottom->Size().y - half;
    if (dialog.tutorialArrow->IsActive() && ui.IsSplitOverlayActive() && gapTop > gapBottom)
        StandBeside(gapTop, gapBottom);

    dialog.minerForemanImage->GetNode().position.y = box.position.y + box.Size().y * box.scale.y / 2 - ForemanOverlap;
}

void DialogArranger::StandBeside(float gapTop, float gapBottom) {
    const float above = Ceiling() - gapTop, below = gapBottom + Canvas::Size().y / 2;
    const bool isAbove = above >= below;
    const float side = isAbove ? 1 : -1, edge = isAbove ? gapTop : gapBottom;
    const float room = (isAbove ? above : below) - Margin;

    Node& box = *dialog.content;
    const float scale = std::clamp((room - Margin) / box.Size().y, SmallestScale, 1.0f);
    box.Scaled(scale);
    if (box.Size().y * scale > room - Margin) box.sizeDelta.y = lowered = (room - Margin) / scale;
    const float height = box.Size().y * scale;
    const bool foremanFits = room >= height + ArrowRoom + ForemanHeight();
    dialog.minerForemanImage->SetEnabled(foremanFits);
    const float wanted = std::max(ArrowRoom, !isAbove && foremanFits ? ForemanHeight() : 0);
    const float distance = std::min(wanted, room - height);

    const float origin = GetNode().position.y;
    box.At(0, edge + side * (distance + height / 2) - origin);
    const float arrowX = foremanFits && dialog.minerForemanImage->GetNode().position.x > 0 ? -130 : 130;
    dialog.tutorialArrow->At(arrowX, edge + side * 20 - origin).Scaled(1).Rotated(0, 0, 0);
    dialog.tutorialArrow->GetInChildren<UITutorialArrow>()->GetNode().rotation.z = isAbove ? 0 : 180;
}

}
