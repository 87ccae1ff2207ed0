/*
 * Builds the tutorial's step dialog, tooltip, dynamic dialog, hint and step label, and adds its
 * controller. The three dialogs share one shape: a holder carries the component, and a root below
 * it holds all that is seen and is returned for the game's UI to keep. Small components correct
 * positions in LateUpdate, once a step has set its own. AddTutorial ties this together and needs
 * the main screen to be built already, since hint and step label go into it.
 */
#include "mining/effects/SimpleSpriteAnimation.h"
#include "scene/GameScene.h"
#include "scene/kit/Kit.h"
#include "scene/mining/MiningScreens.h"
#include "scene/tutorial/DialogArranger.h"
#include "scene/tutorial/TutorialPointer.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialDynamicOverlayDialog.h"
#include "tutorial/UITutorialHint.h"
#include "tutorial/UITutorialOverlayDialog.h"
#include "tutorial/UITutorialStepLabel.h"
#include "tutorial/UITutorialToolTippDialog.h"
#include "ui/UIController.h"
#include "ui/widgets/UIPopupTween.h"

// Each dialog's component sits on a holder that stays shown, so that it hears the steps while the dialog is hidden.
namespace scene {
namespace {

using namespace Tallowfen;
using namespace Tallowfen::UI;

// The width follows from the height at a ratio of 1.1, so 210 gives about 191.
Image& AddForeman(Node& parent, float height) {
    Image& foreman = kit::Picture(parent, "foreman/happy", height / 1.1f, height);
    auto& winking = foreman.GetNode().Add<Corvask::SimpleSpriteAnimation>();
    winking.image = &foreman;
    // Eleven happy frames and then one wink: the list is filled with the current sprite first, and
    // only its last entry is replaced.
    winking.sprites.assign(12, foreman.sprite);
    winking.sprites.back() = Sprite::Load("foreman/wink");
    winking.duration = 4;
    return foreman;
}

// A step says where the foreman stands, but only the bubble knows how high it is: he always looks over its edge.
class RestsOnOrigin : public Component {
    // Only y is overwritten, and in every frame; x stays where the step put it.
    void LateUpdate() override { GetNode().position.y = 0; }
};

// On a screen too low for the stage, a step's offset shrinks with it and the dialog keeps its size, so that its type
// matches the tutorial's other boxes and it still keeps clear of the tutorial's mines.
class LowersOnLowScreens : public Component {
public:
    // The moved node is kept by reference, so it must live as long as this component. Here it is a
    // child of the stage that carries the component.
    LowersOnLowScreens(float stageHeight, float baseY, const Node& moved)
        : height(stageHeight), base(baseY), lifted(moved) {}

private:
    void LateUpdate() override {
        // The part of the stage's height that the screen offers, at most 1. With 760 of 950 it is
        // 0.8: a box lifted by 300 has its stage lowered by 300 * 0.2 = 60, so it ends up 240
        // higher instead of 300. At 1 the stage stays at its base.
        const float share = std::min(1.0f, GetNode().Parent()->Size().y / height);
        // Reckoned from the base and not from the current position, or the lowering would add up
        // frame by frame.
        GetNode().position.y = base - lifted.position.y * (1 - share);
    }

