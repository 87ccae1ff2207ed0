#include "integrations/signin/UIGoogleLogin.h"
#include "integrations/signin/UIGoogleLoginButton.h"
#include "scene/integrations/IntegrationScreens.h"
#include "scene/integrations/IntegrationWidgets.h"
#include "scene/kit/Kit.h"
#include "ui/UIController.h"

namespace scene {
namespace {

using Tallowfen::UI::UIController;
using Tallowfen::UI::UIGoogleLogin;
using Tallowfen::UI::UIGoogleLoginButton;

// The tutorial offers the sign-in with a box of its own at the foot of the screen. While that is there, the dialog
// stands in the room above it, and is scaled down only where that room is short.
class StandsAboveTheStep : public Component {
    void OnCreate() override { resting = GetNode().position.y; }

    void LateUpdate() override {
        constexpr float Gap = 12, TopMargin = 30;
        Node& fitted = GetNode();
        const Node& root = *fitted.Parent();
        const Node* steps = UIController::Instance->tutorialOverlayObjects;
        Node* box = steps && steps->IsShown() ? steps->Find("StepBox") : nullptr;
        fitted.position.y = resting;
        if (!box || !box->IsShown()) return;

        // Where the box comes to rest, however far its pop-up has got, with the texts of its step.
        Stack::UpdateLayout(*box);
        const Node& stage = *box->Parent();
        const Vec3 top = stage.TransformPoint({0, box->position.y + box->Size().y, 0});
        const float floor = root.InverseTransformPoint(top).y + Gap, ceiling = root.Size().y / 2 - TopMargin;
        const float height = fitted.Size().y;
        if (height <= 0 || floor >= ceiling) return;
        const float scale = std::min(fitted.scale.y, (ceiling - floor) / height);
        fitted.Scaled(scale);
        fitted.position.y = std::max(resting, floor + height * scale / 2);
    }

    float resting = 0;
};

}

Node& BuildGoogleLogin(Node& canvas) {
    kit::Dialog dialog(canvas,
                       {.title = "GoogleLogin.Title", .text = "GoogleLogin.Desc", .picture = "picture/sign_in"});
    dialog.frame.Parent()->Add<StandsAboveTheStep>();
    auto& screen = dialog.root.Add<UIGoogleLogin>();
    dialog.AddButton("GooglePlayButton.Login", BIND(screen, UIGoogleLogin::ActionLogin), kit::Tone::Go, "user");
    dialog.AddButton("GoogleLogin.Cancel", BIND(screen, UIGoogleLogin::ActionCancel), kit::Tone::Plain);
    return dialog.root;
}

Node& BuildSignInButton(Node& parent) {
    const auto parts =
        kit::TextButton(parent, "", {}, {.tone = kit::Tone::Plain, .icon = "user", .width = 200, .height = 56});
    auto& signIn = parts.root.Add<UIGoogleLoginButton>();
    signIn.loginButton = &parts.button;
    signIn.loginButtonText = &parts.label;
    parts.button.action = BIND(signIn, UIGoogleLoginButton::ActionLogin);
    return parts.root;
}

}
