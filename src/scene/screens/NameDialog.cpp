/*
 * Builds the dialog that asks for a name. UINamePopUp hears the end of editing from the text
 * field, while the OK and close actions carry no text, and it holds a pointer to the OK button.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UINamePopUp.h"

namespace scene {

using Tallowfen::UI::UINamePopUp;

Node& BuildNameDialog(Node& canvas) {
    auto dialog = kit::Dialog(canvas, {.title = "NamePopUp.Title", .text = "NamePopUp.Desc"});
    auto& popup = dialog.root.Add<UINamePopUp>();
    popup.Listen(kit::TextField(dialog.content, "Name", "NamePopUp.Placeholder").OnEndEdit, &UINamePopUp::OnEndEdit);
    popup.sendButton = &dialog.AddButton("Button.OK", BIND(popup, UINamePopUp::ActionSetName)).button;
    dialog.AddClose(BIND(popup, UINamePopUp::ActionClose));
    return dialog.root;
}

}
