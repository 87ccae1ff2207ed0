#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"

namespace kit {

// Fills its parent and stops every touch. Dim also darkens what lies beneath.
Node& Blocker(Node& parent, std::string name = "Blocker");
Node& Dim(Node& parent, std::string name = "Dim", float darkness = 0.6f);
// Fills the canvas but for a tall phone's notch and home bar.
Node& SafeArea(Node& parent);

// A column is as high as its shown children and has no width of its own: in another column it fills the width.
// A row is as high as told, and centres its shown children in the width it is given.
Node& Column(Node& parent, float spacing = 12, Insets padding = {});
Node& Row(Node& parent, float height, float spacing = 12, Align along = Align::Center);
// An empty box, as a gap or to place things freely inside a column. A width of 0 fills the column.
Node& Box(Node& parent, float width, float height);

// Wood wants outlined text and Dark any light text; the others want ink.
enum class Surface { Card, GoldCard, Parchment, Inset, Wood, Dark, Bubble, Framed };
Node& Panel(Node& parent, Surface surface, float width, float height);
// A panel that is a column, and so grows with what is put into it.
Node& PanelColumn(Node& parent, Surface surface, float spacing = 10, float padding = 18);
// Gives a node that exists already, such as a template's root, a panel's look.
Image& Dress(Node& node, Surface surface);

struct ScrollListParts {
    Node& root;
    ScrollView& view;
    // A column; rows without a width fill it.
    Node& content;
};
// Fills its parent.
ScrollListParts ScrollList(Node& parent, float spacing = 10, Insets padding = {22, 14, 22, 24});

// Scales a node down whenever it is higher than its parent less the margin.
void ShrinkToFit(Node& node, float margin = 0);
// The handler also runs while the scene is torn down, so it must hold other nodes by their handles.
void OnShownChanged(Node& node, std::function<void(bool isShown)> handler);

}
