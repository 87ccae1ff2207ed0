#pragma once

// The parts that all screens are made of. Every builder adds a child to its first argument, centred and in a size
// that suits it; move or resize it through its node. Texts are given as term keys, and an empty key leaves the text
// for a component to set. Pictures are given as sprite paths.
//
//     auto dialog = kit::Dialog(canvas, {.title = "Exit.Title", .text = "Exit.Desc", .picture = "foreman/worried"});
//     auto& exit = dialog.root.Add<UIExit>();
//     dialog.AddButton("Exit.Cancel", BIND(exit, UIExit::ActionCancel));
//     dialog.AddButton("Exit.Confirm", BIND(exit, UIExit::ActionExit), kit::Tone::Close);
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "scene/kit/Effects.h"
#include "scene/kit/Layout.h"
#include "scene/kit/Page.h"
#include "scene/kit/Style.h"
#include "scene/kit/Widgets.h"
