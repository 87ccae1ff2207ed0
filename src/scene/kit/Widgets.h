#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "scene/kit/Style.h"

namespace kit {

// Text in a fixed rectangle, which it shrinks to fit.
Text& Label(Node& parent, const std::string& term, const TextStyle& style, float width, float height);
// For columns: these fill the width and are as high as their text.
Text& Paragraph(Node& column, const std::string& term, const TextStyle& style = BodyStyle());
Text& Heading(Node& column, const std::string& term, const TextStyle& style = HeadingStyle());

// "coin" is the sprite "icon/coin". Both keep the sprite's shape, also when it is exchanged.
Image& Icon(Node& parent, const std::string& name, float size = 40);
Image& Picture(Node& parent, const std::string& path, float width, float height);
// In the sprite's own size.
Image& Picture(Node& parent, const std::string& path);

struct AmountParts {
    Node& root;
    Image& icon;
    Text& value;
};
// An icon with a number beside it, as wide as the two are.
AmountParts Amount(Node& parent, const std::string& icon, float height = 44, Color tint = color::Gold);
// A dark pill with the icon over its left end, for balances and countdowns.
AmountParts Counter(Node& parent, const std::string& icon, float width = 150, float height = 44);

struct CaptionParts {
    Node& root;
    Text& label;
};
// A title on a red ribbon, or on a green one for Tone::Go.
CaptionParts Ribbon(Node& parent, const std::string& term, float width = 400, Tone tone = Tone::Close);
// A small red tag, such as "Sale" on a button's corner.
CaptionParts Badge(Node& parent, const std::string& term, float width = 80, float height = 30);

struct ProgressBarParts {
    Node& root;
    // Set its fillAmount, which starts at 0.
    Image& fill;
    Text& label;
};
// Gold, or green for Tone::Go.
ProgressBarParts ProgressBar(Node& parent, float width, float height = 32, Tone tone = Tone::Gold);

struct SpeechBubbleParts {
    Node& root;
    Image& foreman;
    // A column that holds the title and the text; buttons can be added to it.
    Node& content;
    Text& title;
    Text& text;
};
// The foreman looking over the top of a bubble. The root is the bubble, 500 wide and as high as its content; he
// stands 130 above it. The moods are the sprites of "foreman/".
SpeechBubbleParts SpeechBubble(Node& parent, const std::string& titleTerm, const std::string& textTerm,
                               const std::string& mood = "happy");

}
