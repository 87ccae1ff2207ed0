/*
 * Drags the map as a player would and reads the result from the height of the main camera. The
 * tests cover the reach of the map on several screen heights, the spring at both ends, and the
 * rest it keeps while the interface has the touch.
 */
#include "engine/world/Camera.h"
#include "mining/camera/MainCamera.h"
#include "support/MiningTest.h"

using namespace Tallowfen;

namespace {

class MapCameraTest : public MiningTest {
protected:
    static float Height() { return MainCamera::GetMainCamera()->GetNode().WorldPosition().y; }
};

class MapReachTest : public MapCameraTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(ScreenHeight, MapReachTest, testing::Values(720, 960, 1170),
                         testing::PrintToStringParamName());

TEST_P(MapReachTest, EverySlotCanBeReachedAndBothEndsSpringBack) {
    // Set before the start, so that the game comes up with this height.
    options.screenSize.y = static_cast<float>(GetParam());
    StartPastTutorial();
    std::set<std::string> reached;
    for (int drag = 0; drag < 20; ++drag) {
        // Read before each drag, so the opening view counts too; the set drops slots seen twice.
        for (const auto& target : game->Targets())
            if (target.name.starts_with("Mine:")) reached.insert(target.name);
        game->Drag({270, 460}, {270, 400});
        Wait(0.4);
    }
    EXPECT_EQ(reached.size(), 51u);
    EXPECT_NEAR(Height(), 15.8f, 0.11f);

    for (int drag = 0; drag < 3; ++drag) {
        Wait(0.4);
        game->Drag({270, 150}, {270, 700});
    }
    // Read straight after the last drag, while the camera is still past its end at 25.
    EXPECT_GT(Height(), 25.2f);
    Wait(0.4);
    EXPECT_NEAR(Height(), 25, 0.11f);

    // Even after those flicks, the gentlest drag gets away from the end.
    game->Drag({270, 460}, {270, 420});
    Wait(0.4);
    EXPECT_LT(Height(), 24.8f);
}

TEST_F(MapCameraTest, TheMapRestsUnderTheInterface) {
    StartPastTutorial();
    const float start = Height();
    game->Drag({270, 945}, {270, 400});
    EXPECT_EQ(Height(), start);

    Tap("UIMainscreen.ActionOpenOfferwall");
    EXPECT_FALSE(MainCamera::GetMainCamera()->IsEnabled());
    Tap("UIPreOfferwall.ActionOnBackButtonTapped");
    EXPECT_TRUE(MainCamera::GetMainCamera()->IsEnabled());
}

}
