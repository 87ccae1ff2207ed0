#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

inline namespace engine {

// Plays one clip, and any number of one-shots over it. Changed fields are heard from the end of the frame. While the
// app is paused every source is silent and holds its place.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1, pitch = 1;
    bool loop = false, mute = false;
    const AudioMixerGroup* outputGroup = nullptr;

    AudioSource();
    ~AudioSource() override;

    // From the start, or from where SetTime put a source that was not playing.
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    // These three include the one-shots.
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;

    // The playing position in the clip, in seconds.
    float Time() const;
    void SetTime(float seconds);

private:
    class Voice;

    void OnDisable() override { Stop(); }
    void LateUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void Apply();

    std::unique_ptr<Voice> main;
    std::vector<std::unique_ptr<Voice>> oneShots;
    float startTime = 0;
    bool paused = false, appPaused = false;
};

}
