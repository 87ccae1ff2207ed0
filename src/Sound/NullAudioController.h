/*
 * Implements the Audio interface with calls that have no effect, apart from three switches kept in
 * memory. A value given to a setter is read back by its getter while the object lives, but saving
 * and loading do nothing, so the choice is lost with the object.
 */
#pragma once

#include "Sound/Audio.h"

namespace Tallowfen {

// A sound service that stays silent, so that no caller has to ask whether there is one.
class NullAudioController : public Audio {
public:
    void PlaySound(SoundId, float) override {}
    void PlayDelayedSound(SoundId, float, float) override {}
    // Null, not an empty clip: code that uses the clip itself must check it first.
    std::shared_ptr<AudioClip> GetAudioClip(SoundId) override { return nullptr; }
    void SetMuteState(bool, bool) override {}

    bool MusicEnabled() const override { return musicEnabled; }
    void SetMusicEnabled(bool value) override { musicEnabled = value; }
    bool EffectsEnabled() const override { return effectsEnabled; }
    void SetEffectsEnabled(bool value) override { effectsEnabled = value; }
    bool UiEffectsEnabled() const override { return uiEffectsEnabled; }
    void SetUiEffectsEnabled(bool value) override { uiEffectsEnabled = value; }
    void SaveValues() override {}
    void LoadValues() override {}

    void SetGameMusic(GameMusic) override {}
    void SwitchMusicClipAndPlay(SoundId, GameMusic) override {}
    void SmoothlySwitchMusicAudioClipOnSource(SoundId, float) override {}
    void SetMusicHighPassFreq(float) override {}

    // These lookups give null as well, so whoever goes through the groups or the mixer needs a
    // check.
    std::vector<SoundEffectGroup>* GetSoundEffectGroupList() override { return nullptr; }
    AudioMixer* GetAudioMixer() override { return nullptr; }
    const AudioMixerGroup* GetMusicAudioGroup() const override { return nullptr; }
    const AudioMixerGroup* GetEffectAudioGroup() const override { return nullptr; }
    const AudioMixerGroup* GetUiAudioGroup() const override { return nullptr; }

private:
    // All three read as off until a setter is called.
    bool musicEnabled = false, effectsEnabled = false, uiEffectsEnabled = false;
};

}
