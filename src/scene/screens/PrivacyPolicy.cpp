/*
 * Builds the privacy policy dialog, with the policy in a scrolling sheet and the choice to accept
 * or decline. Both answers go to UIPrivacyPolicy on the dialog's root, and no close button offers
 * a third way.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UIPrivacyPolicy.h"

namespace scene {

using Tallowfen::UI::UIPrivacyPolicy;

Node& BuildPrivacyPolicy(Node& canvas) {
    auto dialog = kit::Dialog(canvas, {.title = "PrivacyPolicy.Title", .text = "PrivacyPolicy.Desc", .width = 500});
    // The tutorial's welcome waits beneath, and must not show through.
    kit::Backdrop(dialog.root, "title/backdrop").GetNode().MoveToBack();
    auto& policy = dialog.root.Add<UIPrivacyPolicy>();

    // The height is fixed, so a long policy scrolls inside the sheet instead of pushing the
    // answers down.
    Node& sheet = kit::Panel(dialog.content, kit::Surface::Inset, 0, 330);
    const auto list = kit::ScrollList(sheet.AddChild("View").Stretched({0, 6, 0, 6}), 0, {18, 10, 22, 12});
    policy.textContent = &kit::Paragraph(list.content, "PrivacyPolicy.Text", kit::LeftAligned(kit::BodyStyle(18)));

    dialog.AddButton("PrivacyPolicy.Accept", BIND(policy, UIPrivacyPolicy::ActionAccept));
    kit::LinkButton(dialog.buttons, "PrivacyPolicy.Decline", BIND(policy, UIPrivacyPolicy::ActionDecline),
                    kit::color::Red, 300);
    return dialog.root;
}

}
