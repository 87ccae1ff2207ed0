/*
 * Plays the sounds of the table as one-shots and turns mutes and channel switches into mixer
 * levels. Creation registers the controller and indexes the table into soundEffectDict, which the
 * play calls need before they can resolve an id. A request then goes from id to row, through the
 * chance roll and the replay gap, to the clip and the source for the row's type. Muting does not
 * stop a source, so what plays goes on unheard.
 */
#include "Sound/AudioController.h"

#include "Sound/AudioLocator.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "core/SaveController.h"
#include "engine/audio/AudioSource.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using SoundType = SoundEffect::SoundType;

// SaveValues and LoadValues must share this key, and a changed key leaves settings stored under
// the old one unread.
constexpr const char* StoreKey = "SoundSettings";

}

// The initial volume is looked up in soundEffectGroups itself, so it does not depend on the
// dictionary that is filled after it.
void AudioController::OnCreate() {
    AudioLocator::Provide(this);
    SetInitialMusicVolume(musicMainAudioSource, SoundType::MainMusic);
    FillSoundEffectDict();
    Listen(UI::UIController::OnGameScreenChanged, &AudioController::HandleOnGameScreenChanged);
}

void AudioController::OnStart() {
    LoadValues();
    if (doPreCacheAudioClips) PreCacheAudioClips();
}

// A pause holds only the sources that are playing.
void AudioController::OnApplicationPause(bool paused) {
    // Until the save has said whether the player muted, nothing may start to play; the theme starts after the load.
    const auto* save = SaveController::Instance;
    // Where there is no save controller at all, there is nothing to wait for.
    const bool mayStart = !save || save->SavegameLoaded();
    for (AudioSource* source : {musicMainAudioSource, soundEffectAudioSource, uiEffectAudioSource}) {
        if (!source) continue;
        if (paused) {
            if (source->IsPlaying()) source->Pause();
        } else {
            source->UnPause();
            // UnPause resumes a source that was held. One that is still silent after it, such as a
            // theme that has not begun yet, is started here.
            if (!source->IsPlaying() && mayStart) source->Play();
        }
    }
}

// Both calls pass userInput as false, so the return to the main screen cannot lift a mute that the
// player chose.
void AudioController::HandleOnGameScreenChanged(UI::GameScreen gameScreen) {
    if (gameScreen == UI::GameScreen::Loading) SetMuteState(true, false);
    if (gameScreen == UI::GameScreen::MainScreen) SetMuteState(false, false);
}

// Without a source, a clip or a matching row the volume stays as it was. A scale of 1.4 in the
// table is cut to 1.
void AudioController::SetInitialMusicVolume(AudioSource* source, SoundType soundType) {
    if (!source || !source->clip) return;
    if (const SoundEffect* row = GetSoundEffectFromClipAndGroupInfo("Music", soundType, *source->clip)) {
        source->volume = Clamp01(row->VolumeScale);
    }
}

const SoundEffect* AudioController::GetSoundEffectFromClipAndGroupInfo(const std::string& groupName,
                                                                       SoundType soundType,
                                                                       const AudioClip& clip) const {
    // Only the last part of the clip's path is compared, so a clip at "a/b/theme" matches a row
    // whose path ends in "theme", whatever its folder.
    const std::string clipName = Split(clip.Path(), '/').back();
    for (const SoundEffectGroup& group : soundEffectGroups) {
        if (group.GroupName != groupName) continue;
        for (const SoundEffect& row : group.Sounds) {
            // The pointer leads into soundEffectGroups and holds only until that table is changed.
            if (row.Type == soundType && row.Path.ends_with(clipName)) return &row;
        }
    }
    return nullptr;
}

void AudioController::FillSoundEffectDict() {
    for (const SoundEffectGroup& group : soundEffectGroups) {
        for (const SoundEffect& row : group.Sounds) {
            // The dictionary keeps a copy of the row. Later edits to soundEffectGroups do not
            // reach it, and LastPlayTime is written to the copy. For a repeated id, emplace leaves
            // the first row in place and the later one is only logged.
            const auto [kept, added] = soundEffectDict.emplace(static_cast<SoundId>(row.UniqueSoundId), row);
            if (added) continue;
            DebugController::LogWarning(
                fmt::format("Unable to add duplicated Key to SoundEffectDict!\nExisting:\n{}\nToAdd:\n{}",
                            kept->second.GetDetails(), row.GetDetails()));
        }
    }
}

// The pointer is to a map entry, which does not move when others are added, so a blend can hold it
// over many frames.
SoundEffect* AudioController::GetSoundEffectFromDict(SoundId soundId) {
    if (const auto found = soundEffectDict.find(soundId); found != soundEffectDict.end()) return &found->second;
    DebugController::LogWarning(
        fmt::format("SoundEffectDict does not contain the requested SoundId '{}'!", NameOf(soundId)));
    return nullptr;
}

SoundEffect* AudioController::FindRowToPlay(SoundId soundId) {
    SoundEffect* row = GetSoundEffectFromDict(soundId);
    if (!row) {
        DebugController::LogWarning(fmt::format("Unable to play sound with SoundId '{}', not found!", NameOf(soundId)));
    }
    return row;
}

