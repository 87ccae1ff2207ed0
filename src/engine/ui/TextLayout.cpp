#include "engine/ui/TextLayout.h"

#include <charconv>
#include <map>

#include "engine/base/Strings.h"
#include "engine/ui/Typeface.h"

inline namespace engine {
namespace {

using Letter = TextLayout::Letter;
using Line = TextLayout::Line;

constexpr float LineHeight = 1.2f, ShrinkStep = 0.05f;
// A feed can send any amount of text; no screen shows more than this.
constexpr std::size_t MaxBytes = 20'000;

std::optional<Color> ParseColor(const std::string& name) {
    static const std::map<std::string, std::uint32_t> named{
        {"red", 0xF03A2E},    {"green", 0x3E9B2A}, {"blue", 0x2F7FD6}, {"yellow", 0xFFD83A},
        {"orange", 0xF59A23}, {"white", 0xFFFFFF}, {"black", 0x000000}};
    if (named.contains(name)) return Color::Hex(named.at(name));
    std::uint32_t rgb = 0;
    if (name.size() < 7 || name[0] != '#' || std::from_chars(&name[1], &name[7], rgb, 16).ptr != &name[7]) return {};
    return Color::Hex(rgb);
}

std::vector<Letter> ReadLetters(std::string_view text, Font font, bool readsTags) {
    constexpr std::u32string_view Open = U"<color=", Close = U"</color>";
    const std::u32string decoded = DecodeUtf8(text.substr(0, MaxBytes));
    std::vector<Letter> letters;
    std::vector<std::optional<Color>> colors(1);
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto end = readsTags && rest.starts_with(Open) ? rest.find('>') : rest.npos; end != rest.npos) {
            colors.push_back(ParseColor(EncodeUtf8(rest.substr(Open.size(), end - Open.size()))));
            rest.remove_prefix(end + 1);
        } else if (readsTags && rest.starts_with(Close)) {
            if (colors.size() > 1) colors.pop_back();
            rest.remove_prefix(Close.size());
        } else {
            const char32_t code = rest[0] < ' ' && rest[0] != '\n' ? ' ' : rest[0];
            letters.push_back({code, code == '\n' ? 0 : Typeface::Advance(font, code), colors.back()});
            rest.remove_prefix(1);
        }
    }
    return letters;
}

template <class Iterator>
Line MakeLine(Iterator first, Iterator last) {
    Line line{{first, last}};
    for (const Letter& letter : line.letters) line.advance += letter.advance;
    return line;
}

bool EndsLine(std::vector<Letter>::const_iterator at, std::vector<Letter>::const_iterator end) {
    return at == end || at->code == '\n';
}

// A dash that opens a line or closes it, as in "- Name -", belongs to the word beside it: a line of a dash alone
// reads as nothing. This is whether a break may follow this letter.
bool MayBreakAfter(const std::vector<Letter>& letters, std::vector<Letter>::const_iterator at) {
    const auto isOpeningDash = [&](auto dash) {
        return dash->code == '-' && (dash == letters.begin() || dash[-1].code == '\n');
    };
    if (at->code == '-') return !isOpeningDash(at);
    if (at->code != ' ') return false;
    auto before = at;
    while (before != letters.begin() && before[-1].code == ' ') --before;
    if (before != letters.begin() && isOpeningDash(before - 1)) return false;
    auto after = at + 1;
    while (after != letters.end() && after->code == ' ') ++after;
    return !(after != letters.end() && after->code == '-' && EndsLine(after + 1, letters.end()));
}

// Breaks after blanks and hyphens. A word longer than a line sticks out, unless words may be split.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float width, bool splitsWords) {
    std::vector<Line> lines;
    auto start = letters.begin(), lastBreak = start;
    float advance = 0;
    for (auto at = start; at != letters.end();) {
        const bool overflows = width > 0 && at->code != ' ' && at != start && advance + at->advance > width;
        if (at->code == '\n' || (overflows && (lastBreak != start || splitsWords))) {
            const auto next = at->code == '\n' ? at + 1 : lastBreak != start ? lastBreak : at;
            auto end = std::min(at, next);
            while (end != start && end[-1].code == ' ') --end;
            lines.push_back(MakeLine(start, end));
            at = start = lastBreak = next;
            advance = 0;
        } else {
            advance += at->advance;
            if (MayBreakAfter(letters, at)) lastBreak = at + 1;
            ++at;
        }
    }
    lines.push_back(MakeLine(start, letters.end()));
    return lines;
}

float Widest(const std::vector<Line>& lines) {
    return std::ranges::max_element(lines, {}, &Line::advance)->advance;
}

void EndWithEllipsis(Line& line, Font font, float width) {
    const Letter ellipsis{U'…', Typeface::Advance(font, U'…')};
    for (; width > 0 && !line.letters.empty() && line.advance + ellipsis.advance > width; line.letters.pop_back())
        line.advance -= line.letters.back().advance;
    line.letters.push_back(ellipsis);
    line.advance += ellipsis.advance;
}

}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 room, bool readsTags) {
    const auto letters = ReadLetters(text, style.font, readsTags);
    std::size_t maxLines = 0;
    float width = 0;
    for (float scale = 1;; scale -= ShrinkStep) {
        const bool isSmallest = scale - ShrinkStep < std::max(style.minScale, 0.1f) - 0.001f;
        size = std::max(style.size * scale, 1.0f);
        lineHeight = size * LineHeight * style.lineSpacing;
        width = room.x > 0 ? (room.x + 0.5f) / size : 0;
        // The gap below the last line may stick out.
        maxLines = room.y > 0 ? Saturate<std::size_t>((room.y + 0.5f - size) / lineHeight + 1) : letters.size() + 1;
        lines = BreakLines(letters, style.wraps ? width : 0, isSmallest);
        if (isSmallest || (lines.size() <= maxLines && (width == 0 || Widest(lines) <= width))) break;
    }

    const bool dropsLines = lines.size() > std::max<std::size_t>(maxLines, 1);
    if (dropsLines) lines.resize(std::max<std::size_t>(maxLines, 1));
    for (Line& line : lines) {
        if ((width == 0 || line.advance <= width) && !(dropsLines && &line == &lines.back())) continue;
        EndWithEllipsis(line, style.font, width);
        cutShort = true;
    }
    extent = {Widest(lines) * size, float(lines.size()) * lineHeight};
}

}
