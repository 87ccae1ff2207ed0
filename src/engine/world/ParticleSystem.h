#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

inline namespace engine {

// Lengths are in the units of the emitting node: metres on the map, canvas units on the canvas. Each Vec2 is a range
// to draw from.
struct ParticleStyle {
    Sprite sprite;
    // Particles at the start, and per second for `duration` seconds or, when looping, for good.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loops = false;

    Vec2 lifetime{1, 1}, speed{0, 0}, size{1, 1}, spin{0, 0};
    // Half the size of the box they start in.
    Vec3 area{0};
    // They leave within `spread` degrees of the direction; 180 is every way.
    Vec3 direction{0, 1, 0};
    float spread = 180;
    Vec3 gravity{0};
    // The share of its speed that a particle loses per second.
    float drag = 0;

    // One is drawn for each particle; none is white.
    std::vector<Color> colors;
    // Shares of the lifetime spent fading in and out, and the size at its end as a factor.
    float fadeIn = 0, fadeOut = 0.4f, endSize = 1;
    bool startsTurned = false;
    // Adds light instead of covering.
    bool glows = false;
    // Particles stay where they were let go when the node moves on.
    bool leavesTrail = false;
};

// Small sprites that face the viewer. Hiding the node clears them.
class ParticleSystem : public Graphic {
public:
    ParticleStyle style;
    bool playsOnEnable = true;

    explicit ParticleSystem(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

    // From the beginning, together with the systems on the nodes below.
    void Play();
    // Those under way live on.
    void Stop() { playing = false; }
    void Emit(int count);
    std::size_t ParticleCount() const { return particles.size(); }

    void Paint(Painter& painter, const Rect& area) override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, lifetime, size, angle, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Begin();
    void FollowNode();

    std::vector<Particle> particles;
    bool playing = false;
    float time = 0, owed = 0;
    std::optional<Vec3> lastOrigin;
};

}
