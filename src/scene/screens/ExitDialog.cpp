/*
 * Builds the dialog that asks before leaving the game. Cancel and confirm both call UIExit on the
 * dialog's root, with confirm set apart by its tone and icon.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UIExit.h"

namespace scene {

using Tallowfen::UI::UIExit;

Node& BuildExitDialog(Node& canvas) {
    auto dialog = kit::Dialog(canvas, {.title = "Exit.Title", .text = "Exit.Desc", .picture = "foreman/worried"});
    auto& exit = dialog.root.Add<UIExit>();
    dialog.AddButton("Exit.Cancel", BIND(exit, UIExit::ActionCancel));
    dialog.AddButton("Exit.Confirm", BIND(exit, UIExit::ActionExit), kit::Tone::Close, "exit");
    return dialog.root;
}

}
