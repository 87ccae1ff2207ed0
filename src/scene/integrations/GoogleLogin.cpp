#include "integrations/signin/UIGoogleLogin.h"
#include "integrations/signin/UIGoogleLoginButton.h"
#include "scene/integrations/IntegrationScreens.h"
#include "scene/integrations/IntegrationWidgets.h"
#include "scene/kit/Kit.h"

namespace scene {

using Tallowfen::UI::UIGoogleLogin;
using Tallowfen::UI::UIGoogleLoginButton;

Node& BuildGoogleLogin(Node& canvas) {
    // The tutorial's dialog needs the room below this one.
    const char* picture = kit::IsScreenLow() ? "" : "picture/sign_in";
    kit::Dialog dialog(canvas, {.title = "GoogleLogin.Title", .text = "GoogleLogin.Desc", .picture = picture});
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
