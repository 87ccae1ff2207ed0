/*
 * Checks the easing curves, and the values and callbacks of tweens at chosen moments. The
 * fixture's node is the target; a test starts tweens on it, runs the runtime for some seconds and
 * reads the node back. Most slides are linear, so the expected positions follow by simple
 * proportion.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Runtime.h"

namespace {

struct Tweens : testing::Test {
    Runtime runtime;
    Node& node = Application::Root().AddChild();
    int completed = 0;
    const std::function<void()> count = [this] { ++completed; };

    // Moves time on, so successive calls add up. Rounding to hundredths lets tests compare with
    // EXPECT_EQ.
    float XAfter(double seconds) {
        runtime.Run(seconds);
        return std::round(node.position.x * 100) / 100;
    }
    Tween Slide(float x, float seconds) { return Tween::AnchorPosX(node, x, seconds).Ease(Ease::Linear); }
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(Ease(ease), step / 1000.0f), Evaluate(Ease(ease), (step + 1) / 1000.0f), 0.03) << ease;
    // 1 - 0.5^5 = 0.96875. OutBack passes its target before it settles, hence a value above 1.
    EXPECT_NEAR(Evaluate(Ease::OutQuint, 0.5f), 0.96875f, 1e-5);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

TEST_F(Tweens, TakeTheirStartAfterTheDelayAndLoopBackAndForth) {
    Tween tween = Slide(20, 1).Delay(1).Loops(3, LoopType::Yoyo).OnComplete(count);
    // Set during the delay, so the slide runs from 10 to 20. At 1.5 seconds it is halfway, at 2.2
    // a fifth of the way back: 18. At double speed, half a second covers one more second, to 12 in
    // the third loop, which ends at 20.
    node.position.x = 10;
    EXPECT_EQ(XAfter(1.5), 15);
    EXPECT_EQ(XAfter(0.7), 18);
    tween.SetTimeScale(2);
    EXPECT_EQ(XAfter(0.5), 12);
    EXPECT_EQ(XAfter(5), 20);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, GoOnWhileHiddenAndEndSilentlyWithTheirTarget) {
    Tween tween = Slide(10, 1).OnComplete(count);
    node.SetActive(false);
    EXPECT_EQ(XAfter(0.5), 5);
    node.Destroy();
    runtime.Run(1);
    tween.Rewind();
    tween.Complete();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, ACallbackMayKillAllAndStartAnother) {
    Slide(10, 0.5f).OnComplete([this] {
        // Also kills the scaling below before it completes, so count is never called. The new
        // slide starts from 10 and has half a second left, which gives 5.
        Tween::KillAll();
        Slide(0, 1);
        for (int i = 0; i < 50; ++i) Tween::Scale(node, 3, 1);
    });
    Tween::Scale(node, 2, 1).OnComplete(count);
    EXPECT_EQ(XAfter(1), 5);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, ALoopingSequenceStartsEachLoopFromItsBeginning) {
    Tween::Sequence(node)
        .Append(Slide(10, 1))
        .AppendInterval(1)
        .AppendCallback(count)
        .Append(Slide(30, 1))
        .Loops(Tween::Forever);
    for (int loop = 1; loop <= 3; ++loop) {
        EXPECT_EQ(XAfter(0.5), 5);
        EXPECT_EQ(XAfter(1), 10);
        EXPECT_EQ(XAfter(1), 20);
        EXPECT_EQ(completed, loop);
        runtime.Run(0.5);
    }
}

TEST_F(Tweens, PunchesAndShakesEndWhereTheyBegan) {
    Tween::PunchScale(node, Vec3(1.2f), 0.25f);
    runtime.Run(0.1);
    EXPECT_GT(node.scale.x, 1.5f);
    runtime.Run(0.2);
    EXPECT_EQ(node.scale, Vec3(1));

    Tween shake = Tween::ShakeScale(node, 1, Vec3(0.5f));
    runtime.Run(0.1);
    EXPECT_NE(node.scale, Vec3(1));
    shake.Rewind();
    runtime.Run(0.1);
    EXPECT_EQ(node.scale, Vec3(1));
}

TEST_F(Tweens, TurnTheShortWayAndFollowAPathThroughItsPoints) {
    node.rotation.z = 10;
    // The short way is 20 degrees back, so halfway the angle reads 360; the long way would give
    // 180.
    Tween::Rotate(node, {0, 0, 350}, 1).Ease(Ease::Linear);
    Tween::Path(node, {{10, 10, 0}, {20, 0, 0}}, 1).Ease(Ease::Linear);
    EXPECT_EQ(XAfter(0.5), 10);
    EXPECT_NEAR(node.position.y, 10, 0.01);
    EXPECT_NEAR(node.rotation.z, 360, 0.01);
    EXPECT_EQ(XAfter(0.5), 20);
}

}
