#include "engine/ui/TextLayout.h"

#include <fribidi.h>
#include <unicode/ubrk.h>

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

// The letters of a text with the colour of each.
struct Letters {
    std::u32string codes;
    std::vector<std::optional<Color>> colors;
};

Letters ReadLetters(std::string_view text, bool readsTags) {
    constexpr std::u32string_view Open = U"<color=", Close = U"</color>";
    const std::u32string decoded = DecodeUtf8(text.substr(0, MaxBytes));
    Letters letters;
    std::vector<std::optional<Color>> colors(1);
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto end = readsTags && rest.starts_with(Open) ? rest.find('>') : rest.npos; end != rest.npos) {
            colors.push_back(ParseColor(EncodeUtf8(rest.substr(Open.size(), end - Open.size()))));
            rest.remove_prefix(end + 1);
        } else if (readsTags && rest.starts_with(Close)) {
            if (colors.size() > 1) colors.pop_back();
            rest.remove_prefix(Close.size());
        } else {
            letters.codes.push_back(rest[0] < ' ' && rest[0] != '\n' ? ' ' : rest[0]);
            letters.colors.push_back(colors.back());
            rest.remove_prefix(1);
        }
    }
    return letters;
}

// Below this every letter reads left to right, whatever it stands beside.
constexpr char32_t FirstRightToLeft = 0x590;

// The embedding level of each letter of a paragraph, and the paragraph's own.
std::uint8_t DirectionLevels(std::u32string_view paragraph, std::vector<std::uint8_t>& levels) {
    levels.assign(paragraph.size(), 0);
    if (std::ranges::all_of(paragraph, [](char32_t code) { return code < FirstRightToLeft; })) return 0;
    const auto length = FriBidiStrIndex(paragraph.size());
    const auto* codes = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> found(paragraph.size());
    fribidi_get_bidi_types(codes, length, types.data());
    fribidi_get_bracket_types(codes, length, types.data(), brackets.data());
    // The paragraph takes the direction of its first letter that has one.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, found.data()) == 0)
        return 0;
    std::ranges::transform(found, levels.begin(), [](FriBidiLevel level) { return std::uint8_t(level); });
    return FRIBIDI_IS_RTL(direction) ? 1 : 0;
}

// Where Unicode's rules let a line break in a paragraph, as whether a break may come before each letter. Scripts
// written without blanks between words, such as Thai, are broken by dictionary.
std::vector<bool> BreakOpportunities(std::u32string_view paragraph) {
    std::vector<bool> breaks(paragraph.size() + 1);
    std::u16string utf16;
    std::vector<std::size_t> letterAt;
    utf16.reserve(paragraph.size());
    for (std::size_t at = 0; at < paragraph.size(); ++at) {
        const char32_t code = paragraph[at];
        if (code >= 0x10000) {
            utf16 += char16_t(0xD7C0 + (code >> 10));
            utf16 += char16_t(0xDC00 | (code & 0x3FF));
            letterAt.push_back(at);
        } else {
            utf16 += char16_t(code);
        }
        letterAt.push_back(at);
    }
    letterAt.push_back(paragraph.size());

    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> lines(
        ubrk_open(UBRK_LINE, "", nullptr, 0, &status), ubrk_close);
    if (!lines) return breaks;
    status = U_ZERO_ERROR;
    ubrk_setText(lines.get(), utf16.data(), std::int32_t(utf16.size()), &status);
    if (U_FAILURE(status)) return breaks;
    for (std::int32_t at = ubrk_next(lines.get()); at != UBRK_DONE; at = ubrk_next(lines.get()))
        breaks[letterAt[std::size_t(at)]] = true;
    return breaks;
}

// How much of a text its box can show, so that no more of it is shaped: a text from outside may be long, and only what
// is shown costs. The advances of the letters other than blanks are counted, each cluster as no wider than the box.
struct Budget {
    // In shares of the size, for the whole text and for a paragraph; 0 is no limit.
    float text = 0, paragraph = 0, line = 0;
    std::size_t paragraphs = ~std::size_t(0);
    float used = 0;

    bool IsBounded() const { return text > 0 || paragraph > 0; }
    bool IsSpent(float inParagraph) const {
        return (text > 0 && used > text) || (paragraph > 0 && inParagraph > paragraph);
    }
};

