/*
 * Simulates and draws small sprites that are kept in the space of their node. Begin resets the
 * clock and emits the burst; after that Update ages and moves the living particles, removes the
 * expired ones and emits new ones at the style's rate, and Paint turns what is left into quads.
 * Because positions are local, a moving node carries its particles along, unless FollowNode shifts
 * them back. The end of playing stops emission by rate, but Update goes on moving the particles
 * that remain.
 */
#include "engine/world/ParticleSystem.h"

#include <glm/matrix.hpp>

#include "engine/Engine.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

inline namespace engine {
namespace {

// The limit holds for each system. Emit drops the excess, and Update does not make up for it
// later.
constexpr std::size_t MaxParticles = 500;

float Draw(Vec2 range) {
    return Random::Range(range.x, range.y);
}

// On the canvas the cone is a fan in its plane.
Vec3 DirectionWithin(Vec3 axis, float spread, bool flat) {
    if (flat) return Transformed(RotationMatrix({0, 0, Random::Range(-spread, spread)}), axis);
    // The second vector must not be parallel to the axis, or the cross product would be zero and
    // could not be normalized; hence x for a nearly vertical axis.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    // Drawing the cosine evenly, not the angle, spreads the directions evenly over the cone
    // instead of crowding them at the axis. A spread of 90 gives 0 to 1, half a sphere.
    const float along = Random::Range(std::cos(glm::radians(spread)), 1.0f), turn = glm::radians(Draw({0, 360}));
    return axis * along +
           (side * std::cos(turn) + glm::cross(axis, side) * std::sin(turn)) * std::sqrt(1 - along * along);
}

// The node's place on the canvas, or else in the world: what a trail stays behind in.
Mat4 ToStage(const Node& node) {
    const auto* canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->ToCanvas(node) : node.WorldMatrix();
}

}

void ParticleSystem::Play() {
    const auto playBelow = [](const auto& self, const Node& node) -> void {
        for (const auto& component : node.Components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) system->Begin();
        for (const auto& child : node.ChildNodes()) self(self, *child);
    };
    playBelow(playBelow, GetNode());
}

void ParticleSystem::Begin() {
    if (!IsEnabled()) return;
    playing = true;
    time = owed = 0;
    Emit(style.burst);
}

void ParticleSystem::Emit(int count) {
    if (!IsEnabled() || count <= 0) return;
    const bool flat = GetNode().GetInParents<Canvas>() != nullptr;
    const Vec3 axis = glm::length(style.direction) > 0 ? glm::normalize(style.direction) : Vec3(0, 1, 0);
    for (int i = 0; i < count && particles.size() < MaxParticles; ++i) {
        // The lifetime is kept above zero because Paint divides by it.
        particles.push_back({.position = style.area * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})},
                             .velocity = DirectionWithin(axis, style.spread, flat) * Draw(style.speed),
                             .color = style.colors.empty() ? Color() : Random::Pick(style.colors),
                             .age = 0,
                             .lifetime = std::max(Draw(style.lifetime), 1e-3f),
                             .size = Draw(style.size),
                             .angle = style.startsTurned ? Draw({0, 360}) : 0,
                             .spin = Draw(style.spin)});
    }
}

void ParticleSystem::OnEnable() {
    if (playsOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    playing = false;
    // Without this, the next FollowNode would shift a fresh burst by the distance the node moved
    // while disabled.
    lastOrigin.reset();
    particles.clear();
}

void ParticleSystem::Update() {
    if (style.leavesTrail) FollowNode();
    const float seconds = Clock::DeltaTime();
    for (Particle& particle : particles) {
        particle.age += seconds;
        // With a drag of 3 and a frame of 0.5 s the factor would be -0.5 and turn the particle
        // round; the lower limit just halts it.
        particle.velocity = (particle.velocity + style.gravity * seconds) * std::max(1 - style.drag * seconds, 0.0f);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!playing) return;
    time += seconds;
    // Fractions carry over: a rate of 50 over 0.03 s owes 1.5, so one particle leaves now and 0.5
    // waits for the next frame.
    owed += style.rate * seconds;
    Emit(int(owed));
    owed -= std::floor(owed);
    playing = style.loops || time < style.duration;
}

void ParticleSystem::FollowNode() {
    const Mat4 toStage = ToStage(GetNode());
    const auto previous = std::exchange(lastOrigin, Vec3(toStage[3]));
    // There is nothing to undo on the first frame, and a node scaled to zero has no inverse. The
    // new origin is stored in either case.
    if (!previous || std::abs(glm::determinant(toStage)) < 1e-12f) return;
    // The node's step is undone in local units: a move of +2 at scale 2 shifts the particles by
    // -1. Turning the node still turns them.
    const Vec3 back = glm::inverse(glm::mat3(toStage)) * (*previous - *lastOrigin);
    for (Particle& particle : particles) particle.position += back;
}

void ParticleSystem::Paint(Painter& painter, const Rect&) {
    if (particles.empty()) return;
    const Region region = painter.RegionOf(style.sprite, 1);
    const Vec2 shape = style.sprite ? style.sprite.Size() / style.sprite.Size().x : Vec2(1);
    const auto [right, up] = painter.FacingAxes();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime, angle = glm::radians(particle.angle);
        // The smallest share wins: with a fadeOut of 0.4, a life of 0.8 gives 0.2 / 0.4 = 0.5.
        const float fade = std::min({1.0f, style.fadeIn > 0 ? life / style.fadeIn : 1, (1 - life) / style.fadeOut});
        const Vec2 half = shape * particle.size * Lerp(1.0f, style.endSize, life) / 2.0f;
        const Vec3 x = (right * std::cos(angle) + up * std::sin(angle)) * half.x;
        const Vec3 y = (up * std::cos(angle) - right * std::sin(angle)) * half.y;
        const Vec3 at = particle.position;
        painter.DrawCorners(region, {at - x - y, at - x + y, at + x + y, at + x - y},
                            {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)},
                            particle.color * color * Color().WithAlpha(fade), style.glows);
    }
}

}
