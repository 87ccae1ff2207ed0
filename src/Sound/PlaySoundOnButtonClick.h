#pragma once

#include "Sound/SoundIds.h"
#include "engine/scene/Component.h"

namespace Tallowfen {

// Gives the button on its own node a sound. Without a button it does nothing.
class PlaySoundOnButtonClick : public Component {
public:
    SoundId sound = SoundId::Button;

    void OnClick();

private:
    void OnEnable() override;
};

}
