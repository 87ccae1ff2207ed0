#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

inline namespace engine {

enum class Font { Body, BodyBold, Heading };
enum class Align { Start, Center, End };

// How much of the spare room lies before the thing that is aligned.
constexpr float AlignedShare(Align align) {
    return static_cast<float>(align) / 2;
}

struct TextStyle {
    Font font = Font::Body;
    float size = 22;
    Color color;
    // Start is left, and top.
    Align horizontal = Align::Center, vertical = Align::Center;
    float outline = 0;
    Color outlineColor = Color::Black();
    // The outline is drawn once more, this far down.
    float shadow = 0;
    float lineSpacing = 1;
    bool wraps = true;
    // The text shrinks, down to this share of its size, until it fits its rectangle. If that is not enough it is
    // cut short with an ellipsis.
    float minScale = 0.55f;

    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text with line breaks and <color=name> or <color=#rrggbb> … </color>. Its colour is the Graphic's, which
// starts as the style's. A rectangle without width or height does not limit the text in that direction.
class Text : public Graphic {
public:
    // The node's height, or its width, follows the text instead of the other way round.
    enum class Sizing { Fixed, GrowHeight, GrowWidth };

    TextStyle style;
    Sizing sizing = Sizing::Fixed;
    // Off for what a player has typed.
    bool readsTags = true;

    explicit Text(TextStyle textStyle = {}, std::string text = {});
    ~Text() override;

    const std::string& GetText() const;
    void SetText(std::string text);
    // Shows a term's text, in whatever the language is at the time.
    void SetTerm(std::string termKey);

    // The room that the text takes in its rectangle, and whether it had to be cut short.
    Vec2 Extent() const;
    bool IsCutShort() const;
    void ApplySizing();

    void Paint(Painter& painter, const Rect& area) override;

private:
    struct Cache;
    const Cache& LaidOut(Vec2 room) const;

    std::string term;
    mutable std::string value;
    mutable int termRevision = -1;
    mutable std::unique_ptr<Cache> cache;
};

}
