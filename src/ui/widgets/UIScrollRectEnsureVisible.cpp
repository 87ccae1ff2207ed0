/*
 * Both ways of scrolling measure positions across nodes, so they first force a layout. One then
 * moves the content itself, the other sets the scroll view's normalized position.
 */
#include "ui/widgets/UIScrollRectEnsureVisible.h"

#include "core/Helpers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace Tallowfen::UI {

void UIScrollRectEnsureVisible::OnCreate() {
    if (!scrollRect) scrollRect = GetNode().Get<ScrollView>();
    if (!content && scrollRect) content = scrollRect->content;
}

void UIScrollRectEnsureVisible::ScrollChildToViewportPoint(const Node& target, float viewPortpointY) {
    Canvas::ForceUpdate();
    const Node& view = scrollRect->GetNode();
    const Vec3 fromTarget =
        view.InverseTransformPoint(content->WorldPosition()) - view.InverseTransformPoint(target.WorldPosition());
    // A height of 1 gives depth 0, a height of 0 the full reference height. At 0.5 of 1000 the
    // depth is 500, and an offset of 100 places the pivot 400 down.
    const float depth = Helpers::FXLinear(viewPortpointY, 1, 0, 0, Canvas::ReferenceResolution.y, true);
    // The lists scroll only up and down, so nothing would undo a move to the side.
    content->position.y = fromTarget.y - (depth - offset);
}

void UIScrollRectEnsureVisible::CenterOnItem(const Node& target) {
    Canvas::ForceUpdate();
    const Vec2 halfView = (MaskTransform ? *MaskTransform : scrollRect->GetNode()).Size() / 2.0f;
    // At least one more than half the view, so the divisions below never meet zero.
    const Vec2 size = glm::max(content->Size(), halfView + 1.0f);
    const Vec2 point = Vec2(content->InverseTransformPoint(target.WorldPosition())) + target.Size() / 4.0f;

    float x = Clamp01(point.x / (size.x - halfView.x));
    // Content runs downwards in negative y, while 1 means the top. With height 1000, half view 200
    // and point -400 this gives 0.5, and the shift below makes it 0.6.
    float y = 1 - Clamp01(point.y / -(size.y - halfView.y));
    x -= (1 - x) * halfView.x / size.x;
    y += y * halfView.y / size.y;
    scrollRect->SetNormalizedPosition({Clamp01(x), Clamp01(y)});
}

}
