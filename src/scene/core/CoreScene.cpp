/*
 * Adds the core services and sets up the sound. The audio controller gets the sound table, a tree
 * of mixer groups with their starting levels, and sources that play into those groups. The main
 * theme has a source of its own, which is started by an event and not by the setup.
 */
#include "Sound/AudioController.h"
#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/GameController.h"
#include "core/GameState.h"
#include "core/SaveController.h"
#include "core/TimeController.h"
#include "core/UserConfigController.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/audio/AudioSource.h"
#include "scene/GameScene.h"
#include "scene/core/SoundTable.h"

namespace scene {
namespace {

using namespace Tallowfen;

// Starts its source once the save has told whether the player wants any sound.
class PlayWhenLoaded : public Component {
    void OnEnable() override {
        ListenWhileEnabled(SaveController::OnSaveGameLoaded, &PlayWhenLoaded::HandleOnSaveGameLoaded);
    }
    // Needs an AudioSource on its own node. AddSound gives that source its clip before the tree is
    // activated.
    void HandleOnSaveGameLoaded() { GetNode().Get<AudioSource>()->Play(); }
};

void AddSound(Node& node) {
    auto& audio = node.Add<AudioController>();
    audio.soundEffectGroups = SoundTable();
    audio.useAudioClipCache = true;
    audio.doPreCacheAudioClips = true;

    // Adds a group and sets its level through the parameter named after it, so "Music" is driven
    // by "VolumeMusic". The returned pointers are kept by child groups and sources while more
    // groups are added, so the mixer must not move its groups in memory.
    const auto addGroup = [&](const std::string& name, const AudioMixerGroup* parent, float decibels,
                              const std::string& highPassParameter = {}) {
        const auto& group = audio.mainMixer.AddGroup({name, parent, "Volume" + name, highPassParameter});
        audio.mainMixer.SetFloat(group.volumeParameter, decibels);
        return &group;
    };
    const auto* master = addGroup("Master", nullptr, AudioController::MasterOnVolume);
    audio.musicAudioGroup = addGroup("Music", master, AudioController::MusicOnVolume, "MusicHighPassFreq");
    audio.effectAudioGroup = addGroup("Effects", master, AudioController::EffectsOnVolume);
    audio.uiAudioGroup = addGroup("Ui", master, AudioController::UiOnVolume);
    audio.voicesAudioGroup = addGroup("Voices", master, AudioController::VoicesOnVolume);
    const auto* mainMusic = addGroup("MainMusic", audio.musicAudioGroup, 0);
    // Lies beside MainMusic under the same parent but starts at the off level. MainMusic's 0
    // decibels leave the parent's level unchanged.
    addGroup("BattleMusic", audio.musicAudioGroup, AudioController::OffVolume);

    const auto addSource = [&](const AudioMixerGroup* group) {
        auto& source = node.AddChild(group->name).Add<AudioSource>();
        source.outputGroup = group;
        return &source;
    };
    audio.soundEffectAudioSource = addSource(audio.effectAudioGroup);
    audio.uiEffectAudioSource = addSource(audio.uiAudioGroup);
    audio.voicesAudioSource = addSource(audio.voicesAudioGroup);
    audio.musicMainAudioSource = addSource(mainMusic);
    audio.musicMainAudioSource->clip = AudioClip::Load("Music/MainTheme");
    audio.musicMainAudioSource->loop = true;
    audio.musicMainAudioSource->GetNode().Add<PlayWhenLoaded>();
}

}

void AddCore(GameScene& game) {
    // Services are created in this order, so one that another needs at its creation has to stand
    // above it.
    game.services.Add<Balancing>();
    game.services.Add<GameController>();
    game.services.Add<TimeController>();
    game.services.Add<GameState>();
    game.services.Add<SaveController>();
    game.services.Add<ServerCommunicationController>();
    game.services.Add<UserConfigController>();
    game.services.Add<AppStartController>();
    AddSound(game.services.AddChild("Sound"));
}

}
