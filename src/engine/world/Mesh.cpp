/*
 * Builds triangle meshes in code and widens a bounding box, low to high, as faces come in. Faces
 * of the basic shapes and of other meshes end up in the array form of AddTriangle, which computes
 * the normal, drops empty faces and grows the box. Sphere and Cylinder just lay out an outline for
 * Lathe, which sweeps it into quads, while Box and Disc place their corners themselves.
 */
#include "engine/world/Mesh.h"

inline namespace engine {
namespace {

Vec3 Around(Vec2 radiusAndY, int side, int sides) {
    const float angle = glm::radians(360.0f * float(side) / float(sides));
    return {radiusAndY.x * std::cos(angle), radiusAndY.y, radiusAndY.x * std::sin(angle)};
}

}

Mesh& Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    return AddTriangle({a, b, c}, {color, color, color});
}

Mesh& Mesh::AddTriangle(std::array<Vec3, 3> corners, std::array<Color, 3> colors) {
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // The tips of cones and spheres make faces without an area.
    if (glm::length(normal) < 1e-8f) return *this;
    // The first face resets the box to one of its corners; grown from the initial zeros, it would
    // reach the origin wherever the mesh lies.
    if (faces.empty()) low = high = corners[0];
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    faces.push_back({corners, colors, glm::normalize(normal)});
    return *this;
}

Mesh& Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    return AddTriangle(a, b, c, color).AddTriangle(a, c, d, color);
}

Mesh& Mesh::Add(const Mesh& part, Vec3 position, Vec3 rotation, Vec3 scale, Color tint) {
    const Mat4 matrix = TransformMatrix(position, rotation, scale);
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // The count is fixed first and each face is copied, so a mesh can be added to itself while
    // AddTriangle grows the same vector.
    for (std::size_t i = 0, count = part.faces.size(); i < count; ++i) {
        Face face = part.faces[i];
        for (Vec3& corner : face.corners) corner = Transformed(matrix, corner);
        for (Color& color : face.colors) color = color * tint;
        // A negative scale on one or three axes, such as (-1, 1, 1), reverses the winding;
        // swapping two corners, with their colours, restores it.
        if (mirrored) {
            std::swap(face.corners[1], face.corners[2]);
            std::swap(face.colors[1], face.colors[2]);
        }
        AddTriangle(face.corners, face.colors);
    }
    return *this;
}

Mesh Mesh::Box(Vec3 size, Color color) {
    Mesh box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 out(0), u(0), v(0);
            out[axis] = side * size[axis] / 2;
            // u takes the sign of side as well, so that u × v points outward on both faces of an
            // axis.
            u[(axis + 1) % 3] = side * size[(axis + 1) % 3] / 2;
            v[(axis + 2) % 3] = size[(axis + 2) % 3] / 2;
            box.AddQuad(out - u - v, out + u - v, out + u + v, out - u + v, color);
        }
    }
    return box;
}

Mesh Mesh::Sphere(float radius, int sides, int rings, Color color) {
    // The poles get a radius of exactly 0, which sin(180°) in floats would not give, so the
    // corners of a tip coincide.
    std::vector<Vec2> outline{{0, -radius}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = glm::radians(180.0f * float(ring) / float(rings));
        outline.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    outline.emplace_back(0, radius);
    return Lathe(outline, sides, color);
}

Mesh Mesh::Cylinder(float bottomRadius, float topRadius, float height, int sides, Color color) {
    return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, sides, color);
}

Mesh Mesh::Lathe(const std::vector<Vec2>& outline, int sides, Color color) {
    Mesh solid;
    for (std::size_t i = 1; i < outline.size(); ++i)
        for (int side = 0; side < sides; ++side)
            solid.AddQuad(Around(outline[i - 1], side, sides), Around(outline[i], side, sides),
                          Around(outline[i], side + 1, sides), Around(outline[i - 1], side + 1, sides), color);
    return solid;
}

Mesh Mesh::Disc(float radius, int sides, Color middle, Color rim) {
    Mesh disc;
    for (int side = 0; side < sides; ++side)
        disc.AddTriangle({Vec3(0), Around({radius, 0}, side + 1, sides), Around({radius, 0}, side, sides)},
                         {middle, rim, rim});
    return disc;
}

}
