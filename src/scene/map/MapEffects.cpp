/*
 * Builds the map's particle effects and the rewards that fly over it, as nodes under a parent
 * given by the caller. Emitters made here sit on a child node of their own, with a style that
 * names only what differs from the defaults. One-shot effects gather several emitters under one
 * node that starts switched off, so that a single restart plays them together. The flying rewards
 * add icons, which an Animator state poses, and their builders are handed to Templates by name.
 */
#include "scene/map/MapEffects.h"

#include "engine/scene/Templates.h"
#include "engine/world/Animator.h"
#include "scene/kit/Kit.h"
#include "scene/map/Billboard.h"
#include "scene/map/Solids.h"

namespace scene {
namespace {

constexpr Color Spark = Color::Hex(0xfff2a8), Flame = Color::Hex(0xffb23c), Dust = Color::Hex(0xf3e2c4);
const Vec3 Gravity{0, -16, 0};

// The result is the component on a new child, so GetNode().At(...) moves the particles' origin and
// leaves the parent where it is. A sprite already in the style is overwritten.
ParticleSystem& Emitter(Node& parent, const char* sprite, ParticleStyle style) {
    style.sprite = Sprite::Load(sprite);
    return parent.AddChild("Particles").Add<ParticleSystem>(std::move(style));
}

Node& HiddenEffect(Node& parent, std::string name) {
    Node& effect = parent.AddChild(std::move(name));
    effect.SetActive(false);
    return effect;
}

void Flash(Node& effect, float size) {
    Emitter(effect, "fx/glow",
            {.burst = 1,
             .lifetime = {0.25f, 0.25f},
             .size = {size, size},
             .colors = {Spark},
             .fadeOut = 0.8f,
             .endSize = 1.5f});
}

// Speed, lifetime and size all grow with force, while the pull stays at 16. A chip thrown straight
// up at speed v is back at its starting height after 2v / 16 = 0.125v seconds, so lifetimes must
// grow too for strong bursts to finish their arcs. A force of 5 gives speeds of 3 to 5 and lives
// of 0.45 to 0.6 seconds.
void Debris(Node& effect, int count, float force, std::vector<Color> colors) {
    Emitter(effect, "fx/chip",
            {.burst = count,
             .lifetime = {0.09f * force, 0.12f * force},
             .speed = {0.6f * force, force},
             .size = {0.035f * force, 0.07f * force},
             .spin = {-400, 400},
             .spread = 50,
             .gravity = Gravity,
             .colors = std::move(colors),
             .fadeOut = 0.25f,
             .startsTurned = true});
}

void Stars(Node& effect, int count, float force) {
    Emitter(effect, "fx/sparkle",
            {.burst = count,
             .lifetime = {0.3f, 0.6f},
             .speed = {0.5f * force, force},
             .size = {0.5f, 0.9f},
             .spread = 85,
             .drag = 2.5f,
             .colors = {Spark, Flame, Color::White()},
             .endSize = 0.3f});
}

// Lengths are the emitting node's, in which `size` is that of a large sparkle.
void Trail(Node& parent, float size) {
    Emitter(parent, "fx/sparkle",
            {.rate = 45,
             .duration = 1.7f,
             .lifetime = {0.3f, 0.6f},
             .speed = {0, size},
             .size = {0.5f * size, size},
             .area = Vec3(0.6f * size),
             .colors = {Spark, kit::color::Gold},
             .endSize = 0.2f,
             .leavesTrail = true});
}

// A handful that bursts out, gathers during its second of flight and is gone when it lands.
void BuildFlyingReward(Node& root, const char* icon) {
    root.layer = Layer::Overlay;
    Node& flat = root.AddChild("Flat");
    flat.Add<Billboard>(Billboard::Units::OfCanvas);
    // Billboard turns and scales the node above, so the pose needs a node of its own whose scale
    // it may set. Lengths below it are in canvas units.
    Node& handful = flat.AddChild("Handful");
    kit::Glow(handful, 150);
    kit::Sparkles(handful, 110, 110).style.rate = 30;
    std::vector<Node*> pieces;
    for (int i = 0; i < 5; ++i) pieces.push_back(&kit::Icon(handful, icon, 36).GetNode());
    kit::Icon(handful, icon, 64);
    // The state keeps this function after the builder has returned, so it holds its own copy of
    // the list; the nodes must live as long as the animator. Time runs from 0 to 1 over the state.
    const auto pose = [&handful, pieces](float time) {
        // Grows during the first fifth, as time * 5 reaches 1 at 0.2, and shrinks during the last
        // seventh. The second term is at most 1, and so is the scale.
        handful.Scaled(std::min(Evaluate(Ease::OutBack, Clamp01(time * 5)), Clamp01((1 - time) * 7)));
        // The square root makes the way out quicker than the way back: the reach is 0 at the
        // start, 58 at a quarter of the time, about 46 at half and 0 at the end.
        const float reach = 58 * std::sin(glm::radians(180 * std::sqrt(time)));
        float angle = time * 3;
        int index = 0;
        for (Node* piece : pieces) {
            // Noise gets nothing but the piece's number, so a piece keeps the same stray in every
            // frame instead of trembling.
            const float stray = Noise(++index);
            piece->At(Vec3(std::cos(angle + 0.4f * stray), std::sin(angle), 0) * reach * (1 + 0.35f * stray))
                .Rotated(0, 0, 400 * stray * time);
            angle += glm::radians(360.0f) / float(pieces.size());
        }
    };
    flat.Add<Animator>().AddState({.name = "Flying", .length = 1.15f, .pose = pose});
}

}

Node& BuildSparks(Node& parent) {
    Node& effect = HiddenEffect(parent, "Sparks");
    Flash(effect, 1.4f);
    Debris(effect, 4, 5, {paint::Stone, kit::color::Gold});
    Stars(effect, 5, 4);
    return effect;
}

Node& BuildExplosion(Node& mine) {
    Node& effect = HiddenEffect(mine, "Explosion").At(0, 0.6f);
    Emitter(effect, "fx/smoke",
            {.burst = 11,
             .lifetime = {0.5f, 0.9f},
             .speed = {2.5f, 5},
             .size = {1.1f, 1.7f},
             .spin = {-60, 60},
             .spread = 95,
             .gravity = {0, 1.5f, 0},
             .drag = 3.5f,
             .colors = {Dust, Color::White()},
             .fadeOut = 0.6f,
             .endSize = 1.5f,
             .startsTurned = true});
    Flash(effect, 5);
    Debris(effect, 12, 9, {paint::Stone, paint::Cliff, kit::color::Gold});
    Stars(effect, 12, 9);
    return effect;
}

Node& BuildGoldBurst(Node& parent) {
    Node& effect = HiddenEffect(parent, "GoldBurst").At(0, 1);
    Debris(effect, 10, 8, {kit::color::Gold});
    Stars(effect, 10, 7);
    return effect;
}

// Returns the emitting node itself, so hiding it hides the glint. At 3.5 sparkles a second that
// live 0.65 seconds on average, two or three are seen at a time.
Node& BuildGlint(Node& parent) {
    return Emitter(parent, "fx/sparkle",
                   {.rate = 3.5f,
                    .loops = true,
                    .lifetime = {0.5f, 0.8f},
                    .size = {0.8f, 1.4f},
                    .spin = {-70, 70},
                    .area = {0.8f, 0.45f, 0.6f},
                    .fadeIn = 0.4f,
                    .fadeOut = 0.5f})
        .GetNode()
        .At(0, 0.9f);
}

Node& BuildOrbEffect(Node& mine) {
    return Emitter(mine, "fx/sparkle",
                   {.rate = 0.9f,
                    .loops = true,
                    .lifetime = {0.9f, 1.6f},
                    .speed = {0.3f, 0.7f},
                    .size = {0.4f, 0.75f},
                    .area = {0.7f, 0.3f, 0.6f},
                    .spread = 10,
                    .colors = {Spark},
                    .fadeIn = 0.3f,
                    .fadeOut = 0.5f})
        .GetNode()
        .At(0, 0.9f);
}

Node& BuildHalo(Node& parent, float size, Color tint) {
    // One particle that never ages faces the camera at no cost.
    constexpr float Ages = 1e9f;
    return Emitter(parent, "fx/glow", {.burst = 1, .lifetime = {Ages, Ages}, .size = {size, size}, .colors = {tint}})
        .GetNode();
}

Node& BuildWaterfall(Node& parent, Vec3 top) {
    constexpr float FallTime = 0.7f;
    Node& effect = parent.AddChild("Water");
    // The top must not be the zero vector, as its direction is taken below. The fastest streak
    // covers the whole length in its lifetime, the slowest 80 percent of it: from 3.5 units away
    // they move at 4 to 5 units a second and get 2.8 to 3.5 units far.
    const float speed = glm::length(top) / FallTime;
    Emitter(effect, "fx/soft",
            {.rate = 12,
             .loops = true,
             .lifetime = {FallTime, FallTime},
             .speed = {0.8f * speed, speed},
             .size = {0.3f, 0.6f},
             .area = {0.65f, 0, 0},
             .direction = -glm::normalize(top),
             .spread = 0,
             .fadeIn = 0.2f})
        .GetNode()
        .At(top);
    Emitter(effect, "fx/smoke",
            {.rate = 7,
             .loops = true,
             .lifetime = {0.6f, 1},
             .speed = {0.3f, 0.7f},
             .size = {0.45f, 0.75f},
             .area = {0.7f, 0, 0.15f},
             .spread = 70,
             .colors = {Color::Hex(0xf2fdff, 0.85f)},
             .fadeIn = 0.2f,
             .endSize = 1.5f,
             .startsTurned = true});
    return effect;
}

ParticleSystem& BuildGleam(Node& parent) {
    return Emitter(parent, "fx/glow",
                   {.lifetime = {0.9f, 0.9f},
                    .size = {1.5f, 1.5f},
                    .colors = {Spark.WithAlpha(0.85f)},
                    .fadeIn = 0.4f,
                    .fadeOut = 0.6f});
}

// Register is given builders that take nothing but the root, so each icon needs a function of its
// own.
void BuildFlyingCoin(Node& root) {
    BuildFlyingReward(root, "coin");
}

void BuildFlyingGold(Node& root) {
    BuildFlyingReward(root, "gold");
}

void BuildMinerTrail(Node& root) {
    root.layer = Layer::Overlay;
    Trail(root, 0.3f);
}

void RegisterRewardEffects() {
    Templates::Register("Prefabs/CoinReward_Fx", BuildFlyingCoin);
    Templates::Register("Prefabs/GoldReward_Fx", BuildFlyingGold);
}

}
