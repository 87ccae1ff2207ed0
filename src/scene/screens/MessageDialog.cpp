/*
 * Builds a message dialog without title or text of its own: UIOverlayMessage gets pointers to both
 * and to the button's label, so one dialog can serve many messages.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UIOverlayMessage.h"

namespace scene {

using Corvask::UI::UIOverlayMessage;

Node& BuildMessageDialog(Node& canvas) {
    auto dialog = kit::Dialog(canvas, {.picture = "foreman/think"});
    auto& message = dialog.root.Add<UIOverlayMessage>();
    message.tileText = &dialog.title;
    message.descriptionText = &dialog.text;
    message.buttonText = &dialog.AddButton("Button.OK", BIND(message, UIOverlayMessage::ActionClose)).label;
    return dialog.root;
}

}
