/*
 * Declares a video tile whose tap starts a static routine, which therefore cannot touch the tile
 * itself.
 */
#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// One video of the wall.
class UIVideoEntry : public Component {
public:
    Node* checkMark = nullptr;
    Image* videoImage = nullptr;
    Button* button = nullptr;

    void SetWatched(bool watched);
    void ActionShowVideo() { StartRoutine(ShowVideo()); }

private:
    static Routine ShowVideo();
};

}
