/*
 * Scrolls by moving the content's y between 0 at the top and Range at the bottom. Drag may carry
 * it past an end; after EndDrag, LateUpdate glides it on, pulls it back and reports the move.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Engine.h"
#include "engine/ui/Stack.h"

inline namespace engine {
namespace {

// Rates per second at which a glide dies down, and at which the rubber band pulls back.
constexpr float Friction = 2.5f, Spring = 14;
constexpr float RestingSpeed = 8, RubberBandLength = 60;

}

float ScrollView::Range() const {
    return content ? std::max(content->Size().y - GetNode().Size().y, 0.0f) : 0;
}

float ScrollView::VerticalNormalizedPosition() const {
    return Range() > 0 ? 1 - content->position.y / Range() : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    if (!content) return;
    // Range reads the content's size, so the layout must be current first.
    Stack::UpdateLayout(*content);
    content->position.y = (1 - Clamp01(position)) * Range();
    velocity = 0;
}

void ScrollView::Drag(float movement) {
    if (!content) return;
    float& y = content->position.y;
    const float beyond = y + movement - std::clamp(y + movement, 0.0f, Range());
    // Pulling 60 past the top from y 0 moves the content only 30.
    y += movement / (1 + std::abs(beyond) / RubberBandLength);
    // The speed leans towards the newest movement, and a new drag forgets the old glide. The floor
    // on the time avoids dividing by zero.
    velocity = Lerp(dragging ? velocity : 0, movement / std::max(Clock::DeltaTime(), 0.001f), 0.7f);
    dragging = true;
}

void ScrollView::ScrollBy(float distance) {
    if (content) content->position.y = std::clamp(content->position.y + distance, 0.0f, Range());
    velocity = 0;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    float& y = content->position.y;
    // Rows may have come or gone in this frame, and the ends depend on them.
    if (y != 0 || velocity != 0) Stack::UpdateLayout(*content);
    if (!dragging) {
        const float seconds = Clock::DeltaTime();
        y += velocity * seconds;
        const float inside = std::clamp(y, 0.0f, Range());
        velocity *= std::exp(-seconds * (y == inside ? Friction : 2 * Spring));
        if (std::abs(velocity) < RestingSpeed) velocity = 0;
        // Within half a unit it snaps to the end, since the exponential pull alone would only
        // approach it.
        y = std::abs(y - inside) < 0.5f ? inside : Lerp(inside, y, std::exp(-seconds * Spring));
    }
    // Comparing with the last reported y also catches moves made by the setter or ScrollBy.
    if (std::exchange(reported, y) != y) OnValueChanged.Raise({0, VerticalNormalizedPosition()});
}

}
