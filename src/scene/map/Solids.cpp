/*
 * Makes the faceted solids that the map's models are built from, flattens a mesh into its shadow,
 * and hangs meshes on nodes. The solids pass their triangles through AddOutward, so their loops
 * need not care about the order of corners. Outline serves CastShadow, which needs a convex shape.
 * Noise is a pure function of its numbers, and that makes a lump the same at every call with the
 * same seed.
 */
#include "scene/map/Solids.h"

namespace scene {
namespace {

// Orders the corners so that the face is seen from the side away from a point inside the solid.
void AddOutward(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 inside, Color color) {
    // The cross product is the face's normal. If it points towards the inside point, swapping two
    // corners turns the face over. That point must not lie in the face's own plane.
    if (glm::dot(glm::cross(b - a, c - a), a - inside) < 0) std::swap(b, c);
    mesh.AddTriangle(a, b, c, color);
}

Vec2 OnCircle(float turns) {
    const float angle = glm::radians(360 * turns);
    return {std::cos(angle), std::sin(angle)};
}

// The corners of the smallest convex shape around the points, clockwise, but for those that barely stand out.
std::vector<Vec2> Outline(const std::vector<Vec2>& points) {
    constexpr int Directions = 10;
    std::vector<Vec2> outline;
    for (int i = 0; i < Directions; ++i) {
        // Looks in ten directions, 36 degrees apart. The minus sign makes the order clockwise in x
        // and z, so that the shadow's faces look up.
        const Vec2 way = OnCircle(-float(i) / Directions);
        const Vec2 farthest = std::ranges::max(points, {}, [way](Vec2 point) { return glm::dot(point, way); });
        // One point can be the farthest in several directions in a row and is then kept once.
        // There must be at least one point.
        if (outline.empty() || farthest != outline.back()) outline.push_back(farthest);
    }
    return outline;
}

constexpr Color Shade = Color::Hex(0x14284a);

}

float Noise(int a, int b) {
    // Unsigned arithmetic wraps around, so negative and large numbers are fine here.
    auto bits = std::uint32_t(a) * 0x9e3779b1u + std::uint32_t(b) * 0x7f4a7c15u + 0x1234567u;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    // Takes the low 16 bits: 0 gives -1 and 0x7fff gives 0.
    return float((bits ^ bits >> 15) & 0xffff) / 0x7fff - 1;
}

Mesh Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color) {
    const Vec3 along = glm::normalize(to - from);
    // For a nearly upright rod the cross product with the y axis would shrink towards zero, so z
    // takes its place. The two ends must differ.
    const Vec3 side = glm::normalize(glm::cross(along, std::abs(along.y) > 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
    const Vec3 up = glm::cross(side, along), middle = (from + to) * 0.5f;
    const auto spoke = [&](int i) {
        // The half step gives a rod of four sides flat sides, not edges, along its two axes.
        const Vec2 point = OnCircle((float(i) + 0.5f) / float(sides));
        return side * point.x + up * point.y;
    };
    Mesh mesh;
    for (int i = 0; i < sides; ++i) {
        const Vec3 a = spoke(i), b = spoke(i + 1);
        // A side is two triangles, and an end without a radius shrinks one of them to nothing,
        // which is left out. A cone of 7 sides has 7 faces.
        if (fromRadius > 0)
            AddOutward(mesh, from + a * fromRadius, from + b * fromRadius, to + a * toRadius, middle, color);
        if (toRadius > 0) AddOutward(mesh, from + b * fromRadius, to + a * toRadius, to + b * toRadius, middle, color);
    }
    return mesh;
}

Mesh Lump(float radius, Color color, int seed) {
    constexpr int Sides = 5;
    const auto corner = [&](int ring, int i) {
        // The remainder makes corner 5 the same as corner 0, noise included, which closes the
        // ring. The offsets 20, 40 and 60 keep the draws for radius, height and peak apart.
        const int id = ring * Sides + i % Sides;
        const Vec2 out = OnCircle((float(i % Sides) + 0.5f * float(ring) + 0.18f * Noise(seed, id)) / Sides) *
                         ((ring ? 0.76f : 1.08f) + 0.14f * Noise(seed, id + 20));
        return Vec3(out.x, ring ? 0.58f + 0.16f * Noise(seed, id + 40) : -0.45f, out.y) * radius;
    };
    const Vec3 peak = Vec3(0.25f * Noise(seed, 60), 0.9f, 0.25f * Noise(seed, 61)) * radius;
    Mesh mesh;
    for (int i = 0; i < Sides; ++i) {
        AddOutward(mesh, corner(0, i), corner(0, i + 1), corner(1, i), Vec3(0), color.Shaded(0.9f));
        AddOutward(mesh, corner(1, i), corner(1, i + 1), corner(0, i + 1), Vec3(0), color);
        AddOutward(mesh, corner(1, i), corner(1, i + 1), peak, Vec3(0), color.Shaded(1.04f + 0.05f * Noise(seed, i)));
    }
    return mesh;
}

Mesh Gem(Vec3 radii, Color color) {
    Mesh mesh;
    // Each choice of three signs gives the face of one octant, with its corners on the axes.
    for (float x : {-radii.x, radii.x})
        for (float y : {-radii.y, radii.y})
            for (float z : {-radii.z, radii.z}) AddOutward(mesh, {x, 0, 0}, {0, y, 0}, {0, 0, z}, Vec3(0), color);
    return mesh;
}

Mesh Shadow(float radius, float strength) {
    return Mesh::Disc(radius, 8, Shade.WithAlpha(strength), Shade.WithAlpha(0));
}

Mesh CastShadow(const Mesh& mesh, float rise) {
    std::vector<Vec2> points;
    for (const Mesh::Face& face : mesh.Faces()) {
        for (const Vec3 corner : face.corners) {
            // Slides the corner away from the sun until it is at height 0: from a height of 0.72
            // it lands 0.6 further along x and 0.35 along z. Corners below the ground stay where
            // they are.
            const Vec3 fallen = corner - TowardsSun * (std::max(corner.y, 0.0f) / TowardsSun.y);
            points.emplace_back(fallen.x, fallen.z);
        }
    }
    const std::vector<Vec2> outline = Outline(points);
    // The slope is added only after the fall, and 0.13 keeps the shadow clear of the ground.
    const auto onGround = [&](std::size_t i) { return Vec3(outline[i].x, 0.13f + rise * outline[i].y, outline[i].y); };
    Mesh shadow;
    // A fan from the first corner fills the outline, which works because it is convex.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        shadow.AddTriangle(onGround(0), onGround(i), onGround(i + 1), Shade.WithAlpha(0.3f));
    return shadow;
}

Mesh Plate(float width, float height, Color color) {
    const float x = width / 2, y = height / 2;
    return Mesh().AddQuad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, color);
}

MeshRenderer& AddModel(Node& parent, std::string name, std::shared_ptr<const Mesh> mesh) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh));
}

// For a mesh with a single user; the other overload lets many nodes show one copy.
MeshRenderer& AddModel(Node& parent, std::string name, Mesh mesh) {
    return AddModel(parent, std::move(name), std::make_shared<const Mesh>(std::move(mesh)));
}

}
