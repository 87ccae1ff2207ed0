#pragma once

#include <string>

#include "scene/kit/Controls.h"

namespace kit {

struct DialogLook {
    std::string title = {}, text = {};
    // A sprite above the text, such as "picture/gift" or "foreman/worried".
    std::string picture = {};
    // Turning rays behind the picture and a burst of confetti, for good news.
    bool celebrates = false;
    bool dims = true;
    float width = 480;
};

// A framed sheet that pops up in the middle of the screen: title, picture, text, content and buttons, from the top
// down. It grows with what it holds, and is scaled down on a screen that is too low for it. The title and the text
// are there also without a term, and take no room while they are empty.
class Dialog {
public:
    Dialog(Node& canvas, const DialogLook& look);

    // The buttons stand one below the other.
    ButtonParts AddButton(const std::string& term, Action action, Tone tone = Tone::Go, const std::string& icon = {});
    // The red cross on the corner.
    ButtonParts AddClose(Action action);

    // Covers the canvas and stops touches; the screen's component goes here.
    Node& root;
    Node& frame;
    Text& title;
    // Hidden when there is none.
    Image& picture;
    Text& text;
    // Two columns, 72 narrower than the dialog.
    Node& content;
    Node& buttons;
};

}
