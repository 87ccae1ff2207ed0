/*
 * Shapes the map's ground as a stair of sloping terraces and cliffs with a stream running down.
 * Edge, Foot, Height and StreamX give the shape as plain functions of place, and both the meshes
 * and At draw on them. Terrace lays lines of corners, one corner for each of Columns, from a
 * level's front edge to the cliff's foot and on up the cliff, and Join fills the strip between two
 * lines. It ends on the very line that the next level starts with, so the meshes meet without a
 * seam.
 */
#include "scene/map/Terrain.h"

#include "scene/map/Solids.h"

namespace scene::terrain {
namespace {

struct Step {
    float z, y;
};
// Each level's front edge; the last is only the top of the highest cliff.
constexpr std::array<Step, Levels + 1> Steps{
    {{-18, -6.9f}, {-2.9f, -4.6f}, {9.3f, -0.7f}, {22.7f, 3.7f}, {37.1f, 8.1f}, {52, 14.2f}, {62, 24}}};
// A cliff takes up 1.1 along z. Beyond 10.5 to either side the ground climbs, by 0.2 for each unit
// of x.
constexpr float CliffDepth = 1.1f, ValleyHalfWidth = 10.5f;

// Fine in the middle, where the camera looks. The stream has a bank, two strips of water and a bank.
constexpr float StreamMiddle = 8.5f;
// The columns must ascend, and one must be exactly StreamMiddle, which GroundLine compares with to
// find the deep water. Those at 7.65, 8.5 and 9.35 are the water.
constexpr std::array<float, 27> Columns{-HalfWidth, -21,  -17.5f, -14.8f, -12.5f, -10.5f, -8.9f, -7.4f, -6,
                                        -4.5f,      -3,   -1.5f,  0,      1.5f,   3,      4.4f,  5.8f,  7.2f,
                                        7.65f,      8.5f, 9.35f,  9.8f,   11.5f,  14,     17,    21,    HalfWidth};

constexpr Color Meadow = Color::Hex(0x9fd24c), DeepMeadow = Color::Hex(0x55ab4a);
constexpr Color Shallows = Color::Hex(0x74dcee), Deep = Color::Hex(0x2ba3e0), Foam{0.9f, 1.02f, 1.08f};

struct Corner {
    Vec3 position;
    Color color;
};
using Line = std::array<Corner, Columns.size()>;

// Takes the column and not the final x, which GroundLine shifts with the stream's bends.
bool IsWater(float column) {
    return std::abs(column - StreamMiddle) < 1;
}

float Height(int level, float x, float z) {
    // The lowest level is flat, as GroundLine colours it as water throughout.
    if (level == 0) return Steps[0].y;
    return Steps[level].y + Rise * (z - Steps[level].z) + 0.2f * std::max(0.0f, std::abs(x) - ValleyHalfWidth);
}

Color Grass(float x, float z) {
    const float patches = std::sin(x * 0.55f + z * 0.3f) * std::sin(z * 0.47f - x * 0.2f);
    // The last term darkens the grass towards the sides: by 0.35 at x = 10.
    return Lerp(Meadow, DeepMeadow, Clamp01(0.3f + 0.42f * patches + 0.0035f * x * x));
}

// A line across a terrace, from its edge (0) to the foot of the next cliff (1).
Line GroundLine(int level, float share) {
    Line line;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const float column = Columns[i];
        const int id = level * 1000 + int(share * 100);
        // Only corners inside the terrace are moved at random. Its first and last lines must stay
        // exact, since other strips join there, and the stream keeps its banks.
        const float loose = share > 0 && share < 1 && std::abs(column - StreamMiddle) > 2 ? 0.4f : 0;
        const float z = Lerp(Edge(level, column), Foot(level, column), share) + loose * Noise(id, int(i));
        // Columns up to 1.5 from the stream follow its bends fully, so its width holds. The pull
        // is a half at a distance of 3 and ends at 4.5.
        const float pull = Clamp01(1.5f - std::abs(column - StreamMiddle) / 3);
        const float x = column + (StreamX(z) - StreamMiddle) * pull + loose * Noise(id, int(i) + 50);
        Corner& corner = line[i] = {{x, Height(level, x, z), z}, Grass(x, z)};
        if (level == 0) {
            corner.color = Lerp(Deep, Shallows, share * share * share);
        } else if (IsWater(column)) {
            corner.position.y -= 0.28f;
            corner.color = column == StreamMiddle ? Deep : Shallows;
        } else if (share == 1) {
            corner.color = corner.color * Color{0.52f, 0.66f, 0.78f};
        }
        // Comes after the other colours because it replaces them, at the lowest level too, where
        // the waterfall lands.
        if (IsWater(column) && share == 1) corner.color = Foam;
    }
    return line;
}

// A line along a cliff, from its foot (0) to its top (1), that stands out by `bulge`.
Line CliffLine(const Line& foot, const Line& top, float share, float bulge, Color rock) {
    Line line;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const int id = int(foot[0].position.z * 10 + share * 9);
        Vec3 position = Lerp(foot[i].position, top[i].position, share);
        if (IsWater(Columns[i])) {
            // The waterfall leans out evenly and skips the rock's roughness below.
            position.z -= 0.45f * share;
            line[i] = {position, Lerp(Foam, Shallows, Clamp01(0.3f + share + 0.35f * Noise(id, int(i))))};
            continue;
        }
        // Zero at the foot, so that the cliff starts exactly on the ground line. It is 1 up to a
        // share of 0.83 and falls to 0.44 at 0.97, which calms the turf's edge.
        const float rough = share > 0 ? std::min(1.0f, 4 * (1.08f - share)) : 0;
        // The first noise depends on the cliff and the column alone, so a bulge runs through the
        // full height; the second changes from line to line. Less z is further out.
        position.z -= bulge + rough * (0.42f * Noise(int(foot[0].position.z), int(i)) + 0.14f * Noise(id, int(i)));
        position.y += rough * 0.2f * Noise(id, int(i) + 50);
        line[i] = {position, rock};
    }
    return line;
}

