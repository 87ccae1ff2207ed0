#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

namespace Corvask {

// A flip-book. It goes on where it stopped when it is shown again.
class SimpleSpriteAnimation : public Component {
public:
    std::vector<Sprite> sprites;
    // Of one pass through all frames.
    float duration = 1;
    Image* image = nullptr;

private:
    void Update() override;

    float timePassed = 0;
    std::size_t index = 0;
};

}
