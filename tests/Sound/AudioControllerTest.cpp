/*
 * Checks the audio service by what the speaker would play: the output goes to a loopback, Hear
 * renders it, and the tests compare its peak with two thresholds. Where loudness says too little
 * they read mixer levels, cached clips or audio sources instead. The theme plays from the start,
 * so tests of single sounds turn the music off first.
 */
#include "Sound/AudioController.h"

#include "Sound/AudioLocator.h"
#include "Sound/PlaySoundOnAnimatorState.h"
#include "Sound/PlaySoundOnEnable.h"
#include "core/SaveController.h"
#include "engine/audio/AudioSource.h"
#include "support/GameTest.h"
#include "ui/UIController.h"

using namespace Tallowfen;

namespace {

class Sound : public GameTest {
protected:
    static constexpr float Audible = 0.02f, Silent = 0.001f;

    void SetUp() override {
        options.audio = AudioOutput::Kind::Loopback;
        StartPastTutorial();
    }

    // The cast to a reference throws if the locator holds any other implementation, so a test
    // fails at once instead of measuring nothing.
    static AudioController& Service() { return dynamic_cast<AudioController&>(*AudioLocator::GetAudio()); }
    static float Level(const char* parameter) { return Service().mainMixer.GetFloat(parameter).value(); }

