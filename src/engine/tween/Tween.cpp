/*
 * Plays the tweens in one per-run list that owns their states, while handles hold weak pointers.
 * AdvanceAll adds the frame's time to a state and calls PlayTo, which either applies an eased
 * value or, for a sequence, plays the steps at their own times. Insert moves a step from the list
 * into its sequence, which drives it from then on. Ending a tween just marks it over, and
 * AdvanceAll drops the dead after its walk, so callbacks may start and kill tweens freely.
 */
#include "engine/tween/Tween.h"

#include <optional>

#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scheduler.h"

inline namespace engine {

struct Tween::State {
    struct Step {
        double at;
        std::shared_ptr<State> tween;
    };

    Handle<Object> target;
    // Run once, when the delay is over, to read the start value and produce `apply`. Null for
    // sequences.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::vector<Step> steps;

    double duration = 0, delay = 0, timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    engine::Ease ease = engine::Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    std::uint64_t madeInFrame = Scheduler::Frame();
    // `elapsed` advances for tweens in the playing list; a step gets its time from its sequence.
    // `lastAppendedAt` is where Join places a step.
    double elapsed = 0, lastAppendedAt = 0;
    int loopsDone = 0;
    bool begun = false, over = false;

    // Forever is -1, so an endless tween counts as one loop here. A delay of 1 and three loops of
    // 2 seconds make 7.
    double Length() const { return delay + duration * std::max(loops, 1); }
    bool IsAlive() const { return !over && target; }

    // Plays on to a time since the tween was made. Any callback may kill it.
    void PlayTo(double time) {
        // Summed frame times can end a hair short of the duration; the tolerance lets the loop
        // finish in that frame rather than one later.
        constexpr double Tolerance = 1e-5;
        const double played = time - delay + Tolerance;
        if (played < 0 || !IsAlive()) return;
        if (!std::exchange(begun, true)) {
            if (begin) apply = begin();
            Call(onStart);
        }

        // With a duration of 0.5 and no delay, time 1.2 makes two loops due and leaves a progress
        // of 0.4. Without a duration all loops are due at once, but an endless tween gets none, or
        // the loop below would not end.
        int loopsDue = duration > 0 ? Saturate(played / duration) : std::max(loops, 0);
        if (loops != Forever) loopsDue = std::min(loopsDue, loops);
        while (loopsDone < loopsDue && IsAlive()) {
            // Each loop passed is shown at its end, so a long frame still reaches the callbacks of
            // a sequence's steps. The count rises before PrepareNextLoop, which judges the
            // direction of the coming loop by it.
            Show(1);
            if (++loopsDone != loops) PrepareNextLoop();
            Call(onStepComplete);
        }
        if (loopsDone != loops && duration > 0 && IsAlive()) Show((time - delay) / duration - loopsDone);
        Call(onUpdate);
        if (loopsDone == loops && IsAlive()) {
            // Set first, so the tween is already inactive when its callback runs. That is also why
            // onComplete is not sent through Call, which would refuse.
            over = true;
            if (onComplete) onComplete();
        }
    }

    // Sets the values for a progress through one forward loop, and calls nobody.
    void Pose(double progress) {
        if (!begun || !target) return;
        const float t = Clamp01(static_cast<float>(progress));
        if (apply) apply(curve ? curve->Evaluate(t) : Evaluate(ease, t));
        // From the back, so that where steps share a value the earliest start is what remains.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            State& inner = *step->tween;
            // In a 2 second sequence at progress 0.5, a step of 0.4 seconds placed at 0.8 is 0.2
            // in, so it is posed at 0.5. Steps not yet reached come out negative and are clamped
            // to their start.
            const double into = t * duration - step->at - inner.delay;
            if (inner.duration > 0 && into < inner.duration) inner.Pose(into / inner.duration);
        }
    }

private:
    bool RunsBackwards() const { return loopType == LoopType::Yoyo && loopsDone % 2 == 1; }

    void Call(const std::function<void()>& callback) const {
        if (callback && IsAlive()) callback();
    }

    // Forward sequences play their steps, which begins them and runs their callbacks. Backward
    // loops merely pose them, so no step callback runs on the way back.
    void Show(double progress) {
        if (RunsBackwards()) return Pose(1 - progress);
        if (steps.empty()) return Pose(progress);
        for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i)
            steps[i].tween->PlayTo(progress * duration - steps[i].at);
    }

    void PrepareNextLoop() {
        if (steps.empty() || RunsBackwards()) return;
        // Values go back to their starts before the steps are reopened. A backward loop needs
        // neither, as it begins where the last one ended.
        Pose(0);
        Reopen();
    }

    void Reopen() {
        for (const Step& step : steps) {
            // `begun` stays set, so a step keeps the start value it read in the first loop and
            // does not call onStart again.
            step.tween->over = false;
            step.tween->loopsDone = 0;
            step.tween->Reopen();
        }
    }
};

