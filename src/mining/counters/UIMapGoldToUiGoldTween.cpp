/*
 * Bends the flight through two points, lifted by a third and a fifth of the height difference.
 * From (0, 0) to (6, 3) it passes (2, 1) and (5, 0.6).
 */
#include "mining/counters/UIMapGoldToUiGoldTween.h"

namespace Tallowfen::UI {

void UIMapGoldToUiGoldTween::Init(Vec3 startPosition) {
    const float across = endPosition.x - startPosition.x;
    const float up = std::abs(endPosition.y - startPosition.y);
    const Vec3 first{startPosition.x + across / 3, startPosition.y + up / 3, 0};
    const Vec3 second{startPosition.x + across / 1.2f, startPosition.y + up / 5, 0};
    Tween::Path(GetNode(), {first, second, endPosition}, 1);
}

}
