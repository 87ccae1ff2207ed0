#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Sound/Audio.h"
#include "engine/Engine.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

// The game's sound service. Sounds are one-shots on four long-lived sources, and all muting is done in the mixer.
// A row of the table does not play twice within a short gap, which turns a burst of coins into one chink.
class AudioController : public Audio {
public:
    // In decibels.
    static constexpr float OffVolume = -80, MasterOnVolume = 0, MusicOnVolume = -10, BattleOnVolume = 0,
                           EffectsOnVolume = -10, UiOnVolume = -3, VoicesOnVolume = -10;

    struct CachedAudioClip {
        SoundId Id;
        // When it was last asked for.
        double LastPlaytime;
        std::shared_ptr<AudioClip> Clip;
    };

    // A row of the table, with the id that it had when it was found.
    struct SoundPos {
        int GroupIndex;
        int IndexInGroup;
        std::uint32_t SoundId;

        bool operator==(const SoundPos&) const = default;
    };
    // One list for each id that several rows share.
    using Duplicates = std::vector<std::vector<SoundPos>>;

    AudioMixer mainMixer;
    AudioSource *musicMainAudioSource{}, *soundEffectAudioSource{}, *uiEffectAudioSource{}, *voicesAudioSource{};
    const AudioMixerGroup *musicAudioGroup{}, *effectAudioGroup{}, *uiAudioGroup{}, *voicesAudioGroup{};
    // Indexed once, at creation; the first row of an id wins.
    std::vector<SoundEffectGroup> soundEffectGroups;
    float minTimeBetweenIdenticalSounds = 0.1f;

    bool useAudioClipCache = false;
    bool doPreCacheAudioClips = false;
    int cacheSize = 30;
    bool debugOutput = false;

    // A blend's progress in a second, and the factors on it for what fades in and what fades out.
    float blendSpeed = 0.3f, inSpeedModifier = 2, offSpeedModifier = 0.9f;

    void PlaySound(SoundId soundId, float overrideVolumeScale = OwnVolume) override;
    void PlayDelayedSound(SoundId soundId, float delay, float overrideVolumeScale = OwnVolume) override;
    float MinTimeBetweenIdenticalSounds() const { return minTimeBetweenIdenticalSounds; }
    void SetMuteState(bool mute, bool userInput) override;
    bool IsMuted() const { return isMuted; }

    bool MusicEnabled() const override { return musicEnabledState; }
    void SetMusicEnabled(bool value) override;
    bool EffectsEnabled() const override { return effectsEnabledState; }
    void SetEffectsEnabled(bool value) override;
    bool UiEffectsEnabled() const override { return uiEffectsEnabledState; }
    void SetUiEffectsEnabled(bool value) override;
    bool VoicesEnabled() const { return voicesEnabledState; }
    void SetVoicesEnabled(bool value);
    void SaveValues() override;
    void LoadValues() override;

    std::vector<SoundEffectGroup>* GetSoundEffectGroupList() override { return &soundEffectGroups; }
    AudioMixer* GetAudioMixer() override { return &mainMixer; }
    const AudioMixerGroup* GetMusicAudioGroup() const override { return musicAudioGroup; }
    const AudioMixerGroup* GetEffectAudioGroup() const override { return effectAudioGroup; }
    const AudioMixerGroup* GetUiAudioGroup() const override { return uiAudioGroup; }
    const AudioMixerGroup* GetVoicesAudioGroup() const { return voicesAudioGroup; }

    // In AudioControllerClips.cpp. A full cache drops the clip that was asked for longest ago.
    std::shared_ptr<AudioClip> GetAudioClip(SoundId soundId) override { return LoadAudioClip(soundId); }
    void ClearWholeAudioClipCache();

    // In AudioControllerMusic.cpp.
    void SetGameMusic(GameMusic musicType) override;
    void SwitchMusicClipAndPlay(SoundId soundId, GameMusic battleTheme) override;
    void SmoothlySwitchMusicAudioClipOnSource(SoundId soundId, float overrideBlendSpeed) override;
    void SetMusicHighPassFreq(float herz) override;

    // In AudioControllerIds.cpp, for whoever edits the table. They need nothing but the table.
    std::uint32_t GetMaxUsedSoundId() const;
    std::uint32_t GetNextSoundId() const { return GetMaxUsedSoundId() + 1; }
    // Gives a new id to every row that has none, or has that of an earlier row. Whether there was such a row.
    bool ValideUniqueSoundIds();
    static Duplicates GetIdDuplicates(const std::vector<SoundEffectGroup>& listOfSoundEffectGroups);
    static void AddDuplicate(Duplicates& duplicates, std::uint32_t soundId, int groupIndex, int indexInGroup);
    static std::vector<SoundPos>& GetOrCreateListForDuplicatesBySoundId(Duplicates& duplicates, std::uint32_t soundId);
    void FixDuplicatedSoundIds(const Duplicates& duplicateGroups);
    static std::string PrintList(const std::vector<SoundPos>& list);
    std::string PrintNewIdDetails(const std::vector<SoundPos>& list) const;
    // Logs how a faulty table is mended. That table replaces this controller's own, so use a spare one.
    void TestIdValidation();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void HandleOnGameScreenChanged(UI::GameScreen gameScreen);

    void SetInitialMusicVolume(AudioSource* source, SoundEffect::SoundType soundType);
    const SoundEffect* GetSoundEffectFromClipAndGroupInfo(const std::string& groupName,
                                                          SoundEffect::SoundType soundType,
                                                          const AudioClip& clip) const;
    void FillSoundEffectDict();
    // Both warn before they give null.
    SoundEffect* GetSoundEffectFromDict(SoundId soundId);
    SoundEffect* FindRowToPlay(SoundId soundId);
    AudioSource* GetAudioSource(SoundEffect::SoundType soundType) const;
    void PlaySoundEffect(SoundEffect& soundEffect, float overrideVolumeScale);
    Routine DelayedSoundPlay(SoundId soundId, float delay, float overrideVolumeScale);
    static void WarnOfMissingClip(const SoundEffect& soundEffect);

    std::shared_ptr<AudioClip> LoadAudioClip(SoundId soundId);
    // Past the cache; null when the row's path holds no sound.
    static std::shared_ptr<AudioClip> LoadAudioClipFromResources(const SoundEffect& soundEffect);
    SoundId GetLongestNotPlayedSoundId() const;
    void AddAudioClipToCache(SoundId soundId, std::shared_ptr<AudioClip> clip);
    void RemoveAudioClipFromCache(SoundId soundId);
    void PreCacheAudioClips();

    Routine BlendMusicVolume(GameMusic musicToEnable);
    Routine BlendAudioSourcesInOut(AudioSource* fadeOut, AudioSource* fadeIn, bool destroyFadedOut,
                                   const SoundEffect* soundEffect, float speed);
    Routine Blend(float speed, std::function<void(float fadedIn, float fadedOut)> apply) const;

    std::map<SoundId, SoundEffect> soundEffectDict;
    std::map<SoundId, CachedAudioClip> audioClipCache;
    bool isMuted = false;
    bool musicEnabledState = true, effectsEnabledState = true, uiEffectsEnabledState = true, voicesEnabledState = true;
    GameMusic currentMusic = GameMusic::MainTheme;
    RoutineHandle musicBlend;
};

}
