/*
 * Builds what stands on a mine, and the chest and the sign, as small trees of nodes under a given
 * parent. The private functions put meshes together from simple solids, and AddWithShadow shows
 * them through Shared, so that many mines use one copy, with a shadow hung below. The builders add
 * halos, pictures, text and animations on top. Some hand back references to nodes, materials and
 * texts for the caller to change, and these hold only as long as the built nodes exist.
 */
#include "scene/map/Props.h"

#include "engine/world/Animator.h"
#include "scene/kit/Kit.h"
#include "scene/map/Billboard.h"
#include "scene/map/MapEffects.h"
#include "scene/map/Solids.h"
#include "scene/map/Terrain.h"

namespace scene {
namespace {

using namespace paint;

// The map's units for one of the canvas, at the camera's usual distance.
constexpr float CanvasUnit = 0.03f;
// Clear of the sloping ground, however the mine is turned.
const Vec3 ShadowLift{0, 0.15f, 0};

Mesh Stones() {
    Mesh mesh;
    mesh.Add(Lump(0.78f, Stone, 1), {0.08f, 0.36f, 0}, Vec3(0), {1, 1.15f, 1});
    mesh.Add(Lump(0.46f, Stone.Shaded(0.92f), 2), {0.68f, 0.16f, 0.5f});
    mesh.Add(Lump(0.4f, Stone.Shaded(1.08f), 3), {-0.45f, 0.14f, -0.66f});
    // Gold shows on every side, since a mine may be turned any way.
    int seed = 0;
    // The turn leans a lump outwards by its own offset: the one at x 0.46 and z -0.36 turns by
    // -32.4 degrees about x and -41.4 about z.
    for (Vec3 place : {Vec3(0.46f, 0.66f, -0.36f), Vec3(-0.46f, 0.6f, 0.26f), Vec3(0.3f, 0.9f, 0.36f)})
        mesh.Add(Lump(0.29f, Gold, ++seed), place, {place.z * 90, 0, -place.x * 90});
    return mesh.Add(Gem(Vec3(0.2f), Gold), {-0.3f, 0.8f, -0.36f}, {30, 20, 30});
}

Mesh GoldHeap() {
    Mesh mesh;
    for (int i = 0; i < 5; ++i) {
        const float angle = glm::radians(72.0f * float(i));
        // The 0.64 scales the height as well as the ring, so these lumps sit at 0.3 * 0.64 = 0.19.
        mesh.Add(Lump(0.46f + 0.06f * Noise(i), Gold.Shaded(0.94f), i),
                 Vec3(std::cos(angle), 0.3f, std::sin(angle)) * 0.64f);
    }
    return mesh.Add(Lump(0.62f, Gold, 9), {0, 0.72f, 0});
}

Mesh OrbSocket() {
    Mesh mesh;
    // The inner mesh holds the gem already tilted and moved out, so the outer turn carries it
    // around the y axis in quarter turns.
    for (int i = 0; i < 4; ++i)
        mesh.Add(Mesh().Add(Gem({0.2f, 0.55f, 0.2f}, Color::Hex(0x7fe6ff)), {0.8f, 0.3f, 0}, {0, 0, -28}), Vec3(0),
                 {0, 90.0f * float(i), 0});
    return mesh.Add(Lump(0.85f, Color::Hex(0x66607e), 4), {0, 0.1f, 0}, Vec3(0), {1, 0.45f, 1});
}

Mesh Orb() {
    return Mesh::Sphere(0.68f, 10, 6, Color{0.76f, 0.42f, 1.15f});
}

// Serves only to cast the shadow. The orb that is seen is a node of its own, since it hovers,
// while the shadow stays that of a ball at height 1.
Mesh OrbOnSocket() {
    return OrbSocket().Add(Orb(), {0, 1, 0});
}

// A mine may be turned; the sun is not.
class StaysUnturned : public Component {
    void OnStart() override { GetNode().SetWorldRotation(Vec3(0)); }
};

template <Mesh (*Make)()>
Mesh ShadowOf() {
    return CastShadow(Make(), terrain::Rise);
}

// Caster differs from Make where a part with its own node must darken the ground too. The shadow
// is a child of the model and so moves with it; StaysUnturned takes back the turn.
template <Mesh (*Make)(), Mesh (*Caster)() = Make>
Node& AddWithShadow(Node& parent, std::string name) {
    Node& model = AddModel(parent, std::move(name), Shared<Make>()).GetNode();
    AddModel(model, "Shadow", Shared<ShadowOf<Caster>>()).GetNode().template Add<StaysUnturned>();
    return model;
}

Mesh Chest() {
    Mesh mesh;
    // The box is as deep as the cylinder is thick, 2 * (0.65 + swell), so the lid meets the body
    // flush. The gold bands swell by 0.05 and stand out that far in front and behind.
    const auto addSection = [&](float x, float width, float swell, Color color) {
        mesh.Add(Mesh::Box({width, 0.95f, 1.3f + 2 * swell}, color), {x, 0.47f, 0});
        mesh.Add(Mesh::Cylinder(0.65f + swell, 0.65f + swell, width, 8, color), {x + width / 2, 0.98f, 0}, {0, 0, 90});
    };
    addSection(0, 2, 0, Color::Hex(0xb0562c));
    for (float x : {-0.72f, 0.72f}) addSection(x, 0.26f, 0.05f, Gold);
    mesh.Add(Mesh::Box({2.1f, 0.14f, 1.42f}, Gold.Shaded(0.85f)), {0, 0.92f, 0});
    mesh.Add(Mesh::Box({0.4f, 0.5f, 0.16f}, Gold), {0, 0.82f, -0.72f});
    // The lock's front is at -0.72 - 0.08 = -0.8, so the keyhole lies 0.01 before it and does not
    // flicker against it.
    mesh.Add(Plate(0.1f, 0.22f, Color::Hex(0x3d2314)), {0, 0.8f, -0.81f});
    return mesh;
}

}

Node& BuildStones(Node& mine) {
    return AddWithShadow<Stones>(mine, "Stones");
}

Node& BuildGoldHeap(Node& mine) {
    Node& heap = AddWithShadow<GoldHeap>(mine, "Gold");
    BuildHalo(heap, 3.6f, kit::color::Gold.WithAlpha(0.4f)).At(0, 0.7f);
    BuildGlint(heap);
    return heap;
}

OrbParts BuildGambleOrb(Node& mine) {
    Node& root = AddWithShadow<OrbSocket, OrbOnSocket>(mine, "GambleOrb");
    auto& orb = AddModel(root, "Orb", Shared<Orb>());
    Node& ball = orb.GetNode();
    // The halos hang on the root, not on the ball, and so neither bob nor spin.
    BuildHalo(root, 3, Color::Hex(0xe2b0ff, 0.35f)).At(0, 1);
    BuildHalo(root, 0.9f, Color::White()).At(0, 1.35f);
    // At time 1 the ball has bobbed twice and turned once, which is its pose at time 0 again, so
    // the loop shows no jump.
    ball.Add<Animator>().AddState(
        {.name = "Hovering", .length = 5, .loops = true, .pose = [&ball](float time) {
             ball.At(0, 1 + 0.07f * std::sin(glm::radians(720 * time))).Rotated(0, 360 * time, 12);
         }});
    return {root, orb.material};
}

ArrowParts BuildPointerArrow(Node& mine) {
    Node& root = mine.AddChild("PointerArrow");
    root.Add<Billboard>();
    Node& arrow = root.AddChild("Arrow");
    // The root hangs above the row behind, so the tip reaches down to its own stones. The root's scale lengthens the
    // arrow's moves, which lets it clear a miner.
    constexpr float Reach = 1.3f;
    root.Scaled(Reach);
    // Dividing by Reach takes the root's scale out of the picture's size, which stays at 0.027 map
    // units for one of the canvas. Only the moves grow.
    kit::Picture(arrow, "pointer/arrow").GetNode().At(0, 0.08f).Scaled(CanvasUnit * 0.9f / Reach);
    return {root, arrow};
}

// The pill is laid out in canvas units, then scaled by CountdownSize.x over its own width, which
// makes it 2.2 map units wide. A width of 88 gives a scale of 0.025.
CountdownParts BuildCountdown(Node& mine) {
    // It floats before the stones. Any higher, it would hide the pickaxe, the mine behind, or the sign and the chest.
    Node& root = mine.AddChild("Countdown").At(0, 0.2f);
    const auto counter = kit::Counter(root, "clock", 88, 25);
    counter.value.style.size = 17;
    counter.value.GetNode().Stretched({25, 0, 5, 0});
    // Turned towards the camera, the pill would still slant near the screen's sides.
    counter.root.At(CountdownOffset).Scaled(CountdownSize.x / counter.root.Size().x).Add<Billboard>();
    return {root, counter.value};
}

ChestParts BuildChest(Node& parent) {
    Node& root = parent.AddChild("Chest");
    AddWithShadow<Chest>(root, "Model").Rotated(0, 18, 0);
    // Relies on BuildGlint putting a ParticleSystem on the node that it returns.
    auto& sparkles = *BuildGlint(root).At(0, 1.4f).Get<ParticleSystem>();
    sparkles.style.rate = 9;
    sparkles.style.loops = sparkles.playsOnEnable = false;
    return {root, sparkles};
}

SignParts BuildSign(Node& parent) {
    Node& root = parent.AddChild("Sign");
    Mesh posts = Mesh().Add(Shadow(1.8f, 0.4f), ShadowLift);
    // The posts reach from -0.1 to 1.9, so their feet are sunk into the ground.
    for (float x : {-1.3f, 1.3f}) posts.Add(Mesh::Box({0.26f, 2, 0.26f}, DarkTimber), {x, 0.9f, 0.25f});
    AddModel(root, "Posts", std::move(posts));

    // The board leans back, towards the camera's line of sight.
    Node& board =
        AddModel(root, "Board", Mesh::Box({3.9f, 2.1f, 0.22f}, Timber)).GetNode().At(0, 2.1f).Rotated(22, 0, 0);
    auto& face = AddModel(board, "Face", Plate(3.56f, 1.76f, Color::White()));
    face.material.color = SignCalm;
    // Unlit, the face shows the material's colour as it is set, whatever way the board leans.
    face.material.lit = false;
    // Below this node, places and sizes are in canvas units: 46 up is 1.38 on the map, above the
    // board's top edge at 1.05.
    Node& writing = face.GetNode().At(0, 0, -0.13f).AddChild("Writing").Scaled(CanvasUnit);
    Text& mainText = kit::Label(writing, "", kit::OutlinedStyle(22), 112, 28);
    mainText.GetNode().At(0, 10);
    Text& subText = kit::Label(writing, "", kit::OutlinedStyle(17, kit::color::Gold), 112, 24);
    subText.GetNode().At(0, -14);

    Node& coin = kit::Icon(writing, "coin", 36).GetNode().At(0, 46);
    // The width goes from 1 through 0 and back to 1 in one loop. Without abs the second half would
    // show the picture mirrored.
    coin.Add<Animator>().AddState({.name = "Turning", .length = 1.6f, .loops = true, .pose = [&coin](float time) {
                                       coin.scale.x = std::abs(std::cos(glm::radians(180 * time)));
                                   }});
    return {root, face.material, mainText, subText, coin, kit::Icon(writing, "survey", 36).GetNode().At(0, 46)};
}

}
