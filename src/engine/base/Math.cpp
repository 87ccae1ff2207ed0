/*
 * Builds matrices from angles in degrees and reads the angles back. Matrices are indexed by
 * column, then row, and EulerAngles relies on the exact entries RotationMatrix writes, so the two
 * must change together.
 */
#include "engine/base/Math.h"

inline namespace engine {

Mat4 RotationMatrix(Vec3 degrees) {
    if (degrees == Vec3(0)) return Mat4(1);
    const Vec3 s = glm::sin(glm::radians(degrees)), c = glm::cos(glm::radians(degrees));
    return {Vec4(c.y * c.z + s.y * s.x * s.z, c.x * s.z, c.y * s.x * s.z - s.y * c.z, 0),
            Vec4(s.y * s.x * c.z - c.y * s.z, c.x * c.z, s.y * s.z + c.y * s.x * c.z, 0),
            Vec4(s.y * c.x, -s.x, c.y * c.x, 0), Vec4(0, 0, 0, 1)};
}

Vec3 EulerAngles(const Mat4& m) {
    // Rounding can push the entry just past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(m[2][1]) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Mat4 TransformMatrix(Vec3 position, Vec3 degrees, Vec3 scale) {
    const Mat4 turn = RotationMatrix(degrees);
    return {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z, Vec4(position, 1)};
}

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // For a tiny negative angle the sum rounds to 360 itself, which lies outside the range.
    return wrapped < 360 ? wrapped : 0;
}

}
