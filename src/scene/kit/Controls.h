#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "scene/kit/Style.h"

namespace kit {

struct ButtonLook {
    Tone tone = Tone::Go;
    // An icon's name, drawn left of the label.
    std::string icon = {};
    float width = 260, height = 68;
};

struct ButtonParts {
    Node& root;
    Button& button;
    Image& face;
    Text& label;
    // Null when there is none.
    Image* icon;
};

// Makes any node, such as a list's row, a button that clicks.
Button& Tappable(Node& node, Action action = {});

ButtonParts TextButton(Node& parent, const std::string& term, Action action, const ButtonLook& look = {});
// Round. The label is a caption over its lower edge, empty until it is given a text.
ButtonParts IconButton(Node& parent, const std::string& icon, Action action, Tone tone = Tone::Wood, float size = 60);
// Underlined text, for links and for the choice that we would rather not see taken.
ButtonParts LinkButton(Node& parent, const std::string& term, Action action, Color tint = color::Blue,
                       float width = 220);
// The face of a text button, for those that change their tone.
Sprite ButtonSprite(Tone tone);

// The name is what scripts call it. A width of 0 fills a column.
InputField& TextField(Node& parent, const std::string& name, const std::string& placeholderTerm, float width = 0);
Toggle& Checkbox(Node& parent, const std::string& name, const std::string& term, float width = 340);

}
