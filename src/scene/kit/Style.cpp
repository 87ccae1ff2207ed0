/*
 * Fills in text styles, with OutlinedStyle building on HeadingStyle and the alignment helpers
 * changing a copy.
 */
#include "scene/kit/Style.h"

namespace kit {

TextStyle BodyStyle(float size, Color tint) {
    return {.font = Font::Body, .size = size, .color = tint};
}

TextStyle HeadingStyle(float size, Color tint) {
    return {.font = Font::Heading, .size = size, .color = tint, .lineSpacing = 0.92f};
}

TextStyle OutlinedStyle(float size, Color tint) {
    TextStyle style = HeadingStyle(size, tint);
    // Size 28 gets an edge of about 2.5; below 17.6 it stays at 1.6, above 49.5 at 4.5.
    style.outline = std::clamp(size / 11, 1.6f, 4.5f);
    style.outlineColor = color::Outline;
    style.shadow = style.outline * 0.7f;
    return style;
}

TextStyle LeftAligned(TextStyle style) {
    style.horizontal = Align::Start;
    return style;
}

TextStyle RightAligned(TextStyle style) {
    style.horizontal = Align::End;
    return style;
}

}
