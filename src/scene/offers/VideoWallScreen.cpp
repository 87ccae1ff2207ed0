/*
 * Builds the video wall: one page whose stage holds five sheets, for the start, the grid of
 * videos, a cancelled run, the step before completion and the completion. UIVideoWall gets a
 * pointer to each sheet and to the coin amounts on the first and the last. The builder hides none
 * of them, so choosing the one to show is left to that component. The grid has a component of its
 * own with one UIVideoEntry per tile, and a tap on a tile goes to its entry.
 */
#include "offers/videowall/UIVideoEntry.h"
#include "offers/videowall/UIVideoGrid.h"
#include "offers/videowall/UIVideoWall.h"
#include "offers/videowall/VideoWallController.h"
#include "scene/integrations/IntegrationWidgets.h"
#include "scene/kit/Kit.h"
#include "scene/offers/OfferScreens.h"

namespace scene {
namespace {

using namespace Tallowfen::UI;

// A sheet with the title and the text of "VideoWall.<name>", and any picture between them.
Node& BuildSheet(Node& stage, const std::string& name, const std::string& picture = {}) {
    Node& sheet = kit::PanelColumn(stage, kit::Surface::Framed, 10, 32).Sized(484, 0);
    kit::ShrinkToFit(sheet, 16);
    kit::Heading(sheet, "VideoWall." + name + ".Title", kit::HeadingStyle(32));
    if (!picture.empty()) kit::Picture(sheet, picture, 200, 150);
    kit::Paragraph(sheet, "VideoWall." + name + ".Text");
    return sheet;
}

UIVideoEntry& BuildEntry(Node& row, int position) {
    Node& tile = kit::Panel(row, kit::Surface::Card, 206, 128);
    auto& entry = tile.Add<UIVideoEntry>();
    entry.button = &kit::Tappable(tile, BIND(entry, UIVideoEntry::ActionShowVideo));
    // The key counts from 0, while the number printed on the tile counts from 1: the tile with key
    // "3" shows 4.
    entry.button->rowKey = std::to_string(position);
    entry.button->dullsWhenOff = false;

    constexpr std::array<std::pair<const char*, Color>, 4> Stills{{{"picture/gold_heap", Color::Hex(0x6cc4f5)},
                                                                   {"picture/gift", Color::Hex(0x9ad95f)},
                                                                   {"picture/trophy", Color::Hex(0xbb93f2)},
                                                                   {"picture/chest", Color::Hex(0xffb86b)}}};
    // The four stills repeat when there are more tiles: position 5 gives 5 % 4 = 1, the gift
    // again.
    const auto& [picture, tint] = Stills.at(std::size_t(position) % Stills.size());
    tile.AddChild("Screen").Stretched({9, 9, 9, 17}).Add<Image>(Sprite::Load("panel/rounded"), tint);
    entry.videoImage = &kit::Picture(tile, picture, 120, 96);
    entry.videoImage->GetNode().At(0, 4);
    Node& play = kit::Picture(tile, "button/round_red", 46, 46).GetNode().Anchored(Anchor::BottomRight).At(-13, 19);
    kit::Icon(play, "play", 28).GetNode().At(1, 2);
    Text& number = kit::Label(tile, "", kit::OutlinedStyle(28), 30, 36);
    number.SetText(std::to_string(position + 1));
    number.GetNode().Anchored(Anchor::TopLeft).At(13, -11);
    entry.checkMark = &kit::Icon(tile, "check_green", 92).GetNode();
    return entry;
}

Node& BuildGrid(Node& stage, UIVideoWall& wall) {
    Node& sheet = BuildSheet(stage, "Grid");
    auto& grid = sheet.Add<UIVideoGrid>();
    Node* row = nullptr;
    for (int position = 0; position < Tallowfen::VideoWallController::VideosPerWall; ++position) {
        // An even position opens a new row: 0 and 1 share the first, 2 and 3 the second. As 0 is
        // even, the row is set before the first tile needs it. With an odd number of videos the
        // last row holds one tile.
        if (position % 2 == 0) row = &kit::Row(sheet, 128);
        // Entries are appended in order, so an entry's index in the list equals its position.
        grid.videoEntries.push_back(&BuildEntry(*row, position));
    }
    kit::LinkButton(sheet, "VideoWall.Cancel", BIND(wall, UIVideoWall::ActionOnVideoGridCancelTapped));
    return sheet;
}

}

Node& BuildVideoWall(Node& canvas) {
    kit::Page page(canvas, {.title = "PreOfferwall.VideoWall.Title", .leavesRoomForBanner = true});
    auto& wall = page.root.Add<UIVideoWall>();
    page.AddBack(BIND(wall, UIVideoWall::ActionOnBackButtonTapped));
    BuildNativeAdPanel(page.body).Anchored(Anchor::Bottom).At(0, 6);
    // The bottom margin is the advert's height plus the 6 by which it is raised above, so the
    // sheets end where the advert begins. The two have to change together.
    Node& stage = page.body.AddChild("Stage").Stretched({0, 8, 0, NativeAdPanelHeight + 6});

    // The start and the cancelled sheet share the first action, the cancelled and the completed
    // sheet the second. Neither carries an argument, so the component has to know from its own
    // state which step a tap belongs to.
    const Action onward = BIND(wall, UIVideoWall::ActionOnContinueTapped);
    const Action close = BIND(wall, UIVideoWall::ActionOnCloseTapped);

    wall.startPanel = &BuildSheet(stage, "Start", "picture/video");
    wall.startScreenCoinsReward = &kit::Amount(*wall.startPanel, "coin", 52).value;
    kit::TextButton(*wall.startPanel, "VideoWall.Continue", onward, {.icon = "play"});

    wall.videoGridPanel = &BuildGrid(stage, wall);

    wall.cancelPanel = &BuildSheet(stage, "Cancelled", "foreman/worried");
    kit::TextButton(*wall.cancelPanel, "VideoWall.KeepWatching", onward, {.icon = "play", .width = 300});
    kit::LinkButton(*wall.cancelPanel, "VideoWall.Leave", close);

    wall.preCompletedPanel = &BuildSheet(stage, "PreCompleted", "picture/chest");
    kit::TextButton(*wall.preCompletedPanel, "VideoWall.GetCoins", BIND(wall, UIVideoWall::ActionOnGetCoinsTapped),
                    {.tone = kit::Tone::Gold, .icon = "coin", .width = 300});

    wall.completedPanel = &BuildSheet(stage, "Completed", "picture/chest_open");
    wall.completedScreenCoinsReward = &kit::Amount(*wall.completedPanel, "coin", 52).value;
    kit::TextButton(*wall.completedPanel, "VideoWall.Done", close);
    kit::Confetti(*wall.completedPanel);
    return page.root;
}

}
