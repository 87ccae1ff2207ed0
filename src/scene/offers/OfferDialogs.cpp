/*
 * Builds four dialogs: the reward, the video boost, the empty result and the verification. Each
 * builder makes a kit dialog in the canvas, adds one component to its root and binds the buttons
 * to that component's actions. Labels that start empty are reached by the component through
 * pointers set here. The dialog object is a local that ends with the call; what the caller gets is
 * the root node.
 */
#include "offers/feedback/UINoOffer.h"
#include "offers/feedback/UIOfferReward.h"
#include "offers/feedback/UIOfferwallVerification.h"
#include "offers/feedback/UIVideoBoost.h"
#include "scene/kit/Kit.h"
#include "scene/offers/OfferScreens.h"

namespace scene {

using namespace Tallowfen::UI;

Node& BuildOfferReward(Node& canvas) {
    kit::Dialog dialog(canvas, {.title = "OfferReward.Title", .picture = "picture/coin_heap", .celebrates = true});
    auto& screen = dialog.root.Add<UIOfferReward>();
    screen.rewardListText = &kit::Paragraph(kit::PanelColumn(dialog.content, kit::Surface::Inset), "");
    // A line is one reward: a long amount shrinks the list rather than spilling onto a line that reads as another.
    screen.rewardListText->style.wraps = false;
    Node& total = kit::Row(dialog.content, 60, 8);
    screen.rewardText = &kit::Label(total, "", kit::OutlinedStyle(40, kit::color::Gold), 0, 60);
    // The label is made with a width of 0 and grows with its text, so the coin after it in the row
    // stays next to the amount, be it 5 or 50,000.
    screen.rewardText->sizing = Text::Sizing::GrowWidth;
    screen.rewardText->style.wraps = false;
    kit::Icon(total, "coin", 52);
    dialog.AddButton("OfferReward.Collect", BIND(screen, UIOfferReward::ActionClose), kit::Tone::Gold);
    return dialog.root;
}

Node& BuildVideoBoost(Node& canvas) {
    kit::Dialog dialog(
        canvas,
        {.title = "VideoBoost.Title", .text = "VideoBoost.Text", .picture = "picture/boost", .celebrates = true});
    auto& screen = dialog.root.Add<UIVideoBoost>();
    screen.continueButtonText = &dialog.AddButton("", BIND(screen, UIVideoBoost::ActionOnOk)).label;
    // This pointer takes the root of the link button and not its label, so the component can act
    // on the button as a whole.
    screen.closeButtonTextObject =
        &kit::LinkButton(dialog.buttons, "VideoBoost.Close", BIND(screen, UIVideoBoost::ActionOnClose)).root;
    return dialog.root;
}

Node& BuildNoOffer(Node& canvas) {
    kit::Dialog dialog(canvas, {.title = "NoOffer.Title", .text = "NoOffer.Text", .picture = "picture/empty"});
    auto& panel = dialog.root.Add<UINoOffer>();
    dialog.AddButton("Button.OK", BIND(panel, UINoOffer::ActionClose));
    return dialog.root;
}

Node& BuildOfferwallVerification(Node& canvas) {
    kit::Dialog dialog(canvas,
                       {.title = "Verification.Title", .text = "Verification.Text", .picture = "foreman/think"});
    auto& screen = dialog.root.Add<UIOfferwallVerification>();
    dialog.AddButton("Verification.Exit", BIND(screen, UIOfferwallVerification::ActionExit));
    kit::LinkButton(dialog.buttons, "Verification.Support", BIND(screen, UIOfferwallVerification::ActionSupport),
                    kit::color::Blue, 340);
    return dialog.root;
}

}
