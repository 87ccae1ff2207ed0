/*
 * Builds the mountain on which the mines lie, and sets the camera that looks at it. Still scenery
 * is merged into the meshes of a Landscape, which also records the ground that is taken; things
 * that move, glow or change colour get nodes of their own. Pits, tracks and the camp claim their
 * places first, and the boulders and scattered plants then fill what is left. Landscape's Show
 * turns the gathered meshes into nodes, so it has to follow everything that adds to them. Heights
 * come from terrain, and this code mostly chooses x and z.
 */
#include "scene/map/Mountain.h"

#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "scene/map/MapEffects.h"
#include "scene/map/Scenery.h"
#include "scene/map/Solids.h"
#include "scene/map/Terrain.h"

namespace scene {
namespace {

using terrain::At;

// The x and z of each slot. The tutorial's two, 11 and 37, lie side by side in the middle of the first view.
// clang-format off
constexpr std::array<std::array<float, 2>, MineSlotCount> Slots{{
    {-4.4f, 45.0f}, {-0.9f, 45.2f}, {2.5f, 45.0f}, {5.8f, 44.2f},
    {-6.0f, 42.2f}, {-2.9f, 42.3f}, {0.5f, 42.4f}, {3.7f, 42.0f},
    {-5.0f, 39.1f}, {5.4f, 39.0f}, {5.3f, 33.4f}, {-1.7f, 39.3f},
    {2.0f, 33.6f}, {-1.3f, 33.5f},
    {-5.7f, 30.4f}, {-2.5f, 30.6f}, {0.8f, 30.7f}, {4.2f, 30.5f},
    {-4.4f, 27.6f}, {-1.0f, 27.7f}, {2.4f, 27.8f}, {5.5f, 27.5f},
    {-5.6f, 24.7f}, {-2.4f, 24.8f}, {0.9f, 24.9f}, {4.2f, 24.7f},
    {-4.5f, 17.1f}, {-1.2f, 17.2f}, {2.2f, 17.0f}, {5.4f, 17.0f},
    {-5.7f, 14.2f}, {-2.5f, 14.3f}, {0.8f, 14.2f}, {4.1f, 14.1f},
    {-4.4f, 11.3f}, {-1.1f, 11.4f}, {2.2f, 11.3f}, {1.9f, 39.4f}, {5.4f, 11.2f},
    {-5.3f, 5.7f}, {-1.9f, 5.9f}, {1.6f, 5.8f}, {5.0f, 5.6f},
    {-5.0f, 2.6f}, {-1.5f, 2.9f}, {1.8f, 2.7f}, {5.0f, 2.5f},
    {-4.5f, -0.5f}, {-1.5f, -0.3f}, {1.5f, -0.4f}, {4.5f, -0.6f},
}};
// clang-format on

constexpr float LowerTrackZ = 19.6f, UpperTrackZ = 47.5f, EntranceZ = 50;
// Lays flat things, such as the pits, along the slope of the terraces.
const Vec3 GroundTilt{-terrain::Tilt, 0, 0};

// Gathers the scenery into patches, so that those outside the view are not drawn, and remembers which ground is taken.
class Landscape {
public:
    // The mesh's centre alone picks the patch, so a long mesh such as a track stays whole in one.
    // Patches are 7 units wide: a centre at x = 10, z = 20 falls into (1, 2). Rounding with floor
    // keeps negative coordinates apart from positive ones, where a plain cast would merge the
    // cells around zero.
    void Add(const Mesh& mesh, Vec3 position = Vec3(0), Vec3 rotation = Vec3(0), float scale = 1) {
        const Vec3 middle = position + mesh.Center();
        patches[{int(std::floor(middle.x / 7 + 0.5f)), int(std::floor(middle.z / 7))}].Add(mesh, position, rotation,
                                                                                           Vec3(scale));
    }

