#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

inline namespace engine {

// Flat-shaded, coloured triangles. A face is seen from the side on which its corners run clockwise. Faces with any
// alpha below 1, such as blob shadows, are blended over the solid ones.
class Mesh {
public:
    struct Face {
        std::array<Vec3, 3> corners;
        std::array<Color, 3> colors;
        Vec3 normal;
    };

    Mesh& AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    Mesh& AddTriangle(std::array<Vec3, 3> corners, std::array<Color, 3> colors);
    Mesh& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    // A copy of another mesh, moved, turned and scaled in one go, and tinted.
    Mesh& Add(const Mesh& part, Vec3 position = Vec3(0), Vec3 rotation = Vec3(0), Vec3 scale = Vec3(1),
              Color tint = {});

    // Centred on the origin: 12 triangles; 2 × sides × (rings - 1).
    static Mesh Box(Vec3 size, Color color);
    static Mesh Sphere(float radius, int sides, int rings, Color color);
    // Standing on the origin, closed at both ends; a radius of 0 makes a cone.
    static Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides, Color color);
    // An outline of (radius, y) points, from the bottom up, swept around the y axis.
    static Mesh Lathe(const std::vector<Vec2>& outline, int sides, Color color);
    // Flat and facing up, with a colour that runs from the middle to the rim.
    static Mesh Disc(float radius, int sides, Color middle, Color rim);

    const std::vector<Face>& Faces() const { return faces; }
    // A sphere around all faces.
    Vec3 Center() const { return (low + high) * 0.5f; }
    float Radius() const { return glm::length(high - low) * 0.5f; }

private:
    std::vector<Face> faces;
    Vec3 low{0}, high{0};
};

}