// A paragraph cut into runs of one face and one direction, each shaped. A run ends where a line may break too, so
// that the words that lists repeat are shaped once, and so that no more of a long paragraph is shaped than is shown.
void ShapeParagraph(Font font, std::u32string_view paragraph, const std::optional<Color>* colors,
                    std::vector<Letter>& letters, Budget& budget) {
    // A word without a break may still be any length.
    constexpr std::size_t MostLettersARun = 256;
    std::vector<std::uint8_t> levels;
    const bool rightToLeft = DirectionLevels(paragraph, levels) == 1;
    // The faces and the breaks are found for as much of the paragraph as the box may show, a stretch that doubles
    // until the box is full. Each letter's depend on a few letters after it.
    constexpr std::size_t FirstStretch = 512, LettersAfter = 32;
    std::vector<std::uint8_t> faces;
    std::vector<bool> breaks;
    std::size_t known = 0;
    const auto learnUpTo = [&](std::size_t at) {
        if (at < known) return;
        const std::size_t length =
            budget.IsBounded() ? std::min(std::max(at, 2 * known) + LettersAfter, paragraph.size()) : paragraph.size();
        faces = Typeface::FacesFor(font, paragraph.substr(0, length));
        breaks = BreakOpportunities(paragraph.substr(0, length));
        known = length == paragraph.size() ? length + 1 : length - LettersAfter;
    };
    learnUpTo(FirstStretch);
    float inParagraph = 0;
    for (std::size_t start = 0, end = 0; start < paragraph.size() && !budget.IsSpent(inParagraph); start = end) {
        end = start + 1;
        while (end < paragraph.size() && (learnUpTo(end), faces[end] == faces[start]) && levels[end] == levels[start] &&
               !breaks[end] && (end - start < MostLettersARun || Typeface::Clings(paragraph[end])))
            ++end;
        const std::u32string_view run = paragraph.substr(start, end - start);
        const std::vector<ShapedGlyph> glyphs = Typeface::Shape(faces[start], run, levels[start] % 2 == 1);
        float cluster = 0;
        for (std::size_t glyph = 0; glyph < glyphs.size(); ++glyph) {
            const std::uint32_t first = glyphs[glyph].cluster;
            const std::size_t at = start + std::min<std::size_t>(first, run.size() - 1);
            const bool startsCluster = glyph == 0 || glyphs[glyph - 1].cluster != first;
            const bool endsCluster = glyph + 1 == glyphs.size() || glyphs[glyph + 1].cluster != first;
            const std::size_t next = endsCluster && glyph + 1 < glyphs.size() ? start + glyphs[glyph + 1].cluster : end;
            letters.push_back({paragraph[at], glyphs[glyph].id, glyphs[glyph].advance, glyphs[glyph].offset, colors[at],
                               levels[start], rightToLeft, startsCluster,
                               endsCluster && next < paragraph.size() && breaks[next]});
            if (paragraph[at] != ' ') cluster += glyphs[glyph].advance;
            if (endsCluster) {
                const float counted = budget.line > 0 ? std::min(cluster, budget.line) : cluster;
                budget.used += counted;
                inParagraph += counted;
                cluster = 0;
            }
        }
    }
}

