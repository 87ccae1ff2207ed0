#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/tween/Ease.h"

inline namespace engine {

enum class LoopType { Restart, Yoyo };

// A handle to a value that changes over time. A tween plays from the next frame on, whether or not the handle is
// kept, and takes its start value when its delay is over. It goes on while its target is hidden, and ends when the
// target is destroyed. An empty or finished handle is harmless. The default ease is OutQuad.
//     Tween::Scale(*label, 1, 0.4f).Ease(Ease::OutBack).OnComplete(Guarded(&UIExample::Reveal));
class Tween {
public:
    static constexpr int Forever = -1;
    struct State;

    Tween() = default;

    static Tween Move(Node& node, Vec3 worldPosition, float seconds);
    static Tween MoveY(Node& node, float worldY, float seconds);
    static Tween LocalMove(Node& node, Vec3 localPosition, float seconds);
    static Tween LocalMoveX(Node& node, float localX, float seconds);
    static Tween LocalMoveY(Node& node, float localY, float seconds);
    static Tween AnchorPos(Node& node, Vec2 anchoredPosition, float seconds);
    static Tween AnchorPosX(Node& node, float anchoredX, float seconds);
    static Tween AnchorPosY(Node& node, float anchoredY, float seconds);
    static Tween Scale(Node& node, Vec3 scale, float seconds);
    static Tween Scale(Node& node, float scale, float seconds);
    // To a local rotation by the shortest way; by any angle, full turns included.
    static Tween Rotate(Node& node, Vec3 degrees, float seconds);
    static Tween RotateBy(Node& node, Vec3 degrees, float seconds);
    // A Catmull-Rom curve from where the node is through the points, at an even pace.
    static Tween Path(Node& node, std::vector<Vec3> worldPoints, float seconds);
    static Tween LocalPath(Node& node, std::vector<Vec3> localPoints, float seconds);

    // These swing around the present value, ever less, and end on it.
    static Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween ShakeScale(Node& node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
    static Tween ShakeRotation(Node& node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
    static Tween ShakePosition(Node& node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);

    static Tween Fade(Graphic& graphic, float alpha, float seconds);
    static Tween Fade(CanvasGroup& group, float alpha, float seconds);
    static Tween Tint(Graphic& graphic, Color color, float seconds);
    static Tween Tint(Material& material, Color color, float seconds);
    static Tween Fill(Image& image, float amount, float seconds);
    static Tween MaterialFloat(Material& material, const char* property, float value, float seconds);
    static Tween FieldOfView(Camera& camera, float degrees, float seconds);

    // Any other value: a field of the target, or whatever `set` does.
    static Tween To(Object& target, float& field, float value, float seconds);
    static Tween Value(Object& target, float from, float to, float seconds, std::function<void(float)> set);

    // Plays what is added to it as one tween, linearly. The steps' own handles are of no further use.
    static Tween Sequence(Object& target);
    Tween& Append(const Tween& step);
    // Alongside the step appended last; at a time from the sequence's start.
    Tween& Join(const Tween& step);
    Tween& Insert(float atSeconds, const Tween& step);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> call);

    Tween& Ease(engine::Ease ease);
    Tween& Ease(AnimationCurve curve);
    // Once, before the first loop.
    Tween& Delay(float seconds);
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    // A callback that uses anything but the target is wrapped in Component::Guarded.
    Tween& OnStart(std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnStepComplete(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);

    bool IsActive() const;
    void SetTimeScale(float factor);
    // Stops where it is, without completing.
    void Kill();
    // Jumps to the end and completes; an endless tween is killed.
    void Complete();
    // Puts the start value back and stops.
    void Rewind();

    // The target is exactly what the tween was made on: a node's tweens are not its image's.
    static void KillAll(const Object& target);
    static void KillAll();

    static void AdvanceAll(float seconds);

private:
    explicit Tween(std::weak_ptr<State> started) : state(std::move(started)) {}
    // `begin` reads the start value and gives the function that applies an eased progress.
    static Tween Start(Object& target, float seconds, std::function<std::function<void(float)>()> begin);
    template <class Get, class Set, class T>
    static Tween Between(Object& target, Get get, Set set, T to, float seconds);
    static Tween Swing(Node& node, Vec3 Node::*field, std::vector<Vec3> offsets, float seconds);

    std::weak_ptr<State> state;
};

}