    // Something that casts a shadow and keeps `radius` around it for itself.
    void Stand(const Mesh& mesh, Vec3 position, float radius, float turn = 0, float scale = 1) {
        // Turned and scaled before the shadow is cast, because the shadow has to fit the mesh as
        // it stands. The radius is not scaled along with it.
        const Mesh placed = Mesh().Add(mesh, Vec3(0), {0, turn, 0}, Vec3(scale));
        Add(placed, position);
        Add(CastShadow(placed, terrain::Rise), position);
        Reserve(position, radius);
    }

    void Reserve(Vec3 position, float radius) { taken.emplace_back(position.x, position.z, radius); }

    // Height plays no part. Circles may touch but not overlap: a bush that asks for 0.55 must be
    // at least 2 units from the middle of a pit, which holds 1.45. The stream is kept free
    // separately, 1.2 to either side of its middle.
    bool IsFree(Vec3 position, float radius) const {
        const Vec2 point{position.x, position.z};
        return std::abs(position.x - terrain::StreamX(position.z)) > 1.2f + radius &&
               std::ranges::none_of(taken,
                                    [&](Vec3 spot) { return glm::distance(Vec2(spot), point) < spot.z + radius; });
    }

    // Moves the meshes out of the patches, so it can be called only once.
    void Show(Node& parent) {
        for (auto& [cell, mesh] : patches) AddModel(parent, "Scenery", std::move(mesh));
    }

private:
    std::map<std::pair<int, int>, Mesh> patches;
    // As x, z and radius.
    std::vector<Vec3> taken;
};

// A terrace reaches from its edge, at the lower z, back to its foot, where the cliff to the next
// level rises. So the cliff above a level lies between AtFoot(level, x) and OnEdge(level + 1, x).
Vec3 OnEdge(int level, float x) {
    return At(x, terrain::Edge(level, x) + 0.35f);
}

Vec3 AtFoot(int level, float x, float distance = 0.3f) {
    return At(x, terrain::Foot(level, x) - distance);
}

// The dug earth that marks a slot also while it is empty.
Mesh Pit(int seed) {
    constexpr int Sides = 8;
    const auto ring = [&](int i, float radius, float height) {
        const float angle = glm::radians(-360.0f * float(i) / Sides) + Noise(seed);
        // The remainder gives corner 8 the same noise as corner 0, or the ring would not close.
        // Inner and outer rings share the factor too, so the rim keeps its width in proportion.
        const float uneven = 1 + 0.09f * Noise(seed, i % Sides);
        return Vec3(std::cos(angle) * radius, height, std::sin(angle) * radius * 0.92f) * uneven;
    };
    const Color floor = Color::Hex(0x94623c);
    Mesh mesh;
    for (int i = 0; i < Sides; ++i) {
        const Vec3 crest = ring(i, 1.2f, 0.1f), next = ring(i + 1, 1.2f, 0.1f);
        mesh.AddTriangle({Vec3(0), crest, next}, {floor.Shaded(0.8f), floor.Shaded(1.2f), floor.Shaded(1.2f)});
        mesh.AddQuad(crest, ring(i, 1.5f, 0), ring(i + 1, 1.5f, 0), next,
                     paint::Soil.Shaded(1 + 0.06f * Noise(i, seed)));
    }
    for (int i : {0, 1})
        mesh.Add(Gem(Vec3(0.2f - 0.06f * float(i)), paint::Stone),
                 {0.5f * Noise(seed, 20 + i), 0.05f, 0.5f * Noise(seed, 30 + i)}, {20, 50 * float(seed), 30});
    return mesh;
}

void DigPits(Landscape& land) {
    for (int id = 0; id < MineSlotCount; ++id) {
        // The outer ring has a height of 0, and the small lift keeps it from coinciding with the
        // ground.
        land.Add(Pit(id), MineSlotPosition(id) + Vec3(0, 0.03f, 0), GroundTilt);
        land.Reserve(MineSlotPosition(id), 1.45f);
    }
    // Nothing is built for these two here; they only get their room.
    for (Vec3 place : {ChestPosition(), SignPosition()}) land.Reserve(place, 1.8f);
}

void LayTrack(Landscape& land, const std::vector<Vec3>& points) {
    land.Add(scenery::Track(points));
    // The points of the lower track are about 1.5 apart, so circles of 1.1 overlap and leave no
    // gap for a plant between them.
    for (Vec3 point : points) land.Reserve(point, 1.1f);
}

// The lower track follows the cliff behind it.
Vec3 OnLowerTrack(float x) {
    return At(x, LowerTrackZ - 0.008f * x * x);
}

void BuildRailway(Landscape& land, Node& parent) {
    std::vector<Vec3> lower, upper{At(0, EntranceZ + 0.4f), At(0, 49.2f), At(-0.5f, 48.2f), At(-1.5f, 47.6f)};
    for (int i = -11; i <= 11; ++i) lower.push_back(OnLowerTrack(1.5f * float(i)));
    // Carries on from the four points that lead out of the entrance, and bends forward with the
    // square of i: from x = -2.9, z = 47.4 to x = -18.9, z = 44.8.
    for (int i = 2; i <= 13; ++i) upper.push_back(At(-1.45f * float(i), UpperTrackZ - 0.016f * float(i * i)));
    LayTrack(land, lower);
    LayTrack(land, upper);
    land.Stand(scenery::Cart(), At(-4.2f, UpperTrackZ - 0.13f), 1, -3);

    Node& cart = AddModel(parent, "Cart", scenery::Cart()).GetNode();
    cart.Add<Animator>().AddState({.name = "Rolling", .length = 22, .loops = true, .pose = [&cart](float time) {
                                       const float x = Lerp(-16.0f, 16.0f, time);
                                       // The track's slope is -0.016x, which is about 0.9 degrees
                                       // of turn for each unit of x, so the cart points along the
                                       // rails: 9 degrees at x = 10. Whoever changes the curve in
                                       // OnLowerTrack must change this factor as well. The sine
                                       // rocks it nearly twice a second.
                                       cart.At(OnLowerTrack(x)).Rotated(0, x * 0.9f, 1.2f * std::sin(time * 260));
                                   }});
}

void BuildCamp(Landscape& land, Node& parent) {
    land.Add(scenery::MineEntrance(), At(0, EntranceZ));
    land.Add(Mesh::Disc(4.2f, 10, paint::Soil.WithAlpha(0.99f), paint::Soil.WithAlpha(0)),
             At(0, 49) + Vec3(0, 0.02f, 0), GroundTilt);
    // The entrance is added without Stand, so its room has to be claimed by hand.
    land.Reserve(At(0, EntranceZ), 3.4f);
    land.Stand(scenery::Hut(), At(-9.4f, 42.6f), 2, -28);
    land.Stand(scenery::Hut(), At(-9, 4.2f), 2, -35);
    for (Vec3 place : {At(-5.4f, 49.4f), At(-6.4f, 49.2f), At(-7.7f, 39.9f), At(-7.6f, 32.4f), At(-7, 1)})
        land.Stand(scenery::Barrel(), place, 0.5f);
    for (Vec3 place : {At(-7.6f, 48.9f), At(-8.7f, 39.5f), At(-7.6f, 15.9f), At(-7.7f, 26.6f)})
        land.Stand(scenery::Crate(), place, 0.6f, 30 * Noise(int(place.z)));

    // A ladder starts 0.8 in front of the cliff and ends 0.6 above the edge of the next level.
    for (auto [level, x] : {std::pair{1, -3.4f}, {2, 6.3f}, {3, 3.7f}, {4, -9.0f}}) {
        land.Add(scenery::Ladder(AtFoot(level, x, 0.8f), OnEdge(level + 1, x) + Vec3(0, 0.6f, -0.5f)));
        land.Reserve(AtFoot(level, x), 0.8f);
    }
    for (auto [level, x] : {std::pair{1, 3.4f}, {2, -4.6f}, {3, 0.6f}}) {
        land.Add(scenery::Adit(), AtFoot(level, x, 0.55f));
        land.Reserve(AtFoot(level, x), 1.2f);
    }
    for (auto [level, from] : {std::pair{1, -8.0f}, {1, 1.0f}, {3, -12.0f}, {4, -12.5f}, {5, -7.5f}, {5, 2.5f}}) {
        std::vector<Vec3> posts;
        for (int i = 0; i < 4; ++i) posts.push_back(OnEdge(level, from + 1.4f * float(i)));
        land.Add(scenery::Fence(posts));
        for (Vec3 post : posts) land.Reserve(post, 0.6f);
    }
    for (auto [place, turn] : {std::pair{At(-2.7f, 49), 180.0f},
                               {At(2.5f, 49), 0.0f},
                               {At(-7.6f, 29), 0.0f},
                               {At(-7.5f, 12.4f), 0.0f},
                               {At(6.8f, 4), 180.0f}}) {
        land.Stand(scenery::LampPost(), place, 0.3f, turn);
        // The post is merged into the scenery, but its glass is unlit and needs a material of its
        // own. Place and turn must equal the post's, or the glass would hang beside it.
        Node& post = parent.AddChild("Lantern").At(place).Rotated(0, turn, 0);
        auto& glass = AddModel(post, "Glass", Mesh::Box({0.34f, 0.44f, 0.34f}, Color::Hex(0xffe98f)));
        glass.material.lit = false;
        BuildHalo(glass.GetNode().At(scenery::LanternPoint), 2.2f, Color::Hex(0xffc94a, 0.55f));
    }
}

// Boulders along the cliffs' feet, and veins of gold in their faces.
void DressCliffs(Landscape& land) {
    for (int level = 0; level < terrain::Levels - 1; ++level) {
        for (int i = -7; i <= 7; ++i) {
            // With i from -7 to 7, a step of 40 between levels keeps every seed different.
            const int seed = level * 40 + i;
            const float x = 2.3f * float(i) + Noise(seed, 1),
                        size = 0.75f + 0.3f * Noise(seed, 2) + 0.05f * std::abs(x);
            const Vec3 foot = AtFoot(level, x, 0);
            // A taken foot gives up the vein above it too, so no gold shows behind a ladder or
            // over an adit.
            if (!land.IsFree(foot, 0.2f)) continue;
            if (Noise(seed, 3) > 0.1f)
                land.Add(scenery::Boulder(seed), foot - Vec3(0, 0, 0.3f), Vec3(0), size);
            else if (std::abs(x) < 9)
                land.Add(scenery::Crystals(seed), foot - Vec3(0, 0, 0.6f));
            if (std::abs(x) > 8 || Noise(seed, 4) < -0.2f) continue;
            // About halfway up the cliff, and pulled 0.7 towards the viewer so that it sticks out
            // of the face.
            const Vec3 vein = Lerp(foot, OnEdge(level + 1, x), 0.55f + 0.1f * Noise(seed, 5)) - Vec3(0, 0, 0.7f);
            land.Add(Lump(0.3f, paint::Gold, seed), vein, {-70, 0, 0});
            land.Add(Gem(Vec3(0.2f), paint::Gold), vein + Vec3(0.45f, -0.3f, -0.15f), {20, 30, 0});
        }
    }
}

// Tries `attempts` places on every terrace, and calls `plant` with those where there is room.
template <class Plant>
void Scatter(Landscape& land, int attempts, float halfWidth, float radius, Plant plant) {
    // Level 0, the lowest, gets no plants.
    for (int level = 1; level < terrain::Levels; ++level) {
        for (int i = 0; i < attempts; ++i) {
            // Below 1000 attempts, no two places of a call share a seed. The callers' 90, 44 and
            // 260 leave the remainders 6, 2 and 1 when divided by 7, so their seeds never meet
            // either. A new call should keep to a remainder of its own, or it would try places
            // that another has tried.
            const int seed = (level * 1000 + i) * 7 + attempts;
            const float x = halfWidth * Noise(seed, 1);
            const Vec3 place = At(
                x, Lerp(terrain::Edge(level, x) + 0.7f, terrain::Foot(level, x) - 0.5f, 0.5f + 0.5f * Noise(seed, 2)));
            // The callback has to reserve the place itself, or later attempts could land on it.
            if (land.IsFree(place, radius)) plant(place, seed);
        }
    }
}

// Goes from large to small, since each kind takes ground from the next: trees first, then bushes,
// and the small plants in the gaps between them.
void Plant(Landscape& land) {
    // Trees keep clear of the field, where they would hide a mine.
    const auto isBesideField = [](Vec3 place) { return std::abs(place.x) > 8.2f || place.z > EntranceZ + 3; };
    for (Vec3 place : {At(-7.9f, 24.2f), At(-7.3f, 10.4f), At(-8.2f, 34.2f), At(-7.2f, -1.6f), At(-8.2f, 17.2f)})
        land.Stand(scenery::Pine(int(place.z)), place, 0.95f);
    // Young ones fit in under the cliffs, where only rock is behind them.
    for (auto [level, x] : {std::pair{1, -5.9f},
                            {1, -0.6f},
                            {1, 0.6f},
                            {1, 6.2f},
                            {2, 2.6f},
                            {2, 3.8f},
                            {2, -7.0f},
                            {3, 6.3f},
                            {3, -6.9f}})
        land.Stand(scenery::Pine(level + int(x)), AtFoot(level, x, 0.85f), 0.6f, 40 * x, 0.66f + 0.1f * Noise(int(x)));
    Scatter(land, 90, 21, 1, [&](Vec3 place, int seed) {
        if (!isBesideField(place)) return;
        const float size = 1.05f + 0.28f * Noise(seed, 3);
        land.Stand(scenery::Pine(seed), place, size, 180 * Noise(seed, 4), size);
    });
    Scatter(land, 44, 12, 0.55f, [&](Vec3 place, int seed) {
        land.Stand(scenery::Bush(seed), place, 0.6f, 180 * Noise(seed, 4), 0.95f + 0.2f * Noise(seed, 3));
    });
    Scatter(land, 260, 11, 0.2f, [&](Vec3 place, int seed) {
        const float kind = Noise(seed, 3);
        // A kind of 0.95 gives a toadstool, 0.7 flowers and anything up to 0.45 a tuft. Seeds of
        // successive attempts are 7 apart, and dividing by 7 makes them consecutive for the
        // flowers.
        land.Add(kind > 0.92f   ? scenery::Toadstool()
                 : kind > 0.45f ? scenery::Flowers(seed / 7)
                                : scenery::Tuft(seed),
                 place);
        land.Reserve(place, 0.3f);
    });
}

void FloatLilies(Landscape& land) {
    for (int i = 0; i < 9; ++i) {
        const Vec3 place = At(1.5f * float(i - 4) + Noise(i, 7), -6.2f + 0.7f * Noise(i, 8)) + Vec3(0, 0.04f, 0);
        land.Add(Mesh::Disc(0.36f + 0.1f * Noise(i), 7, Color::Hex(0x7cc94a), Color::Hex(0x46a03e)), place);
        if (i % 3 == 0) land.Add(Gem({0.18f, 0.22f, 0.18f}, Color::Hex(0xffc2dc)), place);
    }
}

void BuildWaterfalls(Node& parent) {
    for (int level = 0; level < terrain::Levels - 1; ++level) {
        // The stream's x depends on z, and the foot's z on x. One round settles it closely enough:
        // the foot is taken at the stream's x for z = 0, and the stream's x is then read at that
        // foot.
        const float x = terrain::StreamX(terrain::Foot(level, terrain::StreamX(0)));
        const Vec3 foot = AtFoot(level, x, 0.2f);
        BuildWaterfall(parent.AddChild("Waterfall").At(foot), OnEdge(level + 1, x) - foot - Vec3(0, 0.4f, 0.7f));
    }
}

// A sagging wire along the cliff below a terrace's edge.
LightString HangLights(Landscape& land, Node& parent, int level, float fromX, float toX) {
    constexpr int Spans = 8, SpansPerSwag = 4;
    LightString string{&parent.AddChild("Lights"), {}};
    Vec3 last{0};
    for (int i = 0; i <= Spans; ++i) {
        // The remainder starts a new swag every four spans. The sine runs through 0, 0.71, 1 and
        // 0.71 and is back at 0, so the wire hangs 0.3 below the edge at its three fixed points
        // and 0.9 at the lowest.
        const float sag = std::sin(glm::radians(180.0f * float(i % SpansPerSwag) / SpansPerSwag));
        const Vec3 point = OnEdge(level, Lerp(fromX, toX, float(i) / Spans)) - Vec3(0, 0.3f + 0.6f * sag, 1.45f);
        if (i > 0) land.Add(Rod(last, point, 0.04f, 0.04f, 3, Color::Hex(0x4a3222)));
        last = point;
        // A bulb has its own model, so that its colour can change without the others'. The wire
        // never changes and goes into the scenery.
        auto& bulb = AddModel(*string.root, "Bulb", Mesh::Sphere(0.21f, 6, 3, Color::White()));
        bulb.material.lit = false;
        bulb.material.color = BulbDim;
        Node& node = bulb.GetNode().At(point - Vec3(0, 0.2f, 0));
        // These are plain pointers to nodes under the mountain, good only as long as those nodes
        // exist.
        string.bulbs.push_back({&node, &BuildGleam(node)});
    }
    return string;
}

}

Vec3 MineSlotPosition(int id) {
    // An id outside the table throws std::out_of_range; a negative one does too, as it turns into
    // a huge index.
    const auto [x, z] = Slots.at(std::size_t(id));
    return At(x, z);
}

Vec3 ChestPosition() {
    return At(5.2f, 48.7f);
}

Vec3 SignPosition() {
    return At(-4.4f, 33.9f);
}

void PlaceCamera(Camera& camera) {
    camera.GetNode().At(0, 24.8f, 10.7f).Rotated(35, 0, 0);
    camera.background = Color::Hex(0x5fb040);
    camera.lighting = {.towardsSun = glm::normalize(TowardsSun),
                       .sun = {0.6f, 0.52f, 0.36f},
                       .sky = {0.57f, 0.6f, 0.7f},
                       .ground = {0.78f, 0.7f, 0.68f},
                       .haze = Color::Hex(0xd6ecf5),
                       .hazeStart = 38,
                       .hazeEnd = 110};
}

std::vector<LightString> BuildMountain(Node& map) {
    Node& mountain = map.AddChild("Mountain");
    for (int level = 0; level < terrain::Levels; ++level) AddModel(mountain, "Terrace", terrain::Terrace(level));

    Landscape land;
    // Fixed things do not ask whether their ground is free. DressCliffs and Plant do, and would
    // put boulders or trees on the tracks and pits if they ran earlier.
    DigPits(land);
    BuildRailway(land, mountain);
    BuildCamp(land, mountain);
    DressCliffs(land);
    Plant(land);
    FloatLilies(land);
    BuildWaterfalls(mountain);
    std::vector strings{HangLights(land, mountain, 2, -2.2f, 6), HangLights(land, mountain, 3, -6.5f, 4.5f),
                        HangLights(land, mountain, 4, -6.5f, 2.6f)};
    land.Show(mountain);
    return strings;
}

}
