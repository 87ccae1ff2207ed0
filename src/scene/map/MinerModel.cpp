/*
 * Models a miner and animates him at his work, waiting for a blow, or cheering. The figure is
 * three nested nodes, with the legs carrying the body and the body carrying the arm, so a turn of
 * the body takes the pickaxe along. Animator states hold functions that set these nodes from a
 * time between 0 and 1. The two miners at a mine share BuildWorker and the swing; the flying one
 * uses the bare figure with a pose of its own.
 */
#include "scene/map/MinerModel.h"

#include "Sound/PlaySoundOnAnimatorState.h"
#include "engine/tween/Ease.h"
#include "engine/world/Animator.h"
#include "scene/map/MapEffects.h"
#include "scene/map/Solids.h"

namespace scene {
namespace {

constexpr Color Skin = Color::Hex(0xffc79a), Shirt = Color::Hex(0xe8503c), Overalls = Color::Hex(0x2f7fd6);
constexpr Color Beard = Color::Hex(0xb8581e), Helmet = Color::Hex(0xf7c21e), Boots = Color::Hex(0x5c3a22);

// He faces +z. The body turns about the hips, and the arm about the right shoulder.
const Vec3 Hips{0, 0.4f, 0}, Shoulder{0.52f, 0.62f, 0};

// Thirty miners at a distance must be cheap; the one who comes close to the camera can afford to be round.
enum class Detail { Far, Near };

int Sides(Detail detail, int fromAfar) {
    return detail == Detail::Near ? 2 * fromAfar : fromAfar;
}

Mesh Knob(Detail detail, Vec3 radii, Color color) {
    if (detail == Detail::Far) return Gem(radii, color);
    return Mesh().Add(Mesh::Sphere(0.88f, 8, 5, color), Vec3(0), Vec3(0), radii);
}

// The detail is a template parameter because Shared takes the mesh function itself as a template
// argument, which leaves no room for an ordinary one.
template <Detail D>
Mesh Legs() {
    Mesh mesh;
    for (float side : {-1.0f, 1.0f}) {
        // The legs end at 0.55, which is 0.15 above the hips, so that they reach into the body and
        // no gap opens when it tilts.
        mesh.Add(
            Rod({side * 0.26f, 0.1f, 0}, {side * 0.2f, 0.55f, 0}, 0.18f, 0.23f, Sides(D, 4), Overalls.Shaded(0.85f)));
        mesh.Add(Knob(D, {0.24f, 0.2f, 0.38f}, Boots), {side * 0.27f, 0.08f, 0.12f});
    }
    return mesh;
}

void AddFace(Mesh& head, Detail detail) {
    constexpr Color Pupil = Color::Hex(0x2a1a12);
    head.Add(Knob(detail, {0.14f, 0.12f, 0.16f}, Color::Hex(0xff9d7e)), {0, -0.02f, 0.45f});
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 eye{side * 0.17f, 0.12f, 0.425f};
        if (detail == Detail::Far) {
            head.Add(Plate(0.09f, 0.13f, Pupil), eye, {0, 180, 0});
            continue;
        }
        // The white sits 0.045 behind the pupil. With Knob's factor of 0.88 its front is only
        // 0.008 before the eye point and the pupil's 0.035, so the pupil stands out instead of
        // being swallowed.
        head.Add(Knob(detail, {0.1f, 0.12f, 0.06f}, Color::White().Shaded(1.3f)), eye - Vec3(0, 0, 0.045f));
        head.Add(Knob(detail, {0.055f, 0.07f, 0.04f}, Pupil), eye);
        head.Add(Knob(detail, {0.24f, 0.09f, 0.1f}, Beard.Shaded(1.2f)), {side * 0.17f, -0.12f, 0.52f},
                 {0, side * 20, side * -15});
        head.Add(Knob(detail, {0.08f, 0.12f, 0.08f}, Skin), {side * 0.44f, 0.02f, 0});
    }
}

Mesh Head(Detail detail) {
    Mesh mesh = Mesh::Lathe({{0.3f, -0.32f}, {0.43f, -0.05f}, {0.41f, 0.25f}}, Sides(detail, 6), Skin);
    AddFace(mesh, detail);
    mesh.Add(Mesh::Lathe({{0, -0.6f}, {0.3f, -0.44f}, {0.43f, -0.16f}, {0, 0}}, Sides(detail, 6), Beard),
             {0, -0.1f, 0.15f}, {-20, 0, 0});
    // The helmet is pushed back, or its brim would hide the face from the camera above.
    std::vector<Vec2> outline{{0.58f, 0}, {0.45f, 0.07f}, {0.36f, 0.34f}, {0, 0.47f}};
    // Up close the brim gets a thickness of 0.05 and an underside, which runs from the axis out to
    // the same radius of 0.58.
    if (detail == Detail::Near) outline.insert(outline.begin(), {{0, -0.04f}, {0.58f, -0.05f}});
    Mesh helmet = Mesh::Lathe(outline, Sides(detail, 8), Helmet);
    helmet.Add(Mesh::Cylinder(0.14f, 0.14f, 0.16f, Sides(detail, 5), Color{1.5f, 1.5f, 1.3f}), {0, 0.22f, 0.34f},
               {90, 0, 0});
    return mesh.Add(helmet, {0, 0.23f, -0.04f}, {-17, 0, 0});
}

template <Detail D>
Mesh Body() {
    Mesh mesh = Mesh::Lathe({{0.4f, 0}, {0.53f, 0.36f}}, Sides(D, 6), Overalls);
    mesh.Add(Mesh::Lathe({{0.53f, 0.36f}, {0.48f, 0.68f}, {0, 0.86f}}, Sides(D, 6), Shirt));
    for (float x : {-0.24f, 0.24f}) mesh.Add(Rod({x, 0.3f, 0.46f}, {x, 0.72f, 0.39f}, 0.08f, 0.08f, 3, Overalls));
    const Vec3 fist{-0.72f, 0.25f, 0.22f};
    // The other arm never moves by itself, so it is part of the body's mesh. Its shoulder is the
    // right one mirrored and drawn in to x = -0.364.
    mesh.Add(Rod(Shoulder * Vec3(-0.7f, 1, 1), fist, 0.19f, 0.13f, Sides(D, 4), Shirt));
    mesh.Add(Knob(D, Vec3(0.19f), Skin), fist);
    return mesh.Add(Head(D), {0, 1.08f, 0.04f}, {-8, 0, 0});
}

// Held out along +z.
template <Detail D>
Mesh ArmWithPickaxe() {
    const Vec3 fist{0.08f, 0, 0.5f}, tip{0, 0.2f, 1.4f};
    Mesh mesh = Rod({0, 0, -0.1f}, fist, 0.2f, 0.13f, Sides(D, 4), Shirt);
    mesh.Add(Knob(D, Vec3(0.2f), Skin), fist);
    mesh.Add(Rod({0.1f, -0.05f, 0.25f}, tip * 1.08f, 0.07f, 0.07f, Sides(D, 4), paint::Timber));
    for (float side : {-1.0f, 1.0f})
        mesh.Add(Rod(tip, tip + Vec3(0, side * 0.74f, -0.2f - side * 0.16f), 0.18f, 0, 4, paint::Steel));
    if (D == Detail::Near) mesh.Add(Knob(D, Vec3(0.24f), Shirt)).Add(Knob(D, Vec3(0.23f), paint::Iron), tip);
    return mesh;
}

Mesh FootShadow() {
    return Mesh().Add(Shadow(1), {0, 0.16f, 0});
}

// Holds references and owns nothing. Copies are cheap and move the same nodes, which is why the
// poses capture it by value; the nodes must outlive those poses.
struct Figure {
    Node &root, &body, &arm;

