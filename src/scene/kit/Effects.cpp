/*
 * Builds decorative effects, either as new child nodes or as components added to a node that
 * exists. Glow and Rays go through Light, and the particle effects go through Particles; both
 * helpers set ignoresLayout, so that a column or row passes over the new node. Spin, Pulse and
 * Shimmer attach a component to what they are given, and Rays uses both ways, as it makes a light
 * and then spins it.
 */
#include "scene/kit/Effects.h"

#include "scene/kit/Widgets.h"
#include "ui/widgets/UIImageGradientAnim.h"
#include "ui/widgets/UIObjectIdleScaleTween.h"

namespace kit {
namespace {

class Spinning : public Component {
public:
    explicit Spinning(float degreesPerSecond) : speed(degreesPerSecond) {}

private:
    // Subtracted because a positive speed means clockwise. Scaling by the frame's time keeps the
    // pace the same at any frame rate: at the 18 degrees per second of Rays, a full turn takes 20
    // seconds.
    void Update() override { GetNode().rotation.z = WrapDegrees(GetNode().rotation.z - speed * Clock::DeltaTime()); }

    float speed;
};

Image& Light(Node& parent, const char* path, float size, Color tint) {
    Image& image = Picture(parent, path, size, size);
    image.color = tint;
    image.GetNode().ignoresLayout = true;
    return image;
}

ParticleSystem& Particles(Node& parent, const char* path, ParticleStyle style) {
    Node& node = parent.AddChild("Particles");
    node.ignoresLayout = true;
    style.sprite = Sprite::Load(path);
    return node.Add<ParticleSystem>(std::move(style));
}

}

Image& Glow(Node& parent, float size, Color tint) {
    return Light(parent, "fx/glow", size, tint);
}

Image& Rays(Node& parent, float size, Color tint) {
    Image& rays = Light(parent, "fx/rays", size, tint);
    Spin(rays.GetNode(), 18);
    return rays;
}

ParticleSystem& Sparkles(Node& parent, float width, float height) {
    return Particles(parent, "fx/sparkle",
                     {.rate = 5,
                      .loops = true,
                      .lifetime = {0.6f, 1.1f},
                      .size = {16, 34},
                      .spin = {-60, 60},
                      .area = {width / 2, height / 2, 0},
                      .colors = {Color::White(), color::Gold},
                      .fadeIn = 0.4f,
                      .fadeOut = 0.5f});
}

ParticleSystem& SparkleBurst(Node& parent, float radius, Color tint) {
    // Speed and size both follow the radius, so a burst keeps its look at any scale. The default
    // of 70 gives speeds of 140 to 280 and sizes of 17.5 to 35.
    return Particles(parent, "fx/sparkle",
                     {.burst = 16,
                      .lifetime = {0.45f, 0.8f},
                      .speed = {2 * radius, 4 * radius},
                      .size = {0.25f * radius, 0.5f * radius},
                      .spin = {-180, 180},
                      .drag = 3.5f,
                      .colors = {Color::White(), tint, tint},
                      .endSize = 0.4f});
}

ParticleSystem& Confetti(Node& parent) {
    return Particles(
        parent, "fx/confetti",
        {.burst = 70,
         .lifetime = {1.4f, 2.3f},
         .speed = {450, 1100},
         .size = {13, 22},
         .spin = {-500, 500},
         .area = {60, 20, 0},
         .spread = 55,
         .gravity = {0, -620, 0},
         .drag = 1.9f,
         .colors = {color::Gold, color::Lime, Color::Hex(0xff6a55), Color::Hex(0x55bdf5), Color::Hex(0xc58af5)},
         .fadeOut = 0.25f,
         .startsTurned = true});
}

void Spin(Node& node, float degreesPerSecond) {
    node.Add<Spinning>(degreesPerSecond);
}

void Pulse(Node& node, float scale) {
    auto& pulse = node.Add<Tallowfen::UI::UIObjectIdleScaleTween>();
    pulse.scaleValue = scale;
    pulse.easeType = Ease::InOutSine;
    pulse.tweenDuration = 0.6f;
}

void Shimmer(Image& image) {
    // A new material for each call replaces the one the image had, so that nothing set on it shows
    // on other images.
    image.material = std::make_shared<Material>();
    image.GetNode().Add<Tallowfen::UI::UIImageGradientAnim>();
}

}