AudioSource* AudioController::GetAudioSource(SoundType soundType) const {
    switch (soundType) {
        case SoundType::Effect: return soundEffectAudioSource;
        case SoundType::Ui: return uiEffectAudioSource;
        case SoundType::MainMusic: return musicMainAudioSource;
        case SoundType::Voices: return voicesAudioSource;
    }
    // Reached only by a value outside the enum. A source that was not assigned gives null as well,
    // so callers must check.
    return nullptr;
}

void AudioController::PlaySound(SoundId soundId, float overrideVolumeScale) {
    SoundEffect* row = FindRowToPlay(soundId);
    // A probability of 1 or more skips the roll. A lost roll ends here and leaves the row's last
    // play time alone.
    if (row && (row->PlayProbability >= 1 || Helpers::RollTwoFaceDiceWithChance(row->PlayProbability))) {
        PlaySoundEffect(*row, overrideVolumeScale);
    }
}

void AudioController::PlaySoundEffect(SoundEffect& soundEffect, float overrideVolumeScale) {
    // Checked before the clip is fetched, so a repeat within the gap costs no load.
    if (!soundEffect.MinReplayTimePassed(minTimeBetweenIdenticalSounds)) return;
    const auto clip = GetAudioClip(static_cast<SoundId>(soundEffect.UniqueSoundId));
    if (!clip) {
        WarnOfMissingClip(soundEffect);
        return;
    }
    AudioSource* source = GetAudioSource(soundEffect.Type);
    if (!source) return;

    // The default override of -1 falls back to the table, where a scale of -0.4 counts as 0.4. An
    // override of 0.5 is used as it is.
    const float volume = overrideVolumeScale > OwnVolume ? overrideVolumeScale : std::abs(soundEffect.VolumeScale);
    source->PlayOneShot(clip, volume > 0 ? volume : 1);
    // Stamped only after a real play, so a missing clip or source does not start the replay gap.
    soundEffect.LastPlayTime = Clock::Elapsed();
}

void AudioController::WarnOfMissingClip(const SoundEffect& soundEffect) {
    DebugController::LogWarning(fmt::format("Unable to play sound at path '{}', file not found!", soundEffect.Path));
}

void AudioController::PlayDelayedSound(SoundId soundId, float delay, float overrideVolumeScale) {
    StartRoutine(DelayedSoundPlay(soundId, delay, overrideVolumeScale));
}

Routine AudioController::DelayedSoundPlay(SoundId soundId, float delay, float overrideVolumeScale) {
    // The id is resolved after the wait, so the chance, the replay gap and the clip are judged at
    // the time of playing and not of the request.
    co_await Wait(delay);
    PlaySound(soundId, overrideVolumeScale);
}

void AudioController::SetMuteState(bool mute, bool userInput) {
    // Stored before the check below, so that a player's own unmute clears the flag and passes.
    if (userInput) GameState::SetSoundMutedByUser(mute);
    // If the player mutes and the loading screen then mutes too, the main screen's unmute returns
    // here, with isMuted still true and the master still at -80.
    if (!mute && *GameState::IsSoundMutedByUser) return;
    isMuted = mute;
    mainMixer.SetFloat("VolumeMaster", mute ? OffVolume : MasterOnVolume);
}

void AudioController::SetMusicEnabled(bool value) {
    musicEnabledState = value;
    mainMixer.SetFloat("VolumeMusic", value ? MusicOnVolume : OffVolume);
    // Switching on rewinds the theme, which has played on unheard. LoadValues comes through here
    // as well.
    if (value && musicMainAudioSource) musicMainAudioSource->SetTime(0);
}

void AudioController::SetEffectsEnabled(bool value) {
    effectsEnabledState = value;
    mainMixer.SetFloat("VolumeEffects", value ? EffectsOnVolume : OffVolume);
}

void AudioController::SetUiEffectsEnabled(bool value) {
    uiEffectsEnabledState = value;
    mainMixer.SetFloat("VolumeUi", value ? UiOnVolume : OffVolume);
}

// SaveValues leaves this switch out, so it is on again in a new controller.
void AudioController::SetVoicesEnabled(bool value) {
    voicesEnabledState = value;
    mainMixer.SetFloat("VolumeVoices", value ? VoicesOnVolume : OffVolume);
}

void AudioController::SaveValues() {
    Store::SetJson(StoreKey, Json::Object({{"PlayMusic", musicEnabledState},
                                           {"PlayEffects", effectsEnabledState},
                                           {"PlayUiEffects", uiEffectsEnabledState}}));
}

void AudioController::LoadValues() {
    const Json settings = Store::GetJson(StoreKey);
    // With nothing stored, the switches and the mixer keep their present values. Stored ones go
    // through the setters, so that flag and level change together.
    if (!settings.Exists()) return;
    SetMusicEnabled(settings.Flag("PlayMusic", true));
    SetEffectsEnabled(settings.Flag("PlayEffects", true));
    SetUiEffectsEnabled(settings.Flag("PlayUiEffects", true));
}

}
