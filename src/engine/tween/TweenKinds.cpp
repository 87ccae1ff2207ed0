/*
 * Builds the kinds of tween, each from a function that reads the start value when play begins and
 * returns a setter for the eased progress. Plain values go through Between, punches and shakes
 * become offsets that Swing plays around the resting value, and paths follow a Curve. The setters
 * hold references to the target or its fields, so they may run only while the target lives, which
 * the tween's state checks before it applies a value.
 */
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"

inline namespace engine {
namespace {

int SwingCount(float seconds, int vibrato) {
    // Half a second at a vibrato of 10 makes 5 swings. At least 2 are needed, one out and one
    // back; the upper bound limits the list of offsets.
    return std::clamp(Saturate(seconds * static_cast<float>(vibrato)), 2, 1000);
}

// Out to the punch, back past the start as far as the elasticity allows, and so on.
std::vector<Vec3> PunchOffsets(Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    // One offset fewer than there are swings, because the last swing returns to rest. Five swings
    // at full elasticity scale the punch by 1, -0.8, 0.6 and -0.4.
    for (int i = 0; i + 1 < count; ++i)
        offsets.push_back(punch * (1 - float(i) / float(count)) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return offsets;
}

// Each swing goes the opposite way from the last, give or take `randomness` degrees.
std::vector<Vec3> ShakeOffsets(Vec3 strength, float seconds, int vibrato, float randomness) {
    const int count = SwingCount(seconds, vibrato);
    const auto stray = [randomness] { return Random::Range(-randomness, randomness); };
    std::vector<Vec3> offsets;
    // The random numbers are drawn when the tween is made, not when it begins, and the first
    // direction is arbitrary.
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        angle += 180 + stray();
        // The first column of a rotation matrix is the turned x axis, a direction of length 1.
        // Multiplying by the strength axis by axis keeps an axis of zero strength still.
        const Vec3 direction = RotationMatrix({0, stray(), angle})[0];
        offsets.push_back(direction * strength * (1 - float(i) / float(count)));
    }
    return offsets;
}

// A Catmull-Rom curve as short straight pieces, so that it can be followed at an even pace.
class Curve {
public:
    Curve(Vec3 start, std::vector<Vec3> points) {
        // The path has to begin at the start, but a first point that already lies there is not
        // doubled. With no points the start is the sole corner, so there is always one.
        if (points.empty() || glm::distance(start, points.front()) > 1e-4f) points.insert(points.begin(), start);
        // Clamping the index repeats the first and last points, which stand in for the missing
        // neighbours of the outer spans.
        const auto at = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
        for (int i = 0; i + 1 < int(points.size()); ++i) {
            const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
            for (int piece = 0; piece < Resolution; ++piece) {
                const float t = float(piece) / Resolution;
                // At t = 0 this is exactly b, so the curve passes through the points. The span's
                // end c is added as the start of the next span, and for the last span by the line
                // after the loop.
                Add(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
            }
        }
        Add(points.back());
    }

    Vec3 At(float share) const {
        const float distance = Clamp01(share) * distances.back();
        // The first distance is 0 and the search looks for a strictly greater one, so `next` is at
        // least 1 and the divisor below is above zero. With distances 0, 3 and 5, a share of 0.8
        // is 4 along, halfway between the last two corners. The full share finds nothing greater
        // and gives the last corner.
        const auto next = std::size_t(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next == corners.size()) return corners.back();
        const float along = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
        return Lerp(corners[next - 1], corners[next], along);
    }

private:
    static constexpr int Resolution = 10;

    void Add(Vec3 corner) {
        distances.push_back(corners.empty() ? 0 : distances.back() + glm::distance(corners.back(), corner));
        corners.push_back(corner);
    }

    // The two lists run in parallel: a distance is the length of the path up to the corner of the
    // same index.
    std::vector<Vec3> corners;
    std::vector<float> distances;
};

template <class T>
auto Reader(T& field) {
    // Refers to the field but returns a copy, so the start value stays put while the field
    // changes.
    return [&field] { return field; };
}

template <class T>
auto Writer(T& field) {
    return [&field](T value) { field = value; };
}

}

// `get` runs when the tween begins, so changes made during the delay count. At exactly 1 the
// target value itself is set, free of rounding from the interpolation.
template <class Get, class Set, class T>
Tween Tween::Between(Object& target, Get get, Set set, T to, float seconds) {
    return Start(target, seconds,
                 [get, set, to] { return [from = get(), set, to](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

// The field is held by reference and must last as long as the target, whose handle is all that
// gets checked.
Tween Tween::To(Object& target, float& field, float value, float seconds) {
    return Between(target, Reader(field), Writer(field), value, seconds);
}

Tween Tween::Value(Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return Between(target, get, std::move(set), to, seconds);
}

Tween Tween::Move(Node& node, Vec3 worldPosition, float seconds) {
    const auto get = [&node] { return node.WorldPosition(); };
    const auto set = [&node](Vec3 point) { node.SetWorldPosition(point); };
    return Between(node, get, set, worldPosition, seconds);
}

Tween Tween::MoveY(Node& node, float worldY, float seconds) {
    const auto get = [&node] { return node.WorldPosition().y; };
    const auto set = [&node](float y) {
        // The other two axes are read afresh, so something else may move them meanwhile.
        const Vec3 now = node.WorldPosition();
        node.SetWorldPosition({now.x, y, now.z});
    };
    return Between(node, get, set, worldY, seconds);
}

Tween Tween::LocalMove(Node& node, Vec3 localPosition, float seconds) {
    const auto get = [&node] { return node.LocalPosition(); };
    const auto set = [&node](Vec3 point) { node.SetLocalPosition(point); };
    return Between(node, get, set, localPosition, seconds);
}

Tween Tween::LocalMoveX(Node& node, float localX, float seconds) {
    const auto get = [&node] { return node.LocalPosition().x; };
    // The local position need not equal the `position` field, so the field is shifted by the
    // difference: local 30, field 10 and a wanted 35 make the field 15.
    const auto set = [&node, get](float x) { node.position.x += x - get(); };
    return Between(node, get, set, localX, seconds);
}

Tween Tween::LocalMoveY(Node& node, float localY, float seconds) {
    const auto get = [&node] { return node.LocalPosition().y; };
    const auto set = [&node, get](float y) { node.position.y += y - get(); };
    return Between(node, get, set, localY, seconds);
}

Tween Tween::AnchorPos(Node& node, Vec2 anchoredPosition, float seconds) {
    // Writes the whole vector, so it overrides a tween of a single axis. The final z is the one
    // the node has when this is called.
    return Between(node, Reader(node.position), Writer(node.position), Vec3(anchoredPosition, node.position.z),
                   seconds);
}

Tween Tween::AnchorPosX(Node& node, float anchoredX, float seconds) {
    return To(node, node.position.x, anchoredX, seconds);
}

Tween Tween::AnchorPosY(Node& node, float anchoredY, float seconds) {
    return To(node, node.position.y, anchoredY, seconds);
}

Tween Tween::Scale(Node& node, Vec3 scale, float seconds) {
    return Between(node, Reader(node.scale), Writer(node.scale), scale, seconds);
}

Tween Tween::Scale(Node& node, float scale, float seconds) {
    return Scale(node, Vec3(scale), seconds);
}

Tween Tween::Rotate(Node& node, Vec3 degrees, float seconds) {
    const auto nearestEquivalent = [&node, degrees] {
        // Moves the start by full turns, axis by axis, and leaves the end as given. From 350 to 10
        // the quotient rounds to -1, so the turn runs from -10 to 10 rather than back through 340
        // degrees.
        return node.rotation + 360.0f * glm::round((degrees - node.rotation) / 360.0f);
    };
    return Between(node, nearestEquivalent, Writer(node.rotation), degrees, seconds);
}

Tween Tween::RotateBy(Node& node, Vec3 degrees, float seconds) {
    // Between needs its end value up front, but this one depends on the rotation found when the
    // tween begins.
    return Start(node, seconds, [&node, degrees] {
        return [&node, degrees, from = node.rotation](float t) { node.rotation = from + degrees * t; };
    });
}

Tween Tween::Path(Node& node, std::vector<Vec3> worldPoints, float seconds) {
    return Start(node, seconds, [&node, points = std::move(worldPoints)] {
        // The curve is built at the beginning, from where the node is by then. It clamps its
        // share, so an ease that overshoots stops at the ends of the path.
        return [&node, curve = Curve(node.WorldPosition(), points)](float t) { node.SetWorldPosition(curve.At(t)); };
    });
}

Tween Tween::LocalPath(Node& node, std::vector<Vec3> localPoints, float seconds) {
    return Start(node, seconds, [&node, points = std::move(localPoints)] {
        return [&node, curve = Curve(node.LocalPosition(), points)](float t) { node.SetLocalPosition(curve.At(t)); };
    });
}

Tween Tween::Swing(Node& node, Vec3 Node::*field, std::vector<Vec3> offsets, float seconds) {
    // Zero offsets at both ends make the motion leave from rest and return to it.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto begin = [&value = node.*field, offsets = std::move(offsets)] {
        return [&value, offsets, rest = value](float t) {
            const float along = Clamp01(t) * float(offsets.size() - 1);
            // With 6 offsets there are 5 swings: at t = 0.5 `along` is 2.5, halfway through swing
            // 2, which eases to 0.75. The minimum keeps t = 1 in the last swing instead of reading
            // past the list.
            const auto swing = std::min(std::size_t(along), offsets.size() - 2);
            const float eased = Evaluate(engine::Ease::OutQuad, along - float(swing));
            value = rest + Lerp(offsets[swing], offsets[swing + 1], eased);
        };
    };
    // The swings are eased one by one, so the tween as a whole must not slow down under the
    // default ease.
    return Start(node, seconds, begin).Ease(engine::Ease::Linear);
}

Tween Tween::PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, &Node::scale, PunchOffsets(punch, seconds, vibrato, elasticity), seconds);
}

Tween Tween::PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, &Node::rotation, PunchOffsets(punch, seconds, vibrato, elasticity), seconds);
}

Tween Tween::PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, &Node::position, PunchOffsets(punch, seconds, vibrato, elasticity), seconds);
}

