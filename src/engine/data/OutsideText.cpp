#include "engine/data/OutsideText.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/base/Strings.h"

inline namespace engine {
namespace {

constexpr char32_t Replacement = 0xfffd;

// What stands for a break in the text, whatever wrote it: a tag, a line feed or a separator.
constexpr char32_t Break = U'\n';

// The names of the Latin-1 letters and signs from U+00A0 on, in order.
constexpr std::array<const char*, 96> Latin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct Entity {
    const char* name;
    char32_t code;
};

// The other names that pages give characters: quotes, dashes, Greek letters, arrows and signs of mathematics.
constexpr Entity OtherEntities[] = {
    {"quot", 0x22},     {"amp", 0x26},       {"apos", 0x27},      {"lt", 0x3c},       {"gt", 0x3e},
    {"OElig", 0x152},   {"oelig", 0x153},    {"Scaron", 0x160},   {"scaron", 0x161},  {"Yuml", 0x178},
    {"fnof", 0x192},    {"circ", 0x2c6},     {"tilde", 0x2dc},    {"Alpha", 0x391},   {"Beta", 0x392},
    {"Gamma", 0x393},   {"Delta", 0x394},    {"Epsilon", 0x395},  {"Zeta", 0x396},    {"Eta", 0x397},
    {"Theta", 0x398},   {"Iota", 0x399},     {"Kappa", 0x39a},    {"Lambda", 0x39b},  {"Mu", 0x39c},
    {"Nu", 0x39d},      {"Xi", 0x39e},       {"Omicron", 0x39f},  {"Pi", 0x3a0},      {"Rho", 0x3a1},
    {"Sigma", 0x3a3},   {"Tau", 0x3a4},      {"Upsilon", 0x3a5},  {"Phi", 0x3a6},     {"Chi", 0x3a7},
    {"Psi", 0x3a8},     {"Omega", 0x3a9},    {"alpha", 0x3b1},    {"beta", 0x3b2},    {"gamma", 0x3b3},
    {"delta", 0x3b4},   {"epsilon", 0x3b5},  {"zeta", 0x3b6},     {"eta", 0x3b7},     {"theta", 0x3b8},
    {"iota", 0x3b9},    {"kappa", 0x3ba},    {"lambda", 0x3bb},   {"mu", 0x3bc},      {"nu", 0x3bd},
    {"xi", 0x3be},      {"omicron", 0x3bf},  {"pi", 0x3c0},       {"rho", 0x3c1},     {"sigmaf", 0x3c2},
    {"sigma", 0x3c3},   {"tau", 0x3c4},      {"upsilon", 0x3c5},  {"phi", 0x3c6},     {"chi", 0x3c7},
    {"psi", 0x3c8},     {"omega", 0x3c9},    {"thetasym", 0x3d1}, {"upsih", 0x3d2},   {"piv", 0x3d6},
    {"ensp", 0x2002},   {"emsp", 0x2003},    {"thinsp", 0x2009},  {"zwnj", 0x200c},   {"zwj", 0x200d},
    {"lrm", 0x200e},    {"rlm", 0x200f},     {"ndash", 0x2013},   {"mdash", 0x2014},  {"lsquo", 0x2018},
    {"rsquo", 0x2019},  {"sbquo", 0x201a},   {"ldquo", 0x201c},   {"rdquo", 0x201d},  {"bdquo", 0x201e},
    {"dagger", 0x2020}, {"Dagger", 0x2021},  {"bull", 0x2022},    {"hellip", 0x2026}, {"permil", 0x2030},
    {"prime", 0x2032},  {"Prime", 0x2033},   {"lsaquo", 0x2039},  {"rsaquo", 0x203a}, {"oline", 0x203e},
    {"frasl", 0x2044},  {"euro", 0x20ac},    {"image", 0x2111},   {"weierp", 0x2118}, {"real", 0x211c},
    {"trade", 0x2122},  {"alefsym", 0x2135}, {"larr", 0x2190},    {"uarr", 0x2191},   {"rarr", 0x2192},
    {"darr", 0x2193},   {"harr", 0x2194},    {"crarr", 0x21b5},   {"lArr", 0x21d0},   {"uArr", 0x21d1},
    {"rArr", 0x21d2},   {"dArr", 0x21d3},    {"hArr", 0x21d4},    {"forall", 0x2200}, {"part", 0x2202},
    {"exist", 0x2203},  {"empty", 0x2205},   {"nabla", 0x2207},   {"isin", 0x2208},   {"notin", 0x2209},
    {"ni", 0x220b},     {"prod", 0x220f},    {"sum", 0x2211},     {"minus", 0x2212},  {"lowast", 0x2217},
    {"radic", 0x221a},  {"prop", 0x221d},    {"infin", 0x221e},   {"ang", 0x2220},    {"and", 0x2227},
    {"or", 0x2228},     {"cap", 0x2229},     {"cup", 0x222a},     {"int", 0x222b},    {"there4", 0x2234},
    {"sim", 0x223c},    {"cong", 0x2245},    {"asymp", 0x2248},   {"ne", 0x2260},     {"equiv", 0x2261},
    {"le", 0x2264},     {"ge", 0x2265},      {"sub", 0x2282},     {"sup", 0x2283},    {"nsub", 0x2284},
    {"sube", 0x2286},   {"supe", 0x2287},    {"oplus", 0x2295},   {"otimes", 0x2297}, {"perp", 0x22a5},
    {"sdot", 0x22c5},   {"lceil", 0x2308},   {"rceil", 0x2309},   {"lfloor", 0x230a}, {"rfloor", 0x230b},
    {"lang", 0x27e8},   {"rang", 0x27e9},    {"loz", 0x25ca},     {"spades", 0x2660}, {"clubs", 0x2663},
    {"hearts", 0x2665}, {"diams", 0x2666}};

const std::unordered_map<std::u32string, char32_t>& NamedEntities() {
    static const std::unordered_map<std::u32string, char32_t> entities = [] {
        std::unordered_map<std::u32string, char32_t> map;
        const auto add = [&](std::string_view name, char32_t code) {
            map.emplace(std::u32string(name.begin(), name.end()), code);
        };
        for (std::size_t i = 0; i < Latin1Names.size(); ++i) add(Latin1Names[i], 0xa0 + static_cast<char32_t>(i));
        for (const Entity& entity : OtherEntities) add(entity.name, entity.code);
        // Pages also write these few in capitals.
        for (const Entity& entity :
             {Entity{"AMP", 0x26}, {"LT", 0x3c}, {"GT", 0x3e}, {"QUOT", 0x22}, {"COPY", 0xa9}, {"REG", 0xae}})
            add(entity.name, entity.code);
        return map;
    }();
    return entities;
}

// Pages written in the Windows code page give its numbers for quotes and dashes, and browsers read them so.
constexpr std::array<char32_t, 32> WindowsCodes = {0x20ac, 0x81,   0x201a, 0x192,  0x201e, 0x2026, 0x2020, 0x2021,
                                                   0x2c6,  0x2030, 0x160,  0x2039, 0x152,  0x8d,   0x17d,  0x8f,
                                                   0x90,   0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                                   0x2dc,  0x2122, 0x161,  0x203a, 0x153,  0x9d,   0x17e,  0x178};

bool IsAsciiLetter(char32_t letter) {
    return (letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z');
}

bool IsAsciiDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

// 0 for digits that make no number, and the replacement character for a number that names no character.
char32_t NumberedCharacter(std::u32string_view digits, int base) {
    if (digits.empty()) return 0;
    unsigned long code = 0;
    for (const char32_t digit : digits) {
        const unsigned value = IsAsciiDigit(digit) ? digit - U'0' : (digit | 0x20) - U'a' + 10;
        if (value >= static_cast<unsigned>(base)) return 0;
        code = std::min<unsigned long>(code * base + value, 0x110000);
    }
    if (code >= 0x80 && code <= 0x9f) return WindowsCodes[code - 0x80];
    const bool valid = code != 0 && code < 0x110000 && (code < 0xd800 || code > 0xdfff);
    return valid ? static_cast<char32_t>(code) : Replacement;
}

// The character of the entity at the start of `text` and the entity's length, or none when it is no entity.
std::pair<char32_t, std::size_t> ReadEntity(std::u32string_view text) {
    // No name is longer than eight letters, and no number of a character longer than eight digits.
    const std::size_t end = text.substr(0, 12).find(U';');
    if (end == std::u32string_view::npos || end < 2) return {0, 0};
    const std::u32string_view body = text.substr(1, end - 1);
    char32_t code = 0;
    if (body[0] == U'#') {
        const bool hex = body.size() > 1 && (body[1] | 0x20) == U'x';
        code = NumberedCharacter(body.substr(hex ? 2 : 1), hex ? 16 : 10);
    } else if (const auto found = NamedEntities().find(std::u32string(body)); found != NamedEntities().end()) {
        code = found->second;
    }
    return {code, code ? end + 1 : 0};
}

// Tags that end a line in a page: the break, and the blocks that stand on lines of their own.
bool BreaksTheLine(std::u32string_view tag) {
    const std::size_t start = !tag.empty() && tag[0] == U'/' ? 1 : 0;
    std::size_t end = start;
    while (end < tag.size() && (IsAsciiLetter(tag[end]) || IsAsciiDigit(tag[end]))) ++end;
    std::u32string name(tag.substr(start, end - start));
    for (char32_t& letter : name) letter |= 0x20;
    return name == U"br" || name == U"p" || name == U"div" || name == U"li";
}

// Finds the ends of tags and comments. Each search starts where the last one ended, so that a text of many "<" and no
// ">" costs no more than one pass.
class TagReader {
public:
    explicit TagReader(std::u32string_view whole) : text(whole) {}

    // The length of the tag or comment at `at`, or 0 when its "<" is only a sign, as in "<3" or "< 5 min".
    std::size_t LengthAt(std::size_t at) {
        const std::u32string_view rest = text.substr(at);
        if (rest.substr(0, 4) == U"<!--") return Through(U"-->", at + 4, commentEnd, at);
        const char32_t first = rest.size() > 1 ? rest[1] : 0;
        const bool opens = IsAsciiLetter(first) || first == U'!' || first == U'?' ||
                           (first == U'/' && rest.size() > 2 && IsAsciiLetter(rest[2]));
        return opens ? Through(U">", at + 1, tagEnd, at) : 0;
    }

private:
    // The length from `start` through the next `closing` found from `from`, or 0. `found` remembers the last match.
    std::size_t Through(std::u32string_view closing, std::size_t from, std::size_t& found, std::size_t start) {
        if (found == std::u32string_view::npos) return 0;
        if (found < from) found = text.find(closing, from);
        return found == std::u32string_view::npos ? 0 : found + closing.size() - start;
    }

    std::u32string_view text;
    std::size_t tagEnd = 0, commentEnd = 0;
};

bool IsBreak(char32_t letter) {
    return (letter >= U'\n' && letter <= U'\r') || letter == 0x85 || letter == 0x2028 || letter == 0x2029;
}

// Control characters, the soft hyphen, zero-width characters and marks of direction. The joiners U+200C and U+200D
// stay: they draw nothing either, but they choose the form of the letters beside them.
bool DrawsNothing(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7f && letter <= 0x9f) || letter == 0x61c || letter == 0xad ||
           letter == 0x200b || letter == 0x200e || letter == 0x200f || (letter >= 0x202a && letter <= 0x202e) ||
           (letter >= 0x2060 && letter <= 0x2069) || letter == 0xfeff;
}

bool IsSpace(char32_t letter) {
    return letter < 0x110000 && utf8proc_category(static_cast<utf8proc_int32_t>(letter)) == UTF8PROC_CATEGORY_ZS;
}

// How many marks a character brings at its start and at its end, counted in its compatibility decomposition, and
// whether it is marks alone.
struct Marks {
    std::size_t leading = 0, trailing = 0;
    bool only = false;
};

Marks MarksOf(char32_t letter) {
    // Nothing below composes or decomposes into marks.
    if (letter < 0xa0 || letter >= 0x110000) return {};
    std::array<utf8proc_int32_t, 32> parts{};
    const utf8proc_ssize_t count =
        utf8proc_decompose_char(static_cast<utf8proc_int32_t>(letter), parts.data(), parts.size(),
                                static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT), nullptr);
    if (count <= 0 || count > static_cast<utf8proc_ssize_t>(parts.size())) return {};
    const auto isMark = [](utf8proc_int32_t part) { return utf8proc_get_property(part)->combining_class != 0; };
    const auto end = parts.begin() + count;
    Marks marks;
    marks.leading = static_cast<std::size_t>(std::find_if_not(parts.begin(), end, isMark) - parts.begin());
    marks.only = marks.leading == static_cast<std::size_t>(count);
    marks.trailing =
        marks.only ? marks.leading
                   : static_cast<std::size_t>(std::find_if_not(std::make_reverse_iterator(end),
                                                               std::make_reverse_iterator(parts.begin()), isMark) -
                                              std::make_reverse_iterator(end));
    return marks;
}

// Gathers what a text shows, character by character, and tells its reader when no more of it could be shown, so
// that what comes after costs nothing. Breaks become Break, a break of two characters one; tabs become spaces; what
// draws nothing goes. Marks are kept to the stream-safe bound of Unicode: no more than 30 in a row, counted as they
// decompose, because ordering a letter's marks costs the square of their number and no more of them can be seen.
class Shown {
public:
    static constexpr std::size_t MostMarks = 30;

    // `tidy` merges blanks and trims them, as markup wants, and keeps a text of lines to at most one blank line.
    Shown(std::size_t mostLetters, bool tidy, OutsideText::Box box)
        : letterBound(mostLetters), tidies(tidy), lines(box == OutsideText::Box::Lines) {}

    bool IsFull() const { return full; }

    void Add(char32_t letter) {
        const bool afterReturn = returned;
        returned = letter == U'\r';
        if (letter == U'\n' && afterReturn) return;
        if (IsBreak(letter))
            letter = Break;
        else if (letter == U'\t')
            letter = U' ';
        else if (DrawsNothing(letter))
            return;
        tidies ? Tidy(letter) : Keep(letter == Break ? U' ' : letter);
    }

    std::u32string Take() {
        if (tidies)
            while (!shown.empty() && IsSpace(shown.back())) shown.pop_back();
        return std::move(shown);
    }

private:
    // Runs of spaces are one, and no line begins or ends with one. In lines, one blank line may stand between two
    // others.
    void Tidy(char32_t letter) {
        if (letter == Break && lines) {
            ++breaks;
        } else if (letter == Break || letter == U' ') {
            spaced = true;
        } else if (shown.empty() && IsSpace(letter)) {
            // Nor with a space of another width.
        } else {
            if (breaks && !shown.empty())
                for (std::size_t i = 0; i < std::min<std::size_t>(breaks, 2); ++i) Keep(Break);
            else if (spaced && !shown.empty())
                Keep(U' ');
            breaks = 0;
            spaced = false;
            Keep(letter);
        }
    }

    void Keep(char32_t letter) {
        if (full) return;
        const Marks marks = MarksOf(letter);
        if (marks.only) {
            if (marksInARow + marks.leading > MostMarks) return;
            marksInARow += marks.leading;
        } else {
            if (letters == letterBound) {
                full = true;
                return;
            }
            ++letters;
            marksInARow = marks.trailing;
        }
        shown += letter;
    }

    std::size_t letterBound, letters = 0, marksInARow = 0, breaks = 0;
    bool tidies, lines, full = false, spaced = false, returned = false;
    std::u32string shown;
};

// Tags go, a break or a block standing as a break; entities become what they name. What an entity gives is text, so
// an escaped tag is shown and not read.
void ReadMarkup(std::u32string_view text, Shown& shown) {
    TagReader tags(text);
    for (std::size_t at = 0; at < text.size() && !shown.IsFull();) {
        if (text[at] == U'<') {
            if (const std::size_t length = tags.LengthAt(at)) {
                if (BreaksTheLine(text.substr(at + 1, length - 2))) shown.Add(Break);
                at += length;
                continue;
            }
        } else if (text[at] == U'&') {
            if (const auto [code, length] = ReadEntity(text.substr(at)); length) {
                shown.Add(code);
                at += length;
                continue;
            }
        }
        shown.Add(text[at++]);
    }
}

std::string Composed(const std::u32string& text) {
    const std::string encoded = EncodeUtf8(text);
    // Below the first combining accent no character composes or decomposes, and most titles stay there; composing
    // costs more than all else together.
    if (std::ranges::all_of(text, [](char32_t letter) { return letter < 0x300; })) return encoded;
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> composed(
        utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(encoded.c_str())), &std::free);
    return composed ? std::string(reinterpret_cast<const char*>(composed.get())) : encoded;
}

}

std::string OutsideText::FromMarkup(std::string_view text, Box box, std::size_t letters) {
    Shown shown(letters, true, box);
    ReadMarkup(DecodeUtf8(text), shown);
    return Composed(shown.Take());
}

std::string OutsideText::FromTyping(std::string_view text, std::size_t letters) {
    Shown shown(letters, false, Box::OneLine);
    for (const char32_t letter : DecodeUtf8(text)) {
        if (shown.IsFull()) break;
        shown.Add(letter);
    }
    return Composed(shown.Take());
}

}