// Each face is a little lighter or darker than its neighbours, which gives the ground its facets.
void Join(Mesh& mesh, const Line& near, const Line& far, float variety) {
    const auto add = [&](const Corner& a, const Corner& b, const Corner& c) {
        // The count of faces so far gives each face its own draw.
        const float shade = 1 + variety * Noise(int(mesh.Faces().size()), int(a.position.z));
        mesh.AddTriangle({a.position, b.position, c.position},
                         {a.color.Shaded(shade), b.color.Shaded(shade), c.color.Shaded(shade)});
    };
    for (std::size_t i = 0; i + 1 < near.size(); ++i) {
        // Picks at random which diagonal splits the cell, which breaks up the regular grid. Both
        // ways keep the faces turned to the same side.
        if (Noise(int(i), int(near[0].position.z * 3)) > 0) {
            add(near[i], far[i], far[i + 1]);
            add(near[i], far[i + 1], near[i + 1]);
        } else {
            add(near[i], far[i], near[i + 1]);
            add(near[i + 1], far[i], far[i + 1]);
        }
    }
}

}

float Edge(int level, float x) {
    const auto phase = float(level) * 2.1f;
    const float bays = 0.45f * std::sin(x * 0.5f + phase) + 0.2f * std::sin(x * 1.3f - phase);
    // The bays move the edge by at most 0.65. The last term brings it forward at the sides, by 0.8
    // at x = 10 and no more than 2.4.
    return Steps[level].z + bays - 0.008f * std::min(x * x, 300.0f);
}

float Foot(int level, float x) {
    // The limit matters for the line on top of the highest cliff: GroundLine asks for its foot
    // too, though a share of 0 gives it no weight.
    return Edge(std::min(level + 1, Levels), x) - CliffDepth;
}

Vec3 At(float x, float z) {
    int level = 0;
    while (level + 1 < Levels && z >= Edge(level + 1, x)) ++level;
    // A place on a cliff's face counts as the lower level until it reaches the edge above. The
    // stream's bed, 0.28 lower, is not taken into account.
    return {x, Height(level, x, z), z};
}

float StreamX(float z) {
    return StreamMiddle + 0.45f * std::sin(z * 0.55f);
}

// The level must be below Levels, because the cliff needs the step above it.
Mesh Terrace(int level) {
    Mesh mesh;
    Line last = GroundLine(level, 0);
    const auto extend = [&](const Line& next, float variety) {
        Join(mesh, last, next, variety);
        last = next;
    };
    for (float share : {0.17f, 0.35f, 0.53f, 0.7f, 0.87f, 1.0f}) extend(GroundLine(level, share), 0.04f);

    // Kept before the beds replace `last`, since the cliff's lines are all measured between these
    // two.
    const Line foot = last, top = GroundLine(level + 1, 0);
    // The rock lies in beds, each set back a little from the one below.
    struct Bed {
        float from, to, bulge;
        Color color;
    };
    constexpr std::array<Bed, 3> Beds{{{0, 0.3f, 0.42f, Color::Hex(0xb9795a)},
                                       {0.33f, 0.58f, 0.24f, Color::Hex(0xeec48c)},
                                       {0.61f, 0.86f, 0.08f, Color::Hex(0xd6955f)}}};
    for (const Bed& bed : Beds) {
        // The first bed starts without a bulge, exactly on the foot. For the others, the strip
        // from the bed below to this line is the ledge.
        const Line base = CliffLine(foot, top, bed.from, bed.from > 0 ? bed.bulge : 0, bed.color.Shaded(0.86f));
        if (bed.from > 0) extend(base, 0.03f);
        // For the first bed this swaps the ground's colours for rock at the same places, so that
        // grass does not blend into the cliff.
        last = base;
        extend(CliffLine(foot, top, bed.to, bed.bulge, bed.color), 0.06f);
    }
    // The turf hangs over the edge.
    last = CliffLine(foot, top, 0.83f, 0.4f, DeepMeadow.Shaded(0.72f));
    // The turf is a strip of its own that starts at 0.83, below the last bed's end at 0.86, and
    // further out. The overlap hides the gap between them.
    extend(CliffLine(foot, top, 0.97f, 0.42f, DeepMeadow), 0.05f);
    extend(top, 0.04f);
    return mesh;
}

}
