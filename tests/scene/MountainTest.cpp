/*
 * Checks the mine map by geometry and the miner models by their animation events. The view tests
 * project positions through the camera that PlaceCamera sets up and compare them with a window in
 * viewport coordinates, once for each screen shape. The remaining tests need no camera: one
 * measures the distances between slots, the other counts axe hits while the runtime runs.
 */
#include "scene/map/Mountain.h"

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "scene/map/MinerModel.h"

namespace {

using namespace scene;

class MountainView : public testing::TestWithParam<Vec2> {
protected:
    MountainView() { PlaceCamera(camera); }

    // Clear of the screen's sides, and of the counters above and the buttons below.
    bool IsInOpenView(Vec3 place) const {
        // Viewport coordinates run from 0 to 1 with y upwards, so a place at y 0.85 fails because
        // it lies under the counters.
        const Vec3 point = camera.WorldToViewportPoint(place);
        return point.x > 0.04f && point.x < 0.96f && point.y > 0.19f && point.y < 0.8f;
    }

    // Members are built in the order of declaration, so the runtime exists before the camera's
    // node is added to the root, and both before PlaceCamera runs.
    Runtime runtime{{.screenSize = GetParam()}};
    Camera& camera = Application::Root().AddChild().Add<Camera>();
};

TEST_P(MountainView, DraggingBringsEverySlotIntoTheOpen) {
    std::set<int> seen;
    // Imitates the drag by moving the camera in small steps, ten of which lower it by 1.3 and
    // shift it by 1 along z. A slot needs to be in the open at just one of the steps.
    for (Node& node = camera.GetNode(); node.position.y >= 15.8f; node.Translate({0, -0.13f, -0.1f}))
        for (int id = 0; id < MineSlotCount; ++id)
            if (IsInOpenView(MineSlotPosition(id))) seen.insert(id);
    for (int id = 0; id < MineSlotCount; ++id) EXPECT_TRUE(seen.contains(id)) << "slot " << id;
}

TEST_P(MountainView, TheFirstViewHoldsTheTutorialsMinesTheChestAndTheSign) {
    for (Vec3 place : {MineSlotPosition(11), MineSlotPosition(37), ChestPosition(), SignPosition()})
        EXPECT_TRUE(IsInOpenView(place)) << place.x << ", " << place.z;
    // The tutorial's dialogs take the lower half.
    for (int id : {11, 37}) EXPECT_GT(camera.WorldToViewportPoint(MineSlotPosition(id)).y, 0.55f);
}

INSTANTIATE_TEST_SUITE_P(Screens, MountainView, testing::Values(Vec2(540, 960), Vec2(1125, 2436), Vec2(768, 1024)));

TEST(Mountain, NoTwoSlotsCrowdEachOther) {
    for (int a = 0; a < MineSlotCount; ++a)
        for (int b = 0; b < a; ++b)
            EXPECT_GT(glm::distance(MineSlotPosition(a), MineSlotPosition(b)), 2.8f) << a << " and " << b;
}

TEST(MinerModel, AWorkerStrikesOnAndOnAndAGamblerOnlyWhenTold) {
    Runtime runtime;
    std::vector<MinerParts> miners;
    Application::Root().Instantiate([&](Node& mine) {
        miners.push_back(BuildMiner(mine));
        miners.push_back(BuildGambleMiner(mine));
    });
    std::array<int, 2> hits{};
    std::vector<Subscription> listening;
    // The index is captured by value, the counters by reference; the subscriptions are declared
    // after the counters and so are destroyed before them.
    for (std::size_t i : {0, 1})
        listening.push_back(miners[i].animator.OnAnimationEvent.Subscribe(
            [&hits, i](const std::string& name) { hits[i] += name == "AxeHit"; }));

    runtime.Run(5);
    EXPECT_GE(hits[0], 3);
    EXPECT_EQ(hits[1], 0);

    // One trigger must give exactly one hit, after which the animator is back in Idle and waits
    // for the next.
    miners[1].animator.SetTrigger("HitMine");
    runtime.Run(3);
    EXPECT_EQ(hits[1], 1);
    EXPECT_EQ(miners[1].animator.CurrentState(), "Idle");
}

}
