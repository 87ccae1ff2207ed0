/*
 * Looks the service up on each call, so a caller that asks again after Provide gets the registered
 * service instead of the shared silent one.
 */
#include "Sound/AudioLocator.h"

#include "Sound/NullAudioController.h"
#include "core/DebugController.h"

namespace Tallowfen {

Audio* AudioLocator::GetAudio() {
    static NullAudioController silence;
    return SERVICE ? SERVICE.Get() : &silence;
}

void AudioLocator::Provide(Audio* service) {
    if (service) {
        SERVICE = service;
        return;
    }
    DebugController::LogWarning("Audio-Service not set, returning NULL-Service!");
    DebugController::LogWarning("An AudioController must be added to the scene.");
}

}
