/*
 * Builds the dialog for a lost connection. Its one button calls ActionReconnect, and no close
 * button is added, so the dialog itself offers no other way on.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UINoInternetConnection.h"

namespace scene {

using Tallowfen::UI::UINoInternetConnection;

Node& BuildNoInternetDialog(Node& canvas) {
    auto dialog =
        kit::Dialog(canvas, {.title = "NoInternet.Title", .text = "NoInternet.Desc", .picture = "picture/no_network"});
    auto& panel = dialog.root.Add<UINoInternetConnection>();
    dialog.AddButton("NoInternet.Button", BIND(panel, UINoInternetConnection::ActionReconnect), kit::Tone::Go,
                     "refresh");
    return dialog.root;
}

}