std::vector<Letter> ShapeLetters(std::string_view text, Font font, bool readsTags, Budget budget) {
    const Letters read = ReadLetters(text, readsTags);
    std::vector<Letter> letters;
    letters.reserve(read.codes.size());
    for (std::size_t start = 0, paragraphs = 0; start <= read.codes.size() && !budget.IsSpent(0); ++paragraphs) {
        // Beyond the lines that are shown, one more tells that the text goes on.
        if (paragraphs > budget.paragraphs) break;
        const std::size_t end = std::min(read.codes.find('\n', start), read.codes.size());
        ShapeParagraph(font, std::u32string_view(read.codes).substr(start, end - start), read.colors.data() + start,
                       letters, budget);
        if (end < read.codes.size()) letters.push_back({.code = '\n'});
        start = end + 1;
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

// Where Unicode's rules let a line break, except that a dash that opens a line or closes it, as in "- Name -",
// belongs to the word beside it: a line of a dash alone reads as nothing. This is whether a break may follow this
// letter.
bool MayBreakAfter(const std::vector<Letter>& letters, std::vector<Letter>::const_iterator at) {
    const auto isOpeningDash = [&](auto dash) {
        return dash->code == '-' && (dash == letters.begin() || dash[-1].code == '\n');
    };
    if (!at->breaksAfter) return false;
    if (at->code == '-') return !isOpeningDash(at);
    if (at->code != ' ') return true;
    auto before = at;
    while (before != letters.begin() && before[-1].code == ' ') --before;
    if (before != letters.begin() && isOpeningDash(before - 1)) return false;
    auto after = at + 1;
    while (after != letters.end() && after->code == ' ') ++after;
    return !(after != letters.end() && after->code == '-' && EndsLine(after + 1, letters.end()));
}

// The advance of the cluster that starts here.
float ClusterAdvance(std::vector<Letter>::const_iterator at, std::vector<Letter>::const_iterator end) {
    float advance = at->advance;
    while (++at != end && !at->startsCluster) advance += at->advance;
    return advance;
}

// Breaks where Unicode's rules let a line break, and never inside a cluster. A word longer than a line sticks out,
// unless words may be split.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float width, bool splitsWords) {
    std::vector<Line> lines;
    auto start = letters.begin(), lastBreak = start;
    float advance = 0;
    for (auto at = start; at != letters.end();) {
        const bool overflows = width > 0 && at->startsCluster && at->code != ' ' && at != start &&
                               advance + ClusterAdvance(at, letters.end()) > width;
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

// The ellipsis reads in the paragraph's direction, so it goes where the paragraph's own text would have gone on.
void EndWithEllipsis(Line& line, Font font, float width) {
    std::vector<Letter> ellipsis;
    Budget none;
    ShapeParagraph(font, U"…", std::array<std::optional<Color>, 1>{}.data(), ellipsis, none);
    const bool rightToLeft = !line.letters.empty() && line.letters.front().rightToLeftParagraph;
    float ellipsisAdvance = 0;
    for (Letter& letter : ellipsis) {
        letter.level = rightToLeft ? 1 : 0;
        letter.rightToLeftParagraph = rightToLeft;
        ellipsisAdvance += letter.advance;
    }
    while (width > 0 && !line.letters.empty() && line.advance + ellipsisAdvance > width) {
        bool wasClusterStart = false;
        while (!line.letters.empty() && !wasClusterStart) {
            wasClusterStart = line.letters.back().startsCluster;
            line.advance -= line.letters.back().advance;
            line.letters.pop_back();
        }
    }
    line.letters.insert(line.letters.end(), ellipsis.begin(), ellipsis.end());
    line.advance += ellipsisAdvance;
}

// From the order of reading to the order on the screen: each stretch at a level or deeper turns round, deepest first.
void ToScreenOrder(Line& line) {
    std::uint8_t deepest = 0, shallowestOdd = 255;
    for (const Letter& letter : line.letters) {
        deepest = std::max(deepest, letter.level);
        if (letter.level % 2 == 1) shallowestOdd = std::min(shallowestOdd, letter.level);
    }
    for (int level = deepest; level >= shallowestOdd && level > 0; --level) {
        for (auto from = line.letters.begin(); from != line.letters.end();) {
            from = std::find_if(from, line.letters.end(), [&](const Letter& letter) { return letter.level >= level; });
            const auto to =
                std::find_if(from, line.letters.end(), [&](const Letter& letter) { return letter.level < level; });
            std::reverse(from, to);
            from = to;
        }
    }
}

}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 room, bool readsTags) {
    const auto isSmallest = [&](float scale) { return scale - ShrinkStep < std::max(style.minScale, 0.1f) - 0.001f; };
    // The box shows the most at the least size.
    float least = 1;
    while (!isSmallest(least)) least -= ShrinkStep;
    const float leastSize = std::max(style.size * least, 1.0f);
    const float leastWidth = room.x > 0 ? (room.x + 0.5f) / leastSize : 0;
    const float leastLines =
        room.y > 0
            ? std::max(std::floor((room.y + 0.5f - leastSize) / (leastSize * LineHeight * style.lineSpacing)) + 1, 1.0f)
            : 0;
    Budget budget{.line = leastWidth};
    if (leastLines > 0) budget.paragraphs = std::size_t(leastLines);
    if (style.wraps)
        budget.text = leastLines * leastWidth;
    else
        budget.paragraph = leastWidth;
    const auto letters = ShapeLetters(text, style.font, readsTags, budget);
    std::size_t maxLines = 0;
    float width = 0;
    for (float scale = 1;; scale -= ShrinkStep) {
        size = std::max(style.size * scale, 1.0f);
        lineHeight = size * LineHeight * style.lineSpacing;
        width = room.x > 0 ? (room.x + 0.5f) / size : 0;
        // The gap below the last line may stick out.
        maxLines = room.y > 0 ? Saturate<std::size_t>((room.y + 0.5f - size) / lineHeight + 1) : letters.size() + 1;
        lines = BreakLines(letters, style.wraps ? width : 0, isSmallest(scale));
        if (isSmallest(scale) || (lines.size() <= maxLines && (width == 0 || Widest(lines) <= width))) break;
    }

    const bool dropsLines = lines.size() > std::max<std::size_t>(maxLines, 1);
    if (dropsLines) lines.resize(std::max<std::size_t>(maxLines, 1));
    for (Line& line : lines) {
        if ((width == 0 || line.advance <= width) && !(dropsLines && &line == &lines.back())) continue;
        EndWithEllipsis(line, style.font, width);
        cutShort = true;
    }
    for (Line& line : lines) ToScreenOrder(line);
    extent = {Widest(lines) * size, float(lines.size()) * lineHeight};
}

}
