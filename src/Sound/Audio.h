#pragma once

#include <memory>
#include <vector>

#include "Sound/SoundEffect.h"
#include "Sound/SoundIds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Tallowfen {

// The sound service. No call fails loudly: what cannot be played is logged and stays silent.
class Audio : public Component {
public:
    enum class PlayMode { PlayRandom, PlayAll };
    enum class GameMusic { MainTheme, BattleTheme };

    // As a volume override: the one that the sound table gives.
    static constexpr float OwnVolume = -1;

    virtual void PlaySound(SoundId soundId, float overrideVolumeScale = OwnVolume) = 0;
    virtual void PlayDelayedSound(SoundId soundId, float delay, float overrideVolumeScale = OwnVolume) = 0;
    // Null when there is none.
    virtual std::shared_ptr<AudioClip> GetAudioClip(SoundId soundId) = 0;
    // Only the player's own unmute lifts the player's mute.
    virtual void SetMuteState(bool mute, bool userInput) = 0;

    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool value) = 0;
    virtual bool EffectsEnabled() const = 0;
    virtual void SetEffectsEnabled(bool value) = 0;
    virtual bool UiEffectsEnabled() const = 0;
    virtual void SetUiEffectsEnabled(bool value) = 0;
    // The three channel switches above.
    virtual void SaveValues() = 0;
    virtual void LoadValues() = 0;

    virtual void SetGameMusic(GameMusic musicType) = 0;
    virtual void SwitchMusicClipAndPlay(SoundId soundId, GameMusic battleTheme) = 0;
    // A negative speed selects the usual one.
    virtual void SmoothlySwitchMusicAudioClipOnSource(SoundId soundId, float overrideBlendSpeed) = 0;
    virtual void SetMusicHighPassFreq(float herz) = 0;

    virtual std::vector<SoundEffectGroup>* GetSoundEffectGroupList() = 0;
    virtual AudioMixer* GetAudioMixer() = 0;
    virtual const AudioMixerGroup* GetMusicAudioGroup() const = 0;
    virtual const AudioMixerGroup* GetEffectAudioGroup() const = 0;
    virtual const AudioMixerGroup* GetUiAudioGroup() const = 0;
};

}