    // The peak of what the speaker plays next. A change of level takes a moment to glide.
    float Hear(double seconds = 0.5) {
        Wait(0.05);
        float peak = 0;
        for (const float sample : AudioOutput::Render(seconds)) peak = std::max(peak, std::abs(sample));
        // Lets the game catch up with the audio just rendered, so delays and fades run on between
        // two calls.
        Wait(seconds);
        return peak;
    }
    float HearOnceSettled() {
        Hear(0.1);
        return Hear();
    }
    void TurnMusicOff() {
        Service().SetMusicEnabled(false);
        Hear(3);
        ASSERT_LT(Hear(), Silent);
    }
};

TEST_F(Sound, TheThemePlaysUnlessMutedOrInTheBackground) {
    EXPECT_GT(Hear(), Audible);
    Service().SetMuteState(true, false);
    // An effect is started as well, so the mute has to cover more than the music.
    Service().PlaySound(SoundId::PayGold);
    EXPECT_LT(HearOnceSettled(), Silent);
    Service().SetMuteState(false, false);
    EXPECT_GT(HearOnceSettled(), Audible);

    game->Pause();
    EXPECT_LT(HearOnceSettled(), Silent);
    game->Resume();
    Hear(40);
    EXPECT_GT(Hear(), Audible);
}

TEST_F(Sound, OnlyThePlayerLiftsThePlayersMute) {
    Service().SetMuteState(true, true);
    // The second argument tells the player's own mute from the game's, so this unmuting leaves the
    // first one in force.
    Service().SetMuteState(false, false);
    EXPECT_LT(HearOnceSettled(), Silent);
    Restart();
    EXPECT_LT(HearOnceSettled(), Silent);
    Service().SetMuteState(false, true);
    EXPECT_GT(HearOnceSettled(), Audible);
}

TEST_F(Sound, AMutedPlayerHearsNothingWhileTheGameStarts) {
    Service().SetMuteState(true, true);
    game->Pause();
    Launch();
    // Without a network the start waits, which holds the game in the stretch before its save is
    // loaded.
    game->SetOnline(false);
    EXPECT_LT(Hear(2), Silent);
    // Away and back while the start still waits for a network.
    game->Pause();
    game->Resume();
    EXPECT_LT(Hear(2), Silent);
    game->SetOnline(true);
    WaitUntil([] { return SaveController::Instance->SavegameLoaded(); });
    EXPECT_LT(Hear(2), Silent);
}

TEST_F(Sound, EverySoundIsHeardAndSoIsAButton) {
    TurnMusicOff();
    for (const SoundId id : EnumValues<SoundId>()) {
        if (id == SoundId::MainTheme) continue;
        Service().PlaySound(id);
        // Rendering the whole clip and a little more keeps its tail out of the next id's
        // measurement.
        EXPECT_GT(Hear(Service().GetAudioClip(id)->Length() + 0.1), Audible) << NameOf(id);
    }
    // Neither playing id 5 nor opening a screen from code makes a sound; the tap below does.
    Service().PlaySound(SoundId{5});
    UI::UIController::Instance->OpenScreen(GameScreen::Exit);
    EXPECT_LT(Hear(), Silent);
    Tap("UIExit.ActionCancel");
    EXPECT_GT(Hear(), Audible);
}

TEST_F(Sound, ABurstPlaysOnceAndAnOverrideReplacesTheRowsVolume) {
    TurnMusicOff();
    const auto hear = [&](float volume, int times) {
        for (int i = 0; i < times; ++i) Service().PlaySound(SoundId::Button, volume);
        return Hear();
    };
    const float full = hear(1, 1);
    // Three plays at half volume come out at 0.5 of the full peak, where a sum would give 1.5. An
    // override of 0 plays at full volume, and OwnVolume takes the row's 0.35.
    EXPECT_NEAR(hear(0.5f, 3) / full, 0.5, 0.02);
    EXPECT_NEAR(hear(0, 1) / full, 1, 0.02);
    EXPECT_NEAR(hear(Audio::OwnVolume, 1) / full, 0.35, 0.02);
}

TEST_F(Sound, TriggersPlayOnTheirEventAndAfterTheirDelay) {
    TurnMusicOff();
    Node& node = Application::Root().Instantiate([](Node& root) {
        root.Add<PlaySoundOnEnable>().sounds = {{SoundId::Button, 1, Audio::OwnVolume}};
    });
    // The row's delay of one second runs out in the wait that ends this call, so the sound falls
    // into the next one.
    EXPECT_LT(Hear(1), Silent);
    EXPECT_GT(Hear(), Audible);

    auto& animator = node.Add<Animator>();
    PlaySoundOnAnimatorState onExit;
    onExit.sounds = {{SoundId::Button}};
    onExit.stateEvent = PlaySoundOnAnimatorState::StateEvent::OnStateExit;
    onExit.OnStateEnter(animator);
    EXPECT_LT(Hear(), Silent);
    onExit.OnStateExit(animator);
    EXPECT_GT(Hear(), Audible);
}

TEST_F(Sound, ChannelSwitchesAreStoredOnRequest) {
    Service().SetEffectsEnabled(false);
    Service().SaveValues();
    Restart();
    // -80 is the level of a channel that is switched off; the untouched UI channel keeps its -3.
    EXPECT_EQ(Level("VolumeEffects"), -80);
    EXPECT_EQ(Level("VolumeUi"), -3);
}

TEST_F(Sound, AFullCacheDropsTheClipAskedForLongestAgo) {
    Service().ClearWholeAudioClipCache();
    Service().cacheSize = 2;
    const auto askFor = [&](SoundId id) {
        Wait(0.1);
        // A weak pointer does not keep the clip alive, so it expires once the cache lets go.
        return std::weak_ptr(Service().GetAudioClip(id));
    };
    const auto first = askFor(SoundId::Rocks1), second = askFor(SoundId::Rocks2);
    // Asking again makes Rocks1 the more recent of the two, so Rocks3 pushes out Rocks2.
    askFor(SoundId::Rocks1);
    askFor(SoundId::Rocks3);
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(second.expired());
}

TEST_F(Sound, MusicBlendsBetweenLayersAndClips) {
    Service().SetGameMusic(Audio::GameMusic::BattleTheme);
    Wait(1);
    EXPECT_NEAR(Level("VolumeBattleMusic"), -32, 3);
    Service().SetGameMusic(Audio::GameMusic::MainTheme);
    Wait(4);
    EXPECT_EQ(Level("VolumeBattleMusic"), -80);
    EXPECT_EQ(Level("VolumeMainMusic"), -10);

    const AudioSource& music = *Service().musicMainAudioSource;
    Service().SwitchMusicClipAndPlay(SoundId::WheelSpinVar1, Audio::GameMusic::MainTheme);
    Service().SmoothlySwitchMusicAudioClipOnSource(SoundId::MainTheme, -1);
    Wait(2);
    EXPECT_EQ(music.clip->Path(), "Music/MainTheme");
    EXPECT_FLOAT_EQ(music.volume, 0.9f);
    // The temporary source exists while the clips are being exchanged: still there after two
    // seconds, gone after four.
    EXPECT_TRUE(Service().GetNode().Find("SwitchAudioClipTempSource"));
    Wait(2);
    EXPECT_FALSE(Service().GetNode().Find("SwitchAudioClipTempSource"));
}

TEST_F(Sound, TheHighPassThinsTheMusic) {
    const float plain = Hear(4);
    Service().SetMusicHighPassFreq(15000);
    EXPECT_LT(HearOnceSettled(), plain / 4);
}

}