namespace {

// May hold null entries, left by Insert, until AdvanceAll sweeps them.
PerRun<std::vector<std::shared_ptr<Tween::State>>> playing;

}

Tween Tween::Start(Object& target, float seconds, std::function<std::function<void(float)>()> begin) {
    const auto& made = playing->emplace_back(std::make_shared<State>());
    made->target = target;
    made->duration = seconds > 0 ? seconds : 0;
    made->begin = std::move(begin);
    return Tween(made);
}

Tween Tween::Sequence(Object& target) {
    return Start(target, 0, nullptr);
}

Tween& Tween::Insert(float atSeconds, const Tween& step) {
    const auto sequence = state.lock(), inner = step.state.lock();
    if (!sequence || !inner) return *this;
    // The place is emptied, not removed, since the list may be being walked.
    std::ranges::replace(*playing, inner, nullptr);
    // An endless step would give the sequence no length, so it plays one loop.
    inner->loops = std::max(inner->loops, 1);
    sequence->steps.push_back({atSeconds, inner});
    sequence->duration = std::max(sequence->duration, atSeconds + inner->Length());
    return *this;
}

Tween& Tween::Append(const Tween& step) {
    // Appending 0.4 and then 0.3 seconds puts the second step at 0.4 and the end at 0.7; a Join
    // after that also starts at 0.4.
    if (const auto sequence = state.lock()) sequence->lastAppendedAt = sequence->duration;
    return Join(step);
}

Tween& Tween::Join(const Tween& step) {
    const auto sequence = state.lock();
    return sequence ? Insert(static_cast<float>(sequence->lastAppendedAt), step) : *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (const auto sequence = state.lock()) sequence->duration += std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> call) {
    // An empty sequence has no duration, so it completes as soon as the time reaches its place.
    return IsActive() ? Append(Sequence(*state.lock()->target).OnComplete(std::move(call))) : *this;
}

Tween& Tween::Ease(engine::Ease ease) {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween& Tween::Ease(AnimationCurve curve) {
    if (const auto tween = state.lock()) tween->curve = std::move(curve);
    return *this;
}

Tween& Tween::Delay(float seconds) {
    if (const auto tween = state.lock()) tween->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    if (const auto tween = state.lock()) {
        tween->loops = count < 0 ? Forever : std::max(count, 1);
        tween->loopType = type;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> call) {
    if (const auto tween = state.lock()) tween->onStart = std::move(call);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    if (const auto tween = state.lock()) tween->onUpdate = std::move(call);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> call) {
    if (const auto tween = state.lock()) tween->onStepComplete = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (const auto tween = state.lock()) tween->onComplete = std::move(call);
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

void Tween::SetTimeScale(float factor) {
    // Bounded, because every loop that passes in a frame is played.
    if (const auto tween = state.lock()) tween->timeScale = factor > 0 ? std::min(factor, 1000.0f) : 0;
}

void Tween::Kill() {
    if (const auto tween = state.lock()) tween->over = true;
}

void Tween::Complete() {
    const auto tween = state.lock();
    // Plays through what is left, with its callbacks, rather than jumping to the last value.
    if (tween && tween->loops != Forever) tween->PlayTo(tween->Length());
    if (tween) tween->over = true;
}

void Tween::Rewind() {
    if (IsActive()) state.lock()->Pose(0);
    Kill();
}

void Tween::KillAll(const Object& target) {
    for (const auto& tween : *playing)
        if (tween && tween->target.Get() == &target) tween->over = true;
}

void Tween::KillAll() {
    for (const auto& tween : *playing)
        if (tween) tween->over = true;
}

void Tween::AdvanceAll(float seconds) {
    for (std::size_t i = 0, count = playing->size(); i < count; ++i) {
        // A copy, since a callback that starts a tween can reallocate the list.
        const auto tween = (*playing)[i];
        if (!tween || !tween->IsAlive() || tween->madeInFrame == Scheduler::Frame()) continue;
        const Node* host = tween->target->HostNode();
        // A target without a node cannot be frozen, so it waits while the application is covered.
        if (host ? host->IsFrozen() : Application::IsCovered()) continue;
        tween->elapsed += seconds * tween->timeScale;
        tween->PlayTo(tween->elapsed);
    }
    std::erase_if(*playing, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}

}
