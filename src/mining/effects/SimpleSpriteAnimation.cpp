/*
 * Steps to the next sprite once the current one has had its share of the duration: 10 sprites over
 * 1 second change every 0.1 seconds.
 */
#include "mining/effects/SimpleSpriteAnimation.h"

#include "engine/ui/Image.h"

namespace Corvask {

void SimpleSpriteAnimation::Update() {
    if (!image || sprites.empty()) return;
    timePassed += Clock::DeltaTime();
    if (timePassed < duration / static_cast<float>(sprites.size())) return;
    index = (index + 1) % sprites.size();
    image->sprite = sprites[index];
    timePassed = 0;
}

}