    // From the pickaxe on the rock (0) to high over the shoulder (1).
    void Raise(float height) const {
        body.Rotated(Lerp(9.0f, -15.0f, height), Lerp(-14.0f, 16.0f, height), 0);
        body.scale.y = Lerp(0.95f, 1.05f, height);
        arm.Rotated(Lerp(-12.0f, -118.0f, height), Lerp(-10.0f, 8.0f, height), 0);
    }
};

template <Detail D>
Figure BuildFigure(Node& parent) {
    Node& root = AddModel(parent, "Figure", Shared<Legs<D>>()).GetNode();
    Node& body = AddModel(root, "Body", Shared<Body<D>>()).GetNode().At(Hips);
    return {root, body, AddModel(body, "Arm", Shared<ArmWithPickaxe<D>>()).GetNode().At(Shoulder)};
}

// One blow: from `rest` up, down fast to land at `impact`, and back to `rest`.
float Swing(float time, float rest, float impact) {
    // Impact must lie between 0 and 1, as both ends are divided by. With a rest of 0.12 and an
    // impact of 0.7, the height climbs from 0.12 to 1 until 0.56, drops to 0 at 0.7 and is back at
    // 0.12 at 1. Ending where it began, the swing can loop without a jump.
    const float top = impact * 0.8f;
    if (time < top) return Lerp(rest, 1.0f, Evaluate(Ease::InOutSine, time / top));
    if (time < impact) return 1 - Evaluate(Ease::InQuad, (time - top) / (impact - top));
    return rest * Evaluate(Ease::OutQuad, (time - impact) / (1 - impact));
}

// Events are timed like the pose, as shares of the length. For an impact of 0.7 in 1.25 seconds,
// the hit comes after 0.875 seconds and the debris after 1. An impact above 0.9 would put the
// debris past the end.
AnimationState Blow(const Figure& figure, std::string name, float length, float rest, float impact) {
    return {.name = std::move(name),
            .length = length,
            .pose = [=](float time) { figure.Raise(Swing(time, rest, impact)); },
            .events = {{impact, "AxeHit"}, {impact + 0.1f, "RockDebrits"}, {0.1f, "MinerVoice"}}};
}

// A mine is turned by any number of quarters. Its miner follows only a little of that turn, so that he shows his face
// and keeps out of his neighbours' way.
class KeepsFacingViewer : public Component {
    // Reads the parent's rotation once, so the mine must have its final turn by then. A quarter
    // turn gives 91 / 12 - 8, about -0.4 degrees. The added degree keeps quarter turns off the
    // seam where WrapDegrees jumps by 360; there a rounding error would swing him by 30 degrees.
    void OnStart() override {
        const float turn = WrapDegrees(GetNode().Parent()->WorldRotation().y + 1);
        GetNode().SetWorldRotation({0, turn / 12 - 8, 0});
    }
};

template <Detail D>
std::pair<MinerParts, Figure> BuildWorker(Node& mine, std::string name) {
    Node& root = mine.AddChild(std::move(name));
    root.Add<KeepsFacingViewer>();
    const Figure figure = BuildFigure<D>(root);
    AddModel(figure.root, "Shadow", Shared<FootShadow>());
    // A turn of 132 degrees points his +z along (0.74, -0.67), which from this place leads
    // straight to the mine's origin, 1.42 units away. Position and turn have to change together.
    figure.root.At(-1.05f, 0, 0.95f).Rotated(0, 132, 0);
    // Left-handed, or the pickaxe would swing before his face.
    figure.root.scale = Vec3(-1, 1, 1) * 1.08f;
    return {{root, root.Add<Animator>(), BuildSparks(root).At(0, 0.8f)}, figure};
}

}