    float height, base;
    const Node& lifted;
};

// It reaches past the screen however its dialog is moved.
Button& AddTapArea(Node& parent, Action action) {
    auto& button = kit::Tappable(parent.AddChild("TapArea").Stretched({0, -500, 0, -500}), std::move(action));
    button.rowKey = "Anywhere";
    return button;
}

Node& BuildStepDialog(Node& canvas) {
    Node& holder = canvas.AddChild("StepDialog").Stretched();
    auto& dialog = holder.Add<UITutorialOverlayDialog>();
    // The tap area, the bubble and its button share this action, so a tap has the same effect
    // wherever it lands.
    const Action tap = BIND(dialog, UITutorialOverlayDialog::ActionOnDialogTapped);
    Node& root = holder.AddChild("Root").Stretched();
    dialog.tutorialOverlayObjects = &root;
    dialog.wholeScreenTapArea = &AddTapArea(root, tap).GetNode();

    // Both values go to the stage and to LowersOnLowScreens, which sets the stage's y anew each
    // frame. If they differed, the stage would jump from where it was placed.
    constexpr float StageHeight = 950, StageY = 6;
    Node& stage = kit::SafeArea(root).AddChild("Stage").Sized(540, StageHeight).Anchored(Anchor::Bottom).At(0, StageY);
    Node& moved = kit::Column(stage).Sized(520, 0).Anchored(Anchor::Bottom);
    // The sign-in dialog makes room for it by this name.
    moved.name = "StepBox";
    moved.Add<UIPopupTween>();
    stage.Add<LowersOnLowScreens>(StageHeight, StageY, moved);
    dialog.objectMove = &moved;
    Node& foremanOrigin = moved.AddChild("ForemanOrigin").Anchored(Anchor::TopRight).At(70, -14);
    // The box is a column, which would otherwise give the origin a row of its own and push the
    // bubble aside.
    foremanOrigin.ignoresLayout = true;
    dialog.minerForemanImage = &AddForeman(foremanOrigin, 210);
    // With the pivot at his feet, the y of 0 that RestsOnOrigin sets stands him on the origin,
    // whatever his height.
    dialog.minerForemanImage->GetNode().pivot = Anchor::Bottom;
    dialog.minerForemanImage->GetNode().Add<RestsOnOrigin>();

    Node& bubble = kit::PanelColumn(moved, kit::Surface::Bubble, 6, 22);
    kit::Tappable(bubble, tap).pressedScale = 0.98f;
    dialog.titleText = &kit::Heading(bubble, "", kit::HeadingStyle(30, kit::color::Red));
    dialog.descriptionText = &kit::Paragraph(bubble, "", kit::BodyStyle(23));
    const auto button = kit::TextButton(bubble, "", tap, {.width = 240, .height = 60});
    dialog.buttonText = &button.label;
    return root;
}

Node& BuildToolTip(Node& canvas) {
    Node& holder = canvas.AddChild("ToolTip").Stretched();
    auto& tip = holder.Add<UITutorialToolTippDialog>();
    const Action tap = BIND(tip, UITutorialToolTippDialog::ActionOnToolTippTapped);
    Node& root = holder.AddChild("Root").Stretched();
    tip.tutorialToolTippObjects = &root;
    tip.background = &kit::Dim(root);
    // Added before the box, so the box lies over it and can show its own press. Both run the same
    // action.
    tip.button = &AddTapArea(root, tap);

    Node& box = kit::PanelColumn(kit::SafeArea(root), kit::Surface::Bubble, 4, 24);
    box.Sized(422, 0).Anchored(Anchor::Bottom).At(0, ButtonBarHeight + 110).Add<UIPopupTween>();
    kit::Tappable(box, tap).pressedScale = 0.98f;
    tip.moveRectTransform = &box;
    tip.titleText = &kit::Heading(box, "", kit::HeadingStyle(28, kit::color::Red));
    tip.descriptionText = &kit::Paragraph(box, "");

    const auto addTail = [&](float x) {
        Node& tail = kit::Picture(box, "panel/bubble_tail").GetNode().Anchored(Anchor::Bottom).At(x, -14);
        // The box is a column too: without this the tails would be stacked with the texts instead
        // of hanging from its lower edge.
        tail.ignoresLayout = true;
        return &tail;
    };
    tip.arrowLeftObject = addTail(-148);
    tip.arrowRightObject = addTail(148);
    // The payout button has a pointer of its own.
    kit::Pulse(kit::Picture(*tip.arrowLeftObject, "pointer/arrow").GetNode().At(0, -56), 1.12f);
    return root;
}

// The normal and the underlined button both close the dialog; only the third calls
// ActionGoToButtonTapped. The component gets each one's root and label, so it can show the buttons
// a step needs and set their texts.
void AddDynamicButtons(Node& box, UITutorialDynamicOverlayDialog& dialog, const Action& close) {
    Node& row = kit::Row(box, 60, 10).AlongBottom(60, 18);
    const auto normal = kit::TextButton(row, "", close, {.width = 220, .height = 58});
    const auto underline = kit::LinkButton(row, "", close);
    const auto goTo = kit::TextButton(row, "", BIND(dialog, UITutorialDynamicOverlayDialog::ActionGoToButtonTapped),
                                      {.tone = kit::Tone::Gold, .width = 220, .height = 58});
    dialog.normalButton = &normal.root;
    dialog.normalButtonText = &normal.label;
    dialog.underlineButton = &underline.root;
    dialog.underlineButtonText = &underline.label;
    dialog.goToButton = &goTo.root;
    dialog.goToButtonText = &goTo.label;
}

Node& BuildDynamicDialog(Node& canvas) {
    Node& holder = canvas.AddChild("DynamicDialog").Stretched();
    auto& dialog = holder.Add<UITutorialDynamicOverlayDialog>();
    const Action close = BIND(dialog, UITutorialDynamicOverlayDialog::ActionOnDialogButtonTapped);
    Node& root = holder.AddChild("Root").Stretched();
    // The arranger reads content, minerForemanImage and tutorialArrow from the dialog in its
    // LateUpdate. They are still unset here, so all three must be filled before this function
    // returns.
    root.Add<DialogArranger>(dialog);
    dialog.tutorialDynamicOverlayObjects = &root;
    dialog.wholeScreenTapButton = &AddTapArea(root, close);

    // He is added before the box, so the box covers his feet where the arranger lets the two
    // overlap.
    dialog.minerForemanImage = &AddForeman(root, 190);
    // The arranger sets his y from the box's upper edge, which puts him on top of it only if his
    // pivot is at his feet.
    dialog.minerForemanImage->GetNode().pivot = Anchor::Bottom;

    // This height is just a start. When a style sets another, the arranger takes that as the new
    // styled height.
    Node& box = kit::Panel(root, kit::Surface::Bubble, 510, 240);
    dialog.content = &box;
    dialog.titleText = &kit::Label(box, "", kit::HeadingStyle(32, kit::color::Red), 0, 0);
    dialog.titleText->GetNode().AlongTop(42, 16, 24);
    dialog.descriptionText = &kit::Label(box, "", kit::BodyStyle(26), 0, 0);
    // The text stretches with the box while title and button row keep their heights, so a box
    // lowered by the arranger takes the loss from the text alone.
    dialog.descriptionText->GetNode().Stretched({28, 56, 28, 76});
    AddDynamicButtons(box, dialog, close);
    // The pointer comes hidden, and the arranger moves the box beside a gap only while it is
    // active.
    dialog.tutorialArrow = &BuildTutorialPointer(root);
    return root;
}

void AddHint(Node& mainScreen) {
    Node& holder = kit::SafeArea(mainScreen);
    auto& hint = holder.Add<UITutorialHint>();
    Node& bubble = kit::PanelColumn(holder, kit::Surface::Bubble, 0, 24);
    bubble.Sized(490, 0).Anchored(Anchor::Bottom).At(0, ButtonBarHeight + 110).Add<UIPopupTween>();
    // Only the bubble is hidden; the component on the holder stays active and can show it.
    bubble.SetActive(false);
    hint.hintObjects = &bubble;
    hint.hintText = &kit::Heading(bubble, "", kit::HeadingStyle(26));
}

// The label needs no holder: the component sits on the text's own node and gets a pointer to that
// text.
void AddStepLabel(Node& mainScreen) {
    Text& label = kit::Label(mainScreen, "", kit::OutlinedStyle(), 60, 40);
    label.GetNode().Anchored(Anchor::Left).Add<UITutorialStepLabel>().tutorialStepLabel = &label;
}

}

void AddTutorial(GameScene& game) {
    // Being a service, it hears of a started task before the dynamic dialog does, and reports it as proceeded.
    game.services.Add<TutorialController>();
    // The UI gets the roots and not the holders, so hiding a dialog through these pointers leaves
    // its component active.
    game.ui.tutorialOverlayObjects = &BuildStepDialog(game.canvas);
    game.ui.tutorialToolTippObjects = &BuildToolTip(game.canvas);
    game.ui.tutorialDynamicOverlayObjects = &BuildDynamicDialog(game.canvas);
    // The main screen's panel is dereferenced here and in the next call, so it must be set before
    // the tutorial is added.
    AddHint(*game.ui.panelMainscreen);
    AddStepLabel(*game.ui.panelMainscreen);
}

}
