/*
 * Connects to the button each time the component is enabled, and asks for the sound service at the
 * click, not before.
 */
#include "Sound/PlaySoundOnButtonClick.h"

#include "Sound/AudioLocator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Tallowfen {

void PlaySoundOnButtonClick::OnClick() {
    AudioLocator::GetAudio()->PlaySound(sound);
}

void PlaySoundOnButtonClick::OnEnable() {
    if (auto* button = GetNode().Get<Button>()) ListenWhileEnabled(button->OnClick, &PlaySoundOnButtonClick::OnClick);
}

}
