/*
 * Runs a chain of short routines, each of which lights one dot and starts the next, while Update
 * fades all dots. The list needs at least one dot.
 */
#include "ui/UIWaitingSpinner.h"

#include "engine/ui/Image.h"

namespace Tallowfen::UI {

void UIWaitingSpinner::OnEnable() {
    StartRoutine(HighlightDot(0));
}

void UIWaitingSpinner::Update() {
    // Alpha falls by 1 per second and stops at 0. As a new dot lights every 0.1 seconds, the one
    // before it is then at about 0.9.
    for (Image* dot : dots) dot->color.a = std::max(dot->color.a - Clock::DeltaTime(), 0.0f);
}

Routine UIWaitingSpinner::HighlightDot(int i) {
    dots[i]->color = Color::White();
    co_await Wait(0.1f);
    // The remainder wraps round to the first dot: with 3 dots, index 2 is followed by 0.
    StartRoutine(HighlightDot((i + 1) % static_cast<int>(dots.size())));
}

}
