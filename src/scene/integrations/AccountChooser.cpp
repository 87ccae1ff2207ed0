#include "platform/desktop/DesktopSignIn.h"
#include "scene/integrations/IntegrationScreens.h"
#include "scene/kit/Kit.h"

namespace scene {

Node& BuildAccountChooser(Node& standIns, platform::DesktopSignIn& signIn) {
    kit::Dialog dialog(standIns, {.title = "StandIn.SignIn.Title", .text = "StandIn.SignIn.Desc"});
    const auto addAccount = [&](const std::string& email, const std::string& rowKey) {
        Node& row = kit::Panel(dialog.content, kit::Surface::Card, 400, 72);
        kit::Icon(row, "user", 48).GetNode().Anchored(Anchor::Left).At(16, 0);
        Text& label = kit::Label(row, "", kit::LeftAligned(kit::BodyStyle(24)), 310, 40);
        label.SetText(email);
        label.GetNode().Anchored(Anchor::Left).At(76, 0);
        // The address is copied because the parameter is gone by the time of a tap, while the
        // sign-in is held by reference and must outlive the row. Both rows share an action name,
        // so the key tells them apart.
        kit::Tappable(row, {"StandIn.Complete", [&signIn, email] { signIn.Choose(email); }}).rowKey = rowKey;
    };
    addAccount("miner@example.com", "");
    addAccount("foreman@example.com", "1");
    dialog.AddClose({"StandIn.Close", [&signIn] { signIn.Cancel(); }});
    dialog.root.SetActive(false);
    return dialog.root;
}

}
