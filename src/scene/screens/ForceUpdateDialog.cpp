/*
 * Builds the dialog that demands an update. Its one button opens the store, and no close button is
 * added, so it offers nothing else to tap.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UIForceUpdate.h"

namespace scene {

Node& BuildForceUpdateDialog(Node& canvas) {
    auto dialog =
        kit::Dialog(canvas, {.title = "ForceUpdate.Title", .text = "ForceUpdate.Desc", .picture = "picture/update"});
    auto& update = dialog.root.Add<UIForceUpdate>();
    dialog.AddButton("ForceUpdate.Button", BIND(update, UIForceUpdate::ActionOpenStore), kit::Tone::Go, "download");
    return dialog.root;
}

}
