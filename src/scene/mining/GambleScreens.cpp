/*
 * Builds the five screens of the gamble: the intro with its price, the timing game, the question
 * whether to quit, and the two outcomes. Each builder makes a node tree below the canvas, adds the
 * screen's component to the tree's root or dialog, and points the component's fields at the
 * widgets it will fill or move. The component comes before its buttons, as BIND takes a reference
 * to it. The coin and chunk counters are shared helpers with components of their own, so no
 * screen's component has to fill them.
 */
#include "Sound/PlaySoundOnEnable.h"
#include "mining/gamble/UIGambleMineFail.h"
#include "mining/gamble/UIGambleMineGame.h"
#include "mining/gamble/UIGambleMineIntro.h"
#include "mining/gamble/UIGambleMineQuit.h"
#include "mining/gamble/UIGambleMineWin.h"
#include "mining/gamble/UIGambleShowPreCoins.h"
#include "mining/gamble/UIGambleShowPreGoldChunks.h"
#include "mining/gamble/UIGambleShowPreGoldChunksImage.h"
#include "scene/kit/Kit.h"
#include "scene/mining/MiningScreens.h"

namespace scene {
namespace {

using namespace Tallowfen::UI;

// The listener is the node that must be shown while the game counts.
Node& AddCoins(Node& parent, Node& listener, float height) {
    const auto coins = kit::Amount(parent, "coin", height);
    // The parts are a local copy, but their members are references into the node tree, so this
    // address stays good after the return.
    listener.Add<UIGambleShowPreCoins>().coins = &coins.value;
    return coins.root;
}

// The gold chunk is a child of the empty one at the same size, so the two outlines match and the
// vertical fill decides how much of the empty one is covered. Two components on the chunk's node
// share the work: one has the picture, the other the text.
Node& AddChunk(Node& parent, float size) {
    Node& chunk = kit::Picture(parent, "gamble/chunk_empty", size, size).GetNode();
    Image& gold = kit::Picture(chunk, "gamble/chunk", size, size);
    gold.fillMethod = Image::Fill::Vertical;
    chunk.Add<UIGambleShowPreGoldChunksImage>().goldChunk = &gold;
    Text& percent = kit::Label(chunk, "", kit::LeftAligned(kit::OutlinedStyle(36, kit::color::Gold)), 100, 48);
    // The label is 100 wide, so its left edge is 4 past the picture. For a size of 120 the picture
    // ends at 60, the label's middle is at 114 and its text starts at 64.
    percent.GetNode().At(size / 2 + 54, 0);
    chunk.Add<UIGambleShowPreGoldChunks>().goldChunks = &percent;
    return chunk;
}

void AddTimingBar(Node& parent, UIGambleMineGame& game) {
    Node& bar = parent.AddChild("Bar").Sized(540, 96).Anchored(Anchor::Top).At(0, -168);
    // Anchoring has put the pivot on the top edge. Moving it to the middle would lift the bar by
    // half its height of 96, so the position goes down by 48, from -168 to -216, and the bar stays
    // where it was.
    bar.pivot = Anchor::Center;
    bar.position.y -= 48;
    bar.Add<Image>(Sprite::Load("gamble/bar"));
    game.correctHitBox = &bar.AddChild("HitBox").Stretched();
    game.correctHitBox->Add<Image>(Sprite::Load("gamble/hit_box"));

    const auto addArrow = [&](const char* path) {
        Image& arrow = kit::Picture(bar, path);
        // With the pivot at 0.7 of the height, more of the arrow hangs below the point where it is
        // placed than stands above it.
        arrow.GetNode().pivot.y = 0.7f;
        return &arrow;
    };
    // Later siblings are drawn over earlier ones: the good arrow lies under the plain one, the bad
    // one on top, and all three over the hit box.
    game.correctArrow = addArrow("gamble/arrow_good");
    game.arrow = addArrow("gamble/arrow");
    game.wrongArrow = addArrow("gamble/arrow_bad");
}

void AddHitButton(Node& parent, UIGambleMineGame& game) {
    const auto hit = kit::TextButton(parent, "Gamble.Hit", BIND(game, UIGambleMineGame::ActionHit),
                                     {.tone = kit::Tone::Gold, .icon = "pickaxe", .width = 340, .height = 104});
    hit.root.Anchored(Anchor::Bottom).At(0, 14);
    // Both hands are the same picture. The raised one is 68 further right, 6 lower, turned 15
    // degrees less and fainter, so that switching between them looks like a tap.
    game.tutorialPointerDown = &kit::Picture(hit.root, "pointer/hand");
    game.tutorialPointerDown->GetNode().At(150, -6).Rotated(0, 0, 35);
    game.tutorialPointerUp = &kit::Picture(hit.root, "pointer/hand");
    game.tutorialPointerUp->GetNode().At(218, -12).Rotated(0, 0, 20);
    game.tutorialPointerUp->color.a = 0.6f;
}

}

Node& BuildGambleIntro(Node& canvas) {
    auto dialog =
        kit::Dialog(canvas, {.title = "Gamble.Intro.Title", .text = "Gamble.Intro.Desc", .picture = "picture/gamble"});
    auto& intro = dialog.root.Add<UIGambleMineIntro>();
    Node& price = kit::Row(dialog.content, 48);
    // The label is given no width and grows with its text, so the price beside it makes way for a
    // longer translation.
    kit::Label(price, "Gamble.Intro.Price", kit::HeadingStyle(26), 0, 40).sizing = Text::Sizing::GrowWidth;
    intro.priceText = &kit::Amount(price, "coin").value;
    dialog.AddButton("Gamble.Intro.Button", BIND(intro, UIGambleMineIntro::ActionOk));
    dialog.AddClose(BIND(intro, UIGambleMineIntro::ActionClose));
    return dialog.root;
}

Node& BuildGambleGame(Node& canvas) {
    Node& root = kit::Blocker(canvas, "GambleGame");
    auto& game = root.Add<UIGambleMineGame>();
    Node& safeArea = kit::SafeArea(root);

    // It reaches up behind a notch, and down behind the timing bar.
    Node& board = safeArea.AddChild("Board").AlongTop(290, -70);
    // The mask is on the board, so it cuts the backdrop to the board's area. The widgets below are
    // children of the safe area and are not cut.
    board.Add<Mask>();
    kit::Backdrop(board);
    AddCoins(safeArea, root, 56).Anchored(Anchor::TopLeft).At(22, -22);
    // From the safe area's top down, the chunk ends at 124, the hint takes 130 to 166 and the
    // timing bar 168 to 264. The board ends at 220, so the bar lies across its lower edge.
    AddChunk(safeArea, 120).Anchored(Anchor::Top).At(0, -4);
    const auto quit = kit::IconButton(safeArea, "cross", BIND(game, UIGambleMineGame::ActionClose), kit::Tone::Close);
    quit.root.Anchored(Anchor::TopRight).At(-18, -18);
    game.quitButton = &quit.button;

    kit::Label(safeArea, "Gamble.Hint", kit::OutlinedStyle(24), 520, 36).GetNode().Anchored(Anchor::Top).At(0, -130);
    AddTimingBar(safeArea, game);
    AddHitButton(safeArea, game);
    return root;
}

Node& BuildGambleQuit(Node& canvas) {
    auto dialog =
        kit::Dialog(canvas, {.title = "Gamble.Quit.Title", .text = "Gamble.Quit.Desc", .picture = "foreman/think"});
    auto& quit = dialog.root.Add<UIGambleMineQuit>();
    Node& standing = kit::Row(dialog.content, 96, 48);
    AddCoins(standing, dialog.root, 56);
    // The box reserves room for the chunk and for the percent label that hangs out on its right.
    // Moved by -44, the chunk spans -92 to 4 and its text starts at 8.
    AddChunk(kit::Box(standing, 180, 96), 96).At(-44, 0);
    // ActionOk says yes to quitting, so it belongs to the leaving button, and playing on is the
    // close action.
    dialog.AddButton("Gamble.Quit.PlayOn", BIND(quit, UIGambleMineQuit::ActionClose));
    dialog.AddButton("Gamble.Quit.Leave", BIND(quit, UIGambleMineQuit::ActionOk), kit::Tone::Close);
    return dialog.root;
}

// The returned node is the dialog and not the holder, so hiding it leaves the holder shown. With
// the holder returned, the coin counter would be hidden together with the dialog and miss the
// count.
Node& BuildGambleWin(Node& canvas) {
    // The coins are counted before this dialog opens, so its holder listens for it.
    Node& holder = canvas.AddChild("GambleWin").Stretched();
    auto dialog = kit::Dialog(
        holder,
        {.title = "Gamble.Win.Title", .text = "Gamble.Win.Desc", .picture = "picture/gold_heap", .celebrates = true});
    auto& win = dialog.root.Add<UIGambleMineWin>();
    dialog.root.Add<Tallowfen::PlaySoundOnEnable>().sounds = {{SoundId::RewardAppear, 0, Tallowfen::Audio::OwnVolume}};
    Node& prizes = kit::Row(dialog.content, 60, 48);
    AddCoins(prizes, holder, 56);
    // This amount is fixed and no component fills it, unlike the coins.
    kit::Amount(prizes, "gold", 56).value.SetText("1");
    dialog.AddButton("Gamble.Win.Button", BIND(win, UIGambleMineWin::ActionClose));
    return dialog.root;
}

Node& BuildGambleFail(Node& canvas) {
    auto dialog =
        kit::Dialog(canvas, {.title = "Gamble.Fail.Title", .text = "Gamble.Fail.Desc", .picture = "picture/explosion"});
    auto& fail = dialog.root.Add<UIGambleMineFail>();
    dialog.AddButton("Gamble.Fail.Button", BIND(fail, UIGambleMineFail::ActionClose));
    return dialog.root;
}

}
