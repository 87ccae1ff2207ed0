/*
 * Shows a string or a translated term, laid out when first needed and kept until the text, the
 * style or the room changes. Measuring, sizing and painting all take their layout from LaidOut,
 * which first lets GetText bring a term up to date.
 */
#include "engine/ui/Text.h"

#include "engine/data/Localization.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextLayout.h"

inline namespace engine {
namespace {

// Capitals are about 0.72 of the size high; this puts them in the middle of the line.
constexpr float BaselineBelowMiddle = 0.36f;

}

// The style and the room tell whether a layout still holds. The text is not among them, so
// whatever changes it must reset the cache.
struct Text::Cache {
    TextStyle style;
    Vec2 room;
    TextLayout layout;
};

Text::Text(TextStyle textStyle, std::string text) : style(textStyle), value(std::move(text)) {
    color = style.color;
}

// Defined here because Cache is incomplete in the header and the unique_ptr needs its full type to
// delete it.
Text::~Text() = default;

const std::string& Text::GetText() const {
    if (!term.empty() && std::exchange(termRevision, Localization::Revision()) != Localization::Revision()) {
        value = Localization::Get(term);
        cache.reset();
    }
    return value;
}

void Text::SetText(std::string text) {
    // This comes before the comparison, so that setting the same words still ends the tie to a
    // term.
    term.clear();
    if (text == value) return;
    value = std::move(text);
    cache.reset();
}

void Text::SetTerm(std::string termKey) {
    SetText({});
    term = std::move(termKey);
    termRevision = -1;
}

const Text::Cache& Text::LaidOut(Vec2 room) const {
    const std::string& text = GetText();
    // The direction that grows is left unlimited, so the size that ApplySizing sets neither
    // restricts the text nor causes a new layout.
    if (sizing == Sizing::GrowHeight) room.y = 0;
    if (sizing == Sizing::GrowWidth) room.x = 0;
    if (!cache || cache->room != room || cache->style != style)
        cache = std::make_unique<Cache>(Cache{style, room, TextLayout(text, style, room, readsTags)});
    return *cache;
}

Vec2 Text::Extent() const {
    return LaidOut(GetNode().Size()).layout.extent;
}

bool Text::IsCutShort() const {
    return LaidOut(GetNode().Size()).layout.cutShort;
}

void Text::ApplySizing() {
    if (sizing == Sizing::Fixed) return;
    const int axis = sizing == Sizing::GrowHeight ? 1 : 0;
    // An empty text still lays out as one line, so its size is set to 0 here.
    const float wanted = GetText().empty() ? 0 : std::ceil(Extent()[axis]);
    GetNode().sizeDelta[axis] += wanted - GetNode().Size()[axis];
}

void Text::Paint(Painter& painter, const Rect& area) {
    const TextLayout& layout = LaidOut(GetNode().Size()).layout;
    const float top = area.max.y - (area.Size().y - layout.extent.y) * AlignedShare(style.vertical);
    // Outline and shadow shrink with the letters: a style of 20 laid out at 15 draws an outline of
    // 4 as 3.
    const float shrunk = layout.size / style.size;

    const auto paintAll = [&](float outline, float drop, const auto& colorOf) {
        // At size 20 and a line height of 24 the first baseline lies 12 + 7.2 below the top.
        float baseline = top - layout.lineHeight / 2 - layout.size * BaselineBelowMiddle - drop;
        for (const auto& line : layout.lines) {
            float x = area.min.x + (area.Size().x - line.advance * layout.size) * AlignedShare(style.horizontal);
            for (const auto& letter : line.letters) {
                if (letter.code != ' ')
                    painter.DrawGlyph(letter.glyph, layout.size, outline,
                                      Vec2(x, baseline) + letter.offset * layout.size, colorOf(letter));
                x += letter.advance * layout.size;
            }
            baseline -= layout.lineHeight;
        }
    };
    const auto outlineColor = [&](const auto&) { return style.outlineColor * Color().WithAlpha(color.a); };
    // Each pass covers the whole text before the next, so no outline lies over a neighbouring
    // letter's fill.
    if (style.shadow != 0) paintAll(style.outline * shrunk, style.shadow * shrunk, outlineColor);
    if (style.outline > 0) paintAll(style.outline * shrunk, 0, outlineColor);
    // An emoji keeps its own colours.
    paintAll(0, 0, [&](const auto& letter) {
        return (Typeface::IsColor(letter.glyph.face) ? Color::White() : letter.color.value_or(color))
            .WithAlpha(color.a);
    });
}

}
