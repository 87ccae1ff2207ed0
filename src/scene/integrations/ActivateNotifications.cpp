/*
 * Builds the dialog that asks to allow notifications and binds its two buttons, its close button
 * and its checkbox to the screen component on its root.
 */
#include "integrations/notifications/UIActivateNotifications.h"
#include "scene/integrations/IntegrationScreens.h"
#include "scene/kit/Kit.h"

namespace scene {

using Tallowfen::UI::UIActivateNotifications;

Node& BuildActivateNotifications(Node& canvas) {
    kit::Dialog dialog(
        canvas,
        {.title = "ActivateNotifications.Title", .text = "ActivateNotifications.Desc", .picture = "picture/bell"});
    // Comes before the buttons, as their actions are bound to it.
    auto& screen = dialog.root.Add<UIActivateNotifications>();
    screen.toggleAskAgain = &kit::Checkbox(dialog.content, "AskAgain", "ActivateNotifications.AskAgain");
    // Starts ticked, so that not being asked again takes a deliberate tap.
    screen.toggleAskAgain->SetIsOn(true);
    dialog.AddButton("ActivateNotifications.Allow", BIND(screen, UIActivateNotifications::ActionAskForPermission));
    dialog.AddButton("ActivateNotifications.Later", BIND(screen, UIActivateNotifications::ActionAskLater),
                     kit::Tone::Plain);
    dialog.AddClose(BIND(screen, UIActivateNotifications::ActionClose));
    return dialog.root;
}

}
