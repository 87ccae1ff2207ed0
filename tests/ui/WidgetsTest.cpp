#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/world/MeshRenderer.h"
#include "mining/effects/ChestShakeTween.h"
#include "mining/effects/ColorFlash.h"
#include "mining/effects/LightChain.h"
#include "ui/widgets/UIImageGradientAnim.h"
#include "ui/widgets/UILayoutIPhoneX.h"
#include "ui/widgets/UIObjectIdleMoveTween.h"
#include "ui/widgets/UIObjectScaleInTween.h"
#include "ui/widgets/UITimerWatchHand.h"

using namespace Tallowfen::UI;

namespace {

TEST(Widgets, APopInStartsItsOwnFloatAndItsChildsGleam) {
    Runtime runtime;
    Image* image = nullptr;
    Node& node = Application::Root().Instantiate([&](Node& root) {
        root.At(0, 50).Add<UIObjectScaleInTween>().startTweenAtOnEnable = true;
        root.Add<UIObjectIdleMoveTween>();
        image = &root.AddChild().Add<Image>();
        image->material = std::make_shared<Material>();
        image->GetNode().Add<UIImageGradientAnim>().isStartAtOnEnable = false;
    });
    runtime.Run(0.3);
    EXPECT_EQ(image->material->GetFloat(Image::ShimmerProperty, 7), 7);

    for (int showing = 0; showing < 2; ++showing) {
        node.Restart();
        runtime.Run(1.5);
        EXPECT_EQ(node.scale, Vec3(1));
        EXPECT_NEAR(node.position.y, 60, 0.5f) << "it floats from where it first stood";
        EXPECT_EQ(image->material->GetFloat(Image::ShimmerProperty, 7), -1);
    }
}

TEST(Widgets, AWatchThatIsShownTwiceTurnsOnceInSixSeconds) {
    Runtime runtime;
    Node& hand = Application::Root().Instantiate([](Node& root) { root.Add<UITimerWatchHand>().watchHandGO = &root; });
    hand.Restart();
    while (hand.rotation.z == 0) runtime.Step(1.0 / 30);
    runtime.Run(1);
    for (float angle : {270.0f, 180.0f, 90.0f, 0.0f, 270.0f}) {
        EXPECT_NEAR(WrapDegrees(hand.rotation.z + 1), angle + 1, 0.1f);
        runtime.Run(1.5);
    }
}

TEST(Widgets, OnlyATallIPhoneMovesElementsOffItsEdges) {
    struct Case {
        RuntimePlatform platform;
        Vec2 pivot;
        bool isIncremental;
        float y;
    };
    using enum RuntimePlatform;
    for (const Case& c : {Case{Ios, Anchor::Top, false, -44},
                          {Ios, Anchor::Top, true, 56},
                          {Ios, Anchor::Bottom, false, 44},
                          {Ios, Anchor::Bottom, true, 56},
                          {Ios, Anchor::Center, false, 100},
                          {Android, Anchor::Top, false, 100}}) {
        Runtime runtime({.platform = c.platform, .screenSize = {1125, 2436}});
        const Node& node = Application::Root().Instantiate([&](Node& root) {
            root.Anchored(c.pivot).At(0, 100).Add<Quillory::UILayoutIPhoneX>().isIncrementalOffset = c.isIncremental;
        });
        EXPECT_EQ(node.position.y, c.y);
    }
}

TEST(WorldEffects, AChainFlashesItsLightsInTurn) {
    Runtime runtime;
    std::vector<const Material*> bulbs;
    Application::Root().Instantiate([&](Node& root) {
        auto& chain = root.Add<Corvask::LightChain>();
        for (int i = 0; i < 4; ++i) {
            Node& bulb = root.AddChild();
            bulbs.push_back(&bulb.Add<MeshRenderer>(Mesh()).material);
            chain.lights.push_back(&bulb.Add<Corvask::ColorFlash>());
            chain.lights.back()->colorB = Color::Black();
            chain.lights.back()->duration = 0.2f;
        }
    });
    runtime.Run(0.2);
    for (std::size_t lit : {0, 1, 2, 3, 0}) {
        for (std::size_t i = 0; i < bulbs.size(); ++i) EXPECT_EQ(bulbs[i]->color.r < 0.5f, i == lit);
        runtime.Run(0.5);
    }
}

TEST(WorldEffects, AChestHiddenInMidShakeGetsItsShapeBack) {
    Runtime runtime;
    Node& chest =
        Application::Root().Instantiate([](Node& root) { root.Add<Corvask::ChestShakeTween>().maxWaitTime = 0; });
    runtime.Run(0.3);
    EXPECT_NE(chest.scale, Vec3(1));
    chest.SetActive(false);
    runtime.Run(1.3);
    EXPECT_EQ(chest.scale, Vec3(1));
}

}
