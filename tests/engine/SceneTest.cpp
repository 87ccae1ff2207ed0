/*
 * Checks how components, events, routines and delayed calls behave while their nodes are shown,
 * hidden, destroyed or paused. Probes write their callbacks to one journal owned by the fixture,
 * so a test can compare the order of calls across several nodes. Each scene test moves time itself
 * by running or stepping the runtime, then looks at the journal or at the probes' tick counts.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Runtime.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

struct Probe : Component {
    Journal& journal;
    std::function<void()> whenEnabled;
    int ticks = 0;

    explicit Probe(Journal& shared) : journal(shared) {}
    void Note(const std::string& what) { journal.push_back(GetNode().name + " " + what); }
    void Tick() { ++ticks; }

    void OnCreate() override { Note("created"); }
    void OnEnable() override {
        Note("enabled");
        if (whenEnabled) whenEnabled();
    }
    void OnStart() override { Note("started"); }
    void OnDisable() override { Note("disabled"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }

    Routine TickEvery(float seconds) {
        while (true) {
            co_await Wait(seconds);
            Tick();
        }
    }
    // A step that hides or destroys the owner still returns here, so "stepped" is noted. "went on"
    // needs a routine that outlives the pause after it.
    Routine Do(std::function<void()> step) {
        co_await NextFrame();
        step();
        Note("stepped");
        co_await NextFrame();
        Note("went on");
    }
    // "returned" needs Do to reach its end, so its absence shows that the outer routine ended
    // along with the nested one.
    Routine Around(std::function<void()> step) {
        co_await Do(step);
        Note("returned");
    }
};

struct Scene : testing::Test {
    Runtime runtime;
    Journal journal;

    // The node is hidden before the probe is added, so creating and enabling wait until a test
    // shows the node.
    Probe& Hidden(const char* name, Node& parent = Application::Root()) {
        Node& node = parent.AddChild(name);
        node.SetActive(false);
        return node.Add<Probe>(journal);
    }
    // Runs long enough for the probe to start, then clears the journal, which the other probes
    // share. Make a test's probes before the actions whose entries it checks.
    Probe& Running(const char* name) {
        auto& probe = Application::Root().AddChild(name).Add<Probe>(journal);
        runtime.Run(0.1);
        journal.clear();
        return probe;
    }
};

TEST(Events, HandlersMayUnsubscribeSubscribeAndRaiseAgain) {
    Event<void(int)> event;
    Journal heard;
    const auto note = [&](const char* who) {
        return [&heard, who](int n) { heard.push_back(who + std::to_string(n)); };
    };
    Subscription first, second, third, late;
    // The handler drops its own subscription while it runs, then still reads its captured text,
    // which is long enough to need the heap in the usual string libraries. Raise(1) enters here
    // first; the nested Raise(2) reaches third and late, then "a" is noted, and the outer raise
    // goes on to third. It skips second, dropped meanwhile, and late, which joined after it began.
    first = event.Subscribe([&, text = std::string(40, 'a')](int n) {
        first.reset();
        second.reset();
        late = event.Subscribe(note("late"));
        event.Raise(n + 1);
        heard.push_back(text.substr(0, 1));
    });
    second = event.Subscribe(note("second"));
    third = event.Subscribe(note("third"));

    event.Raise(1);
    EXPECT_THAT(heard, ElementsAre("third2", "late2", "a", "third1"));
}

TEST_F(Scene, ASubscriptionEndsWithItsOwner) {
    Event<void()> event;
    Probe& probe = Running("a");
    probe.Listen(event, &Probe::Tick);
    probe.ListenWhileEnabled(event, &Probe::Tick);
    // Hiding ends the ListenWhileEnabled subscription but not the Listen one, so the raise ticks
    // once, not twice. The latter ends with the node.
    probe.GetNode().SetActive(false);
    event.Raise();
    EXPECT_EQ(probe.ticks, 1);

    probe.GetNode().Destroy();
    runtime.Run(0.1);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(Scene, NodesShownTogetherAreAllCreatedBeforeAnyIsEnabled) {
    Node& parent = Hidden("a").GetNode();
    // b is active itself but stays hidden under its parent. c is never activated, so it leaves no
    // entry even once the parent shows.
    Hidden("b", parent).GetNode().SetActive(true);
    Hidden("c", parent);
    EXPECT_THAT(journal, IsEmpty());

    parent.SetActive(true);
    runtime.Run(0.1);
    // Restart disables and enables the nodes again, but neither creates nor starts them a second
    // time.
    parent.Restart();
    runtime.Run(0.1);
    EXPECT_THAT(journal, ElementsAre("a created", "b created", "a enabled", "b enabled", "a started", "b started",
                                     "a disabled", "b disabled", "a enabled", "b enabled"));
}

TEST_F(Scene, AScreenCanOpenAnotherWhileItIsBeingEnabled) {
    Probe &first = Hidden("first"), &second = Hidden("second");
    // The child is created along with first, but first hides itself before the child's turn to be
    // enabled. So the child is neither enabled nor disabled, and first never starts.
    Hidden("child", first.GetNode()).GetNode().SetActive(true);
    first.whenEnabled = [&] {
        first.GetNode().SetActive(false);
        second.GetNode().SetActive(true);
    };

    first.GetNode().SetActive(true);
    runtime.Run(0.1);
    EXPECT_THAT(journal, ElementsAre("first created", "child created", "first enabled", "first disabled",
                                     "second created", "second enabled", "second started"));
}

TEST_F(Scene, ARoutineThatHidesOrDestroysItsOwnerEndsAtItsNextPause) {
    Probe &hider = Running("hider"), &destroyer = Running("destroyer"), &plain = Running("plain");
    const auto hiding = hider.StartRoutine(hider.Around([&] { hider.GetNode().SetActive(false); }));
    destroyer.StartRoutine(destroyer.Around([&] { destroyer.GetNode().Destroy(); }));
    plain.StartRoutine(plain.Around([] {}));
    runtime.Run(1);

    EXPECT_FALSE(hiding.IsRunning());
    EXPECT_THAT(journal, ElementsAre("hider disabled", "hider stepped", "destroyer disabled", "destroyer stepped",
                                     "plain stepped", "plain went on", "plain returned"));
}

TEST_F(Scene, AnHourOfOneSecondTicksIsAnHour) {
    Probe &waiter = Running("waiter"), &repeater = Running("repeater");
    waiter.StartRoutine(waiter.TickEvery(1));
    repeater.InvokeRepeating(&Probe::Tick, 1, 1);
    // A step of 0.07 does not divide a second, so waits end partway through a step. If the excess
    // were dropped, each tick would take 15 steps or 1.05 seconds, about 3428 ticks in the hour.
    // The loop ends near 3600.03 seconds, after the last expected tick and well before another.
    for (double time = 0; time < 3600.01; time += 0.07) runtime.Step(0.07);
    EXPECT_EQ(waiter.ticks, 3600);
    EXPECT_EQ(repeater.ticks, 3600);
}

TEST_F(Scene, DelayedCallsGoOnWhileHiddenAndEndWhenCancelledOrDestroyed) {
    Probe &hidden = Running("hidden"), &cancelled = Running("cancelled"), &destroyed = Running("destroyed");
    for (Probe* probe : {&hidden, &cancelled, &destroyed}) probe->Invoke(&Probe::Tick, 1);
    // Due at the same moment as the cancelled Tick, but a different call, so CancelInvoke must
    // leave it alone.
    cancelled.Invoke([&] { cancelled.Note("other call"); }, 1);
    cancelled.CancelInvoke(&Probe::Tick);
    hidden.GetNode().SetActive(false);
    destroyed.GetNode().Destroy();

    runtime.Run(0.9);
    EXPECT_EQ(hidden.ticks, 0);
    runtime.Run(0.1);
    EXPECT_EQ(hidden.ticks, 1);
    EXPECT_EQ(cancelled.ticks, 0);
    EXPECT_EQ(journal.back(), "cancelled other call");
}

TEST_F(Scene, ACoverPausesTheGameOnceAndOnlyTheCoverGoesOn) {
    Probe& game = Running("game");
    Probe& cover = Running("cover");
    // The cover is still told of the pause, but its routines go on: three ticks in the first three
    // seconds, none in the background.
    cover.GetNode().runsWhileCovered = true;
    Application::SetCovered(true);
    runtime.Run(0.1);
    for (Probe* probe : {&game, &cover}) probe->StartRoutine(probe->TickEvery(1));
    runtime.Run(3);
    runtime.SetInBackground(true);
    runtime.Run(3);
    runtime.SetInBackground(false);
    EXPECT_EQ(game.ticks, 0);
    EXPECT_EQ(cover.ticks, 3);

    // The pause ends only now, as the cover outlasted the background; hence one "paused" and one
    // "resumed" each. Covered time does not count towards the game's wait, so it ticks once in
    // these 1.5 seconds.
    Application::SetCovered(false);
    runtime.Run(1.5);
    EXPECT_EQ(game.ticks, 1);
    EXPECT_THAT(journal, ElementsAre("game paused", "cover paused", "game resumed", "cover resumed"));
}

TEST_F(Scene, WorldPosesSurviveANewParent) {
    Node& turned = Application::Root().AddChild().At(1, 2, 3).Rotated(35, 70, 10);
    Node& node = Application::Root().AddChild().At(4, 0, 0);
    // The direction is (0, -1, 1), as far down as forward, which is 45 degrees about x. The turned
    // parent must change neither this nor the position.
    node.LookAt({4, -1, 1});
    node.SetParent(turned);
    EXPECT_LT(glm::distance(node.WorldPosition(), Vec3(4, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(node.WorldRotation(), Vec3(45, 0, 0)), 1e-2f);
}

}
