/*
 * Plays clips as voices that keep their own time and, where the clip has a buffer, drive an OpenAL
 * source. LateUpdate moves the voices on by the frame's time, drops those that are over and calls
 * Apply, which works out one mix from the fields and the group chain and hands it to each voice.
 * Play, PlayOneShot and the pause calls also run Apply, so they take effect at once.
 */
#include "engine/audio/AudioSource.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Clock.h"
#include "engine/base/Math.h"

inline namespace engine {
namespace {

constexpr float SilenceDecibels = -80;
// The sound card runs a little behind the frames, and must get to play a clip's end.
constexpr float TailSeconds = 0.25f;

struct Mix {
    float gain = 1, pitch = 1, highPassHertz = 0;
    bool held = false;
};

}

// One playing of a clip. It keeps time whether or not there is a device to be heard on.
class AudioSource::Voice {
public:
    std::shared_ptr<AudioClip> clip;
    float time;
    bool loops = false;

    // The buffer is fetched through the member clip, which is declared before it and so is already
    // set. Without a buffer the voice makes no OpenAL objects and only counts time.
    Voice(std::shared_ptr<AudioClip> played, float scale, float startTime)
        : clip(std::move(played)), time(startTime), volumeScale(scale), buffer(clip->Buffer()) {
        if (!buffer) return;
        alGenSources(1, &source);
        alGenFilters(1, &filter);
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
        alSourcei(source, AL_BUFFER, ALint(buffer->id));
        Seek(time);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    // The source is deleted here, before the buffer member is released, because OpenAL refuses to
    // delete a buffer that a source still holds.
    ~Voice() {
        if (!buffer) return;
        alDeleteSources(1, &source);
        alDeleteFilters(1, &filter);
    }

    bool HasEnded(float forSeconds = 0) const { return !loops && time >= clip->Length() + forSeconds; }

    void Advance(float seconds) {
        time += seconds;
        // A 2 s loop at 1.9 s that moves on by 0.3 s comes to 0.2 s. The length check keeps fmod
        // from dividing by zero, which would turn the time into NaN.
        if (loops && clip->Length() > 0) time = std::fmod(time, clip->Length());
    }

    void Seek(float seconds) {
        time = std::clamp(seconds, 0.0f, clip->Length());
        if (buffer) alSourcef(source, AL_SEC_OFFSET, time);
    }

    void Apply(const Mix& mix) {
        if (!buffer) return;
        alSourcef(source, AL_GAIN, Clamp01(mix.gain * volumeScale));
        alSourcef(source, AL_PITCH, std::max(mix.pitch, 0.01f));
        alSourcei(source, AL_LOOPING, loops);
        // The library's filter has a fixed corner, so a higher cutoff takes away more of what lies below it.
        constexpr float BassHertz = 125;
        // A cutoff of 250 Hz gives (125 / 250)² = 0.25; at 125 Hz and below the gain is 1 and
        // nothing is taken away.
        alFilterf(filter, AL_HIGHPASS_GAINLF, std::pow(BassHertz / std::max(mix.highPassHertz, BassHertz), 2.0f));
        // Attaching copies the filter's settings into the source, so it must be repeated after
        // each change to them.
        alSourcei(source, AL_DIRECT_FILTER, ALint(filter));
        // Only a change of the held state goes on to start or pause the source. A new voice counts
        // as not sounding, so its first Apply starts it, or leaves it unstarted while held.
        if (std::exchange(sounding, !mix.held) == !mix.held) return;
        if (mix.held)
            alSourcePause(source);
        else if (!HasEnded())
            alSourcePlay(source);
    }

private:
    float volumeScale;
    std::shared_ptr<AudioBuffer> buffer;
    ALuint source = 0, filter = 0;
    bool sounding = false;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    main.reset();
    if (!clip || !IsEnabled()) return;
    // The stored start is used up here, so the next Play begins at 0 unless SetTime is called
    // again.
    main = std::make_unique<Voice>(clip, 1, std::exchange(startTime, 0));
    UnPause();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot || !IsEnabled()) return;
    oneShots.push_back(std::make_unique<Voice>(shot, volumeScale, 0));
    Apply();
}

void AudioSource::Pause() {
    paused = true;
    Apply();
}

void AudioSource::UnPause() {
    paused = false;
    Apply();
}

void AudioSource::Stop() {
    main.reset();
    oneShots.clear();
    paused = false;
}

bool AudioSource::IsPlaying() const {
    // A voice in its tail no longer counts, though it still exists: a 2 s clip stops counting at 2
    // s and is dropped at 2.25 s.
    const auto sounds = [](const auto& voice) { return voice && !voice->HasEnded(); };
    return !paused && (sounds(main) || std::ranges::any_of(oneShots, sounds));
}

float AudioSource::Time() const {
    return main && !main->HasEnded() ? main->time : startTime;
}

void AudioSource::SetTime(float seconds) {
    // If the clip field was swapped, the position is meant for the new clip and waits for Play.
    if (main && main->clip == clip && !main->HasEnded())
        main->Seek(seconds);
    else
        startTime = seconds;
}

void AudioSource::LateUpdate() {
    const float played = paused ? 0 : Clock::DeltaTime() * std::max(pitch, 0.0f);
    if (main) main->Advance(played);
    for (const auto& voice : oneShots) voice->Advance(played);
    // Assigning another clip ends the old playing here, at the end of the frame; the new clip
    // needs its own Play.
    if (main && (main->HasEnded(TailSeconds) || main->clip != clip)) main.reset();
    std::erase_if(oneShots, [](const auto& voice) { return voice->HasEnded(TailSeconds); });
    Apply();
}

void AudioSource::OnApplicationPause(bool isPaused) {
    appPaused = isPaused;
    Apply();
}

void AudioSource::Apply() {
    if (!main && oneShots.empty()) return;
    Mix mix{.gain = mute ? 0 : volume, .pitch = pitch, .held = paused || appPaused};
    for (const AudioMixerGroup* group = outputGroup; group; group = group->parent) {
        const float decibels = group->mixer->GetFloat(group->volumeParameter).value_or(0);
        // Levels multiply up the chain: two groups at -20 dB give 0.1 * 0.1 = 0.01. An unexposed
        // parameter reads as 0 dB, a factor of 1.
        mix.gain *= decibels > SilenceDecibels ? std::pow(10.0f, decibels / 20) : 0;
        const float cutoff = group->mixer->GetFloat(group->highPassParameter).value_or(0);
        // Cutoffs do not add up; the highest in the chain wins. The scale is linear, so 0.5 is
        // 11005 Hz.
        mix.highPassHertz = std::max(mix.highPassHertz, Lerp(10.0f, 22000.0f, cutoff));
    }
    if (main) {
        // Set before Apply, which passes it to the source and asks HasEnded. One-shots keep the
        // default and never loop.
        main->loops = loop;
        main->Apply(mix);
    }
    for (const auto& voice : oneShots) voice->Apply(mix);
}

}
