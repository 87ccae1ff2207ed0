/*
 * Changes the music in two ways. SetGameMusic cross-fades the mixer levels of the main and battle
 * layers, while the clip switches put another clip on a source, either at once or by way of a
 * temporary second source. Both kinds of fade run as routines on Blend, which advances once a
 * frame.
 */
#include "Sound/AudioController.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "engine/audio/AudioSource.h"

namespace Tallowfen {
namespace {

// The layers have levels of their own, apart from "VolumeMusic", so a blend does not undo the
// player's music switch.
constexpr const char* MainLayer = "VolumeMainMusic";
constexpr const char* BattleLayer = "VolumeBattleMusic";

// A second source that goes on with what the first is playing.
AudioSource& TakeOver(const AudioSource& original, Node& parent) {
    // The copy gets its own child node, so that the whole node can be destroyed once it has faded.
    auto& copy = parent.AddChild("SwitchAudioClipTempSource").Add<AudioSource>();
    copy.clip = original.clip;
    copy.loop = original.loop;
    copy.volume = original.volume;
    copy.pitch = original.pitch;
    copy.outputGroup = original.outputGroup;
    // Set before Play, so that the copy goes on from where the original is.
    copy.SetTime(original.Time());
    copy.Play();
    return copy;
}

void Restart(AudioSource& source, std::shared_ptr<AudioClip> clip) {
    source.Stop();
    source.clip = std::move(clip);
    source.SetTime(0);
    source.Play();
}

}

void AudioController::SetGameMusic(GameMusic musicType) {
    if (musicType == currentMusic) return;
    // Two blends at once would write the same two levels in turn.
    musicBlend.Stop();
    musicBlend = StartRoutine(BlendMusicVolume(musicType));
}

Routine AudioController::BlendMusicVolume(GameMusic musicToEnable) {
    // Set before the blend and not after it, so that a repeated request for the same music does
    // not restart the fade.
    currentMusic = musicToEnable;
    const bool toMain = musicToEnable == GameMusic::MainTheme;
    if (toMain && musicMainAudioSource) musicMainAudioSource->SetTime(0);

    const char* rising = toMain ? MainLayer : BattleLayer;
    const char* falling = toMain ? BattleLayer : MainLayer;
    // Starting from the present levels lets a blend that is cut short turn round without a jump. A
    // level that the mixer cannot give counts as -80.
    const float risingFrom = mainMixer.GetFloat(rising).value_or(OffVolume);
    const float fallingFrom = mainMixer.GetFloat(falling).value_or(OffVolume);
    // The captured locals live in this routine's frame, which lasts while it waits for Blend.
    co_await Blend(blendSpeed, [&](float fadedIn, float fadedOut) {
        mainMixer.SetFloat(rising, Lerp(risingFrom, toMain ? MusicOnVolume : BattleOnVolume, fadedIn));
        mainMixer.SetFloat(falling, Lerp(fallingFrom, OffVolume, fadedOut));
    });
}

Routine AudioController::Blend(float speed, std::function<void(float fadedIn, float fadedOut)> apply) const {
    float fadedIn = 0, fadedOut = 0;
    // Runs until the slower side is done. At the default speed of 0.3 the rise gains 0.6 a second
    // and takes about 1.7 seconds, while the fall gains 0.27 and takes about 3.7.
    while (fadedIn < 1 || fadedOut < 1) {
        fadedIn += Clock::DeltaTime() * speed * inSpeedModifier;
        fadedOut += Clock::DeltaTime() * speed * offSpeedModifier;
        // The faster side runs past 1 while the other catches up, and the clamp holds it at its
        // target. The last pass applies 1 to both.
        apply(Clamp01(fadedIn), Clamp01(fadedOut));
        co_await NextFrame();
    }
}

void AudioController::SwitchMusicClipAndPlay(SoundId soundId, GameMusic /*battleTheme*/) {
    const SoundEffect* row = FindRowToPlay(soundId);
    if (!row || !musicMainAudioSource) return;
    const auto clip = LoadAudioClipFromResources(*row);
    if (!clip) {
        DebugController::LogWarning(fmt::format("Unable to play sound with id {}, clip at path '{}' not found!",
                                                row->UniqueSoundId, row->Path));
        return;
    }
    // A request for the clip that is already playing must not send it back to its start.
    if (musicMainAudioSource->clip == clip && musicMainAudioSource->IsPlaying()) return;
    musicMainAudioSource->volume = row->VolumeScale;
    Restart(*musicMainAudioSource, clip);
}

void AudioController::SmoothlySwitchMusicAudioClipOnSource(SoundId soundId, float overrideBlendSpeed) {
    const SoundEffect* row = GetSoundEffectFromDict(soundId);
    if (!row) {
        return DebugController::LogWarning(
            fmt::format("Unable to switch to clip '{}', SoundEffect is unknown!", NameOf(soundId)));
    }
    AudioSource* source = GetAudioSource(row->Type);
    if (!source) {
        return DebugController::LogWarning(fmt::format(
            "Unable to switch to clip '{}', no AudioSource of type '{}' found!", NameOf(soundId), NameOf(row->Type)));
    }
    const auto clip = LoadAudioClipFromResources(*row);
    if (!clip) {
        return DebugController::LogWarning(fmt::format(
            "Unable to switch to clip '{}', no AudioClip could be loaded at path '{}'!", NameOf(soundId), row->Path));
    }

    // A silent source has nothing to fade out, so the new clip starts directly.
    if (!source->IsPlaying()) return Restart(*source, clip);
    if (source->clip == clip) return;

    // The copy must be made before the source loses its clip, volume and time. It carries the old
    // sound on at its old pitch.
    AudioSource& fading = TakeOver(*source, GetNode());
    // The blend reads its starting level from the source, so this makes the new clip rise from
    // silence.
    source->volume = 0;
    source->pitch = 1;
    Restart(*source, clip);
    // The row points into soundEffectDict and not to a local, so it outlives this call.
    StartRoutine(BlendAudioSourcesInOut(&fading, source, true, row, overrideBlendSpeed));
}

Routine AudioController::BlendAudioSourcesInOut(AudioSource* fadeOut, AudioSource* fadeIn, bool destroyFadedOut,
                                                const SoundEffect* soundEffect, float speed) {
    // Read once, since fading from the current volume each frame would compound the steps.
    const float inFrom = fadeIn->volume, outFrom = fadeOut->volume;
    // At a speed of 0 the blend would never end.
    co_await Blend(speed > 0 ? speed : blendSpeed, [&](float fadedIn, float fadedOut) {
        fadeIn->volume = Lerp(inFrom, soundEffect->VolumeScale, fadedIn);
        fadeOut->volume = Lerp(outFrom, 0.0f, fadedOut);
    });
    // Only after the blend, which writes to this source in each frame.
    if (destroyFadedOut) fadeOut->GetNode().Destroy();
}

// The mixer is given not the hertz but what FXLinear makes of them with the ranges 10 to 22000 and
// 0 to 1.
void AudioController::SetMusicHighPassFreq(float herz) {
    mainMixer.SetFloat("MusicHighPassFreq", Helpers::FXLinear(herz, 10, 22000, 0, 1, false));
}

}
