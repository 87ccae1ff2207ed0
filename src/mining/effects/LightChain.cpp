/*
 * Starts the lights' flashes one after another and wraps round to the first.
 */
#include "mining/effects/LightChain.h"

#include "mining/effects/ColorFlash.h"

namespace Corvask {

Routine LightChain::Animate() {
    if (lights.empty()) co_return;
    // Four lights and a duration of 2 give a pause of 0.5.
    const float pause = duration / static_cast<float>(lights.size());
    for (std::size_t i = 0;; i = (i + 1) % lights.size()) {
        lights[i]->StartFlash();
        co_await Wait(pause);
    }
}

}
