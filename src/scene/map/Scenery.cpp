/*
 * Puts together the meshes of the map's scenery from rods, lumps, gems, boxes and plates. The
 * functions keep no state and add no nodes; what varies comes from Noise and the seed, so the same
 * arguments give the same mesh. Most models are made around the origin, with parts sunk a little
 * below it to hide their open undersides. Track, Fence and Ladder instead take points of the map,
 * and their meshes need no further placing.
 */
#include "scene/map/Scenery.h"

#include "scene/map/Solids.h"

namespace scene::scenery {

using namespace paint;

// Darker than the cliffs that it stands before.
constexpr Color Beam = Color::Hex(0x96532a);

Mesh Pine(int seed) {
    // Noise runs from -1 to 1, so the share runs from 0 to 1 between the two greens.
    const Color needles = Lerp(Color::Hex(0x2c8a52), Color::Hex(0x58ad45), 0.5f + 0.5f * Noise(seed));
    Mesh mesh = Rod({0, -0.3f, 0}, {0, 0.9f, 0}, 0.24f, 0.18f, 4, DarkTimber);
    for (int tier = 0; tier < 3; ++tier) {
        // Higher tiers are narrower, shorter and lighter: the radii are 1.3, 1.01 and 0.72, and
        // the bases stand at 0.7, 1.6 and 2.5. The first tip, at 2.45, reaches into the next tier.
        // The 25 degree turns keep the edges of the tiers from lining up.
        const auto up = float(tier);
        mesh.Add(
            Rod({0, 0, 0}, {0, 1.75f - 0.15f * up, 0}, 1.3f - 0.29f * up, 0, 7, needles.Shaded(0.88f + 0.12f * up)),
            {0, 0.7f + 0.9f * up, 0}, {0, 25 * up, 0});
    }
    return mesh;
}

// The next seed gives the small lump another shape than the large one. It is also the shape of the
// large lump in the bush with the next seed.
Mesh Bush(int seed) {
    return Mesh()
        .Add(Lump(0.62f, Color::Hex(0x4da63e), seed), {0, 0.25f, 0})
        .Add(Lump(0.44f, Color::Hex(0x69bb43), seed + 1), {0.6f, 0.18f, -0.2f});
}

// A lump's rim lies 0.45 radii below its middle, here at 0.3 - 0.36 = -0.06, so the missing
// underside is in the ground.
Mesh Boulder(int seed) {
    return Mesh().Add(Lump(0.8f, Color::Hex(0xc4a58c), seed), {0, 0.3f, 0});
}

Mesh Crystals(int seed) {
    const Color color = Noise(seed, 9) > 0 ? Color{0.4f, 1.0f, 1.2f} : Color{1.15f, 0.58f, 0.95f};
    Mesh mesh;
    for (float lean : {-1.0f, 0.1f, 0.9f}) {
        // This is half of the gem's height. The nearly upright gem gets 0.77 and so reaches from
        // about -0.47 to 1.07, while the outer two are shorter and tip away from the middle.
        const float length = 0.8f - 0.3f * std::abs(lean);
        mesh.Add(Gem({0.22f, length, 0.22f}, color), {0.3f * lean, 0.3f, -0.1f * lean}, {0, 30, -28 * lean});
    }
    return mesh;
}

Mesh Tuft(int seed) {
    Mesh mesh;
    for (float lean : {-1.0f, 0.0f, 1.0f}) {
        // The middle blade is 0.34 to 0.5 high, the outer ones 0.24 to 0.4.
        const float x = lean * 0.11f, height = 0.42f - 0.1f * std::abs(lean) + 0.08f * Noise(seed, int(lean));
        mesh.AddTriangle({{{x - 0.08f, 0, 0}, {x + lean * 0.16f, height, 0.1f}, {x + 0.08f, 0, 0}}},
                         {Color::Hex(0x4f9e36), Color::Hex(0x8fd44a), Color::Hex(0x4f9e36)});
    }
    return mesh;
}

Mesh Flowers(int seed) {
    constexpr std::array Petals{Color::White(), Color::Hex(0xff9cc0), Color::Hex(0xfff08a), Color::Hex(0xc9a8ff)};
    // The colours repeat after four seeds: seed 6 takes the third. The cast keeps the index in
    // range for a negative seed too.
    const Color petal = Petals[std::size_t(seed) % Petals.size()];
    Mesh mesh;
    for (int i = 0; i < 3; ++i)
        mesh.Add(Mesh::Disc(0.13f, 5, Gold, petal.Shaded(1.15f)), {0.3f * float(i - 1), 0.16f, 0.3f * Noise(seed, i)},
                 {-25, 0, 0});
    return mesh;
}

Mesh Toadstool() {
    // The cap begins at 0.26, below the stem's end at 0.3, which hides the rod's open top.
    return Rod({0, 0, 0}, {0, 0.3f, 0}, 0.1f, 0.08f, 4, Color::Hex(0xfff3d8))
        .Add(Mesh::Lathe({{0.3f, 0.26f}, {0.2f, 0.43f}, {0, 0.5f}}, 6, Color::Hex(0xf0503c)));
}

Mesh Barrel() {
    // The last point, at radius 0, closes the lid. The hoop's radius of 0.5 clears the widest part
    // of the barrel by 0.02.
    return Mesh::Lathe({{0.38f, 0}, {0.48f, 0.5f}, {0.38f, 1}, {0, 1}}, 7, Timber)
        .Add(Mesh::Lathe({{0.5f, 0.42f}, {0.5f, 0.58f}}, 7, Iron));
}

// The panel and the brace lie 0.01 and 0.02 before the box, so the three don't flicker. The
// panel's diagonal is 0.93, which the brace's 0.95 just covers.
Mesh Crate() {
    return Mesh()
        .Add(Mesh::Box({0.9f, 0.9f, 0.9f}, Timber.Shaded(1.15f)), {0, 0.45f, 0})
        .Add(Plate(0.66f, 0.66f, DarkTimber), {0, 0.45f, -0.46f})
        .Add(Plate(0.95f, 0.16f, Timber.Shaded(1.15f)), {0, 0.45f, -0.47f}, {0, 0, 45});
}

Mesh Cart() {
    Mesh mesh;
    const Vec3 stretch{1.4f, 1, 1};
    // A rod of four sides has its corners on the diagonals, so this is a box with sides along x
    // and z that widens upwards. The iron slab covers its open top.
    mesh.Add(Rod({0, 0.4f, 0}, {0, 1.2f, 0}, 0.65f, 0.88f, 4, Color::Hex(0xc8503a)), Vec3(0), Vec3(0), stretch);
    mesh.Add(Mesh::Box({1.9f, 0.14f, 1.38f}, Iron), {0, 1.2f, 0});
    for (int i = 0; i < 3; ++i)
        mesh.Add(Lump(i == 1 ? 0.56f : 0.42f, Gold, i), {0.45f * float(i - 1), 1.4f, 0.1f * Noise(i)});
    for (float x : {-0.45f, 0.45f})
        for (float z : {-0.6f, 0.46f})
            mesh.Add(Mesh::Cylinder(0.28f, 0.28f, 0.14f, 7, Iron.Shaded(0.7f)), {x, 0.42f, z}, {90, 0, 0});
    return mesh;
}

Mesh Hut() {
    constexpr Color Roof = Color::Hex(0xd9533c), Window{1.4f, 1.2f, 0.6f};
    Mesh mesh;
    mesh.Add(Mesh::Box({3, 2.4f, 2.6f}, Color::Hex(0xf3dcae)), {0, 0.7f, 0});
    // Fills the front gable only. It rises 1.1 over a half width of 1.5, about 36 degrees, which
    // is the tilt of the roof's slabs; change them together.
    mesh.AddTriangle({-1.5f, 1.9f, -1.3f}, {0, 3, -1.3f}, {1.5f, 1.9f, -1.3f}, Timber);
    for (float side : {-1.0f, 1.0f}) {
        mesh.Add(Mesh::Box({2.35f, 0.2f, 3.2f}, Roof), {side * 0.9f, 2.42f, 0}, {0, 0, -side * 36});
        mesh.Add(Mesh::Box({0.24f, 2.4f, 0.24f}, DarkTimber), {side * 1.45f, 0.7f, -1.25f});
    }
    mesh.Add(Mesh::Box({0.5f, 1.2f, 0.5f}, Stone), {0.9f, 2.9f, 0.5f});
    mesh.Add(Plate(0.8f, 1.6f, DarkTimber), {-0.55f, 0.55f, -1.32f});
    // Frame and pane lie 0.02 and 0.04 before the wall, in that order, so the pane stays visible.
    mesh.Add(Plate(0.86f, 0.8f, DarkTimber), {0.65f, 1, -1.32f}).Add(Plate(0.64f, 0.58f, Window), {0.65f, 1, -1.34f});
    return mesh;
}

Mesh Adit() {
    Mesh mesh;
    mesh.Add(Mesh::Box({1.5f, 1.7f, 1.2f}, Color::Hex(0x2a1810)), {0, 0.75f, 0.35f});
    mesh.Add(Mesh::Box({2.2f, 0.32f, 1.4f}, Beam), {0, 1.72f, 0.3f}, {0, 0, -2});
    for (float side : {-1.0f, 1.0f}) {
        mesh.Add(Mesh::Box({0.28f, 1.7f, 1.2f}, Beam), {side * 0.82f, 0.75f, 0.25f});
        // The boards lie just before the posts, whose front is at -0.35, and tilt in opposite
        // ways.
        mesh.Add(Plate(1.7f, 0.22f, Timber.Shaded(1.25f)), {0, 0.8f + 0.25f * side, -0.38f}, {0, 0, side * 12});
    }
    return mesh;
}

Mesh MineEntrance() {
    constexpr Color Dark = Color::Hex(0x1c100c), Ember = Color::Hex(0xc06a1a), Rock = Color::Hex(0xa89a9c);
    Mesh mesh;
    mesh.Add(Mesh::Box({3.6f, 3.3f, 2.4f}, Rock.Shaded(0.8f)), {0, 1.55f, 1.25f});
    // Two triangles close the opening 0.05 before the block. Their lower corners have the ember
    // colour and the upper ones the dark, so the glow fades upwards.
    mesh.AddTriangle({{{-1.6f, -0.1f, 0}, {-1.6f, 3, 0}, {1.6f, 3, 0}}}, {Ember, Dark, Dark});
    mesh.AddTriangle({{{-1.6f, -0.1f, 0}, {1.6f, 3, 0}, {1.6f, -0.1f, 0}}}, {Ember, Dark, Ember});
    mesh.Add(Mesh::Box({4.7f, 0.55f, 0.75f}, Beam.Shaded(1.15f)), {0, 3.15f, -0.2f}, {0, 0, 1.5f});
    for (float side : {-1.0f, 1.0f}) {
        mesh.Add(Mesh::Box({0.5f, 3.2f, 0.55f}, Beam), {side * 1.7f, 1.4f, -0.15f}, {0, 0, side * 3});
        mesh.Add(Mesh::Box({1.2f, 0.26f, 0.3f}, DarkTimber), {side * 1.2f, 2.55f, -0.15f}, {0, 0, -side * 42});
        // The side goes into the seed, which gives 2 and 4 here and 6 and 8 below, so left and
        // right don't match.
        mesh.Add(Lump(1.5f, Rock, int(side) + 3), {side * 3, 0.6f, 1}, Vec3(0), {0.9f, 1.7f, 1});
        mesh.Add(Lump(1.35f, Rock, int(side) + 7), {side * 1.3f, 3.6f, 1.35f});
        // Crossed picks over the lintel.
        mesh.Add(Rod({0, -0.7f, 0}, {0, 0.65f, 0}, 0.08f, 0.08f, 4, DarkTimber)
                     .Add(Gem({0.55f, 0.14f, 0.1f}, Steel), {0, 0.55f, 0}),
                 {0, 3.6f, -0.7f}, {0, 0, side * 40});
    }
    return mesh.Add(Lump(0.36f, Gold, 2), {0, 3.45f, -0.8f});
}

Mesh LampPost() {
    return Rod({0, -0.1f, 0}, {0, 2.6f, 0}, 0.14f, 0.11f, 4, DarkTimber)
        .Add(Mesh::Box({0.95f, 0.14f, 0.16f}, Timber), {0.28f, 2.55f, 0})
        .Add(Rod({0, 0.2f, 0}, {0, 0.55f, 0}, 0.34f, 0, 4, Iron.Shaded(0.7f)), LanternPoint);
}

Mesh Track(const std::vector<Vec3>& points) {
    const auto sideAt = [&](std::size_t i) {
        // The direction at a point runs from the point before to the one after, or to the point
        // itself at either end. Pieces that meet share this side vector, so bends have no gaps.
        // Neighbouring points must differ in x or z, or there is nothing to normalize.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0];
        return glm::normalize(Vec3(along.z, 0, -along.x));
    };
    const Vec3 lift{0, 0.16f, 0};
    Mesh mesh;
    // Fewer than two points give an empty mesh.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The side vectors have length 1, so the bed is 2 wide. Bed, sleepers and rails lie at
        // 0.04, 0.096 and 0.16 above the points, which keeps them from cutting into each other.
        const Vec3 from = points[i], to = points[i + 1], a = sideAt(i), b = sideAt(i + 1), bed = lift * 0.25f;
        mesh.AddQuad(from - a + bed, to - b + bed, to + b + bed, from + a + bed, Soil.Shaded(0.92f));
        for (float side : {-0.5f, 0.5f})
            mesh.Add(Rod(from + a * side + lift, to + b * side + lift, 0.09f, 0.09f, 3, Iron.Shaded(1.25f)));
        for (float share : {0.25f, 0.75f}) {
            const Vec3 middle = Lerp(from, to, share) + lift * 0.6f, across = Lerp(a, b, share) * 0.82f;
            const Vec3 half = glm::normalize(to - from) * 0.16f;
            mesh.AddQuad(middle - across - half, middle - across + half, middle + across + half, middle + across - half,
                         DarkTimber);
        }
    }
    return mesh;
}