MinerParts BuildMiner(Node& mine) {
    const auto [miner, figure] = BuildWorker<Detail::Far>(mine, "Miner");
    AnimationState mining = Blow(figure, "Mining", 1.25f, 0.12f, 0.7f);
    mining.loops = true;
    miner.animator.AddState(std::move(mining));
    return miner;
}

MinerParts BuildGambleMiner(Node& mine) {
    constexpr float Ready = 0.55f;
    const auto [miner, figure] = BuildWorker<Detail::Near>(mine, "GambleMiner");
    // Sways between 0.5 and 0.6. A loop begins at Ready, the height at which the blow ends, so the
    // return from Hit shows no jump.
    miner.animator.AddState({.name = "Idle", .length = 1.4f, .loops = true, .pose = [figure = figure](float time) {
                                 figure.Raise(Ready + 0.05f * std::sin(glm::radians(360 * time)));
                             }});
    AnimationState hit = Blow(figure, "Hit", 0.55f, Ready, 0.35f);
    hit.next = "Idle";
    miner.animator.AddState(std::move(hit));
    miner.animator.AddTrigger("HitMine", "Hit");
    return miner;
}

void BuildFlyingMiner(Node& root) {
    root.layer = Layer::Overlay;
    const Figure figure = BuildFigure<Detail::Near>(root);
    figure.root.Scaled(0.52f);

    // After the greeting of whoever recruited him.
    const auto cheer = std::make_shared<Tallowfen::PlaySoundOnAnimatorState>();
    cheer->sounds = {{SoundId::VoiceYipee, 0.8f, Tallowfen::Audio::OwnVolume}};
    auto& animator = root.Add<Animator>();
    animator.AddBehaviour("Cheering", cheer);
    animator.AddState({.name = "Cheering", .length = 0.7f, .loops = true, .pose = [figure](float time) {
                           const float wave = std::sin(glm::radians(360 * time));
                           // The absolute value makes two hops out of each wave, from -0.6 up to
                           // -0.55. Only the figure is moved, which leaves the root free for
                           // whatever flies it.
                           figure.root.At(0, 0.05f * std::abs(wave) - 0.6f).Rotated(14, 186, 0);
                           figure.body.Rotated(0, 0, 5 * wave);
                           figure.arm.Rotated(-65 + 12 * wave, 70, 0);
                       }});
}

}