Tween Tween::ShakeScale(Node& node, float seconds, Vec3 strength, int vibrato, float randomness) {
    return Swing(node, &Node::scale, ShakeOffsets(strength, seconds, vibrato, randomness), seconds);
}

Tween Tween::ShakeRotation(Node& node, float seconds, Vec3 strength, int vibrato, float randomness) {
    return Swing(node, &Node::rotation, ShakeOffsets(strength, seconds, vibrato, randomness), seconds);
}

Tween Tween::ShakePosition(Node& node, float seconds, Vec3 strength, int vibrato, float randomness) {
    return Swing(node, &Node::position, ShakeOffsets(strength, seconds, vibrato, randomness), seconds);
}

Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
    return To(graphic, graphic.color.a, alpha, seconds);
}

Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
    return To(group, group.alpha, alpha, seconds);
}

Tween Tween::Tint(Graphic& graphic, Color color, float seconds) {
    // Writes alpha too, so it competes with a Fade of the same graphic.
    return Between(graphic, Reader(graphic.color), Writer(graphic.color), color, seconds);
}

Tween Tween::Tint(Material& material, Color color, float seconds) {
    return Between(material, Reader(material.color), Writer(material.color), color, seconds);
}

Tween Tween::Fill(Image& image, float amount, float seconds) {
    return To(image, image.fillAmount, amount, seconds);
}

Tween Tween::MaterialFloat(Material& material, const char* property, float value, float seconds) {
    // The name is copied, since the caller's pointer need not outlast the call.
    const auto get = [&material, name = std::string(property)] { return material.GetFloat(name); };
    const auto set = [&material, name = std::string(property)](float now) { material.SetFloat(name, now); };
    return Between(material, get, set, value, seconds);
}

Tween Tween::FieldOfView(Camera& camera, float degrees, float seconds) {
    return To(camera, camera.fieldOfView, degrees, seconds);
}

}