Mesh Fence(const std::vector<Vec3>& points) {
    Mesh mesh;
    for (std::size_t i = 0; i < points.size(); ++i) {
        mesh.Add(Mesh::Box({0.2f, 1, 0.2f}, Timber), points[i] + Vec3(0, 0.4f, 0));
        // Rails run back to the post before, so the first post has none. A closed fence must
        // repeat its first point at the end.
        if (i == 0) continue;
        for (float y : {0.32f, 0.68f})
            mesh.Add(Rod(points[i - 1], points[i], 0.08f, 0.08f, 3, Timber.Shaded(1.15f)), {0, y, 0});
    }
    return mesh;
}

Mesh Ladder(Vec3 foot, Vec3 top) {
    // The rungs run along x whatever way the ladder climbs, which suits a cliff that faces along
    // z.
    const Vec3 side{0.42f, 0, 0};
    Mesh mesh = Rod(foot - side, top - side, 0.1f, 0.1f, 4, DarkTimber);
    mesh.Add(Rod(foot + side, top + side, 0.1f, 0.1f, 4, DarkTimber));
    // Rounding down keeps rungs at least 0.55 apart: a length of 3.5 gives 6 parts and so 5 rungs,
    // 0.58 apart. Below 1.1 there are none.
    const int rungs = int(glm::distance(foot, top) / 0.55f);
    for (int i = 1; i < rungs; ++i)
        mesh.Add(Rod(-side, side, 0.08f, 0.08f, 3, Timber.Shaded(1.2f)), Lerp(foot, top, float(i) / float(rungs)));
    return mesh;
}

}
