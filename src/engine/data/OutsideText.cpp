#include "engine/data/OutsideText.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/data/NamedCharacters.h"

inline namespace engine {
namespace {

constexpr char32_t Replacement = 0xfffd;

// What stands for a break in the text, whatever wrote it: a tag, a line feed or a separator.
constexpr char32_t Break = U'\n';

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

bool IsBreak(char32_t letter) {
    return (letter >= U'\n' && letter <= U'\r') || letter == 0x85 || letter == 0x2028 || letter == 0x2029;
}

// Code points that Unicode keeps from ever being characters, which fonts draw as boxes.
bool IsNoncharacter(char32_t letter) {
    return (letter >= 0xfdd0 && letter <= 0xfdef) || (letter & 0xfffe) == 0xfffe;
}

// Control characters, the soft hyphen, zero-width characters and marks of direction. The joiners U+200C and U+200D
// stay: they draw nothing either, but they choose the form of the letters beside them.
bool DrawsNothing(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7f && letter <= 0x9f) || letter == 0x61c || letter == 0xad ||
           letter == 0x200b || letter == 0x200e || letter == 0x200f || (letter >= 0x202a && letter <= 0x202e) ||
           (letter >= 0x2060 && letter <= 0x2069) || letter == 0xfeff || IsNoncharacter(letter);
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

// The code points of UTF-8 text, decoded only as far as they are read.
class Letters {
public:
    explicit Letters(std::string_view bytes) : rest(bytes) {}

    bool Has(std::size_t at) {
        while (at >= decoded.size() && !rest.empty()) DecodeMore();
        return at < decoded.size();
    }
    // 0 past the end, which is no sign of markup.
    char32_t operator[](std::size_t at) { return Has(at) ? decoded[at] : 0; }

private:
    static constexpr std::size_t Chunk = 4096;

    void DecodeMore() {
        // A chunk ends before the first byte of a character, so no character is split.
        std::size_t cut = std::min(rest.size(), Chunk);
        while (cut > 0 && cut < rest.size() && (static_cast<unsigned char>(rest[cut]) & 0xc0) == 0x80) --cut;
        if (cut == 0) cut = std::min(rest.size(), Chunk);
        decoded += DecodeUtf8(rest.substr(0, cut));
        rest.remove_prefix(cut);
    }

    std::string_view rest;
    std::u32string decoded;
};

bool IsHtmlSpace(char32_t letter) {
    return letter == U' ' || letter == U'\t' || letter == U'\n' || letter == U'\r' || letter == U'\f';
}

bool IsAsciiAlphanumeric(char32_t letter) {
    return IsAsciiLetter(letter) || IsAsciiDigit(letter);
}

char32_t AsciiLower(char32_t letter) {
    return letter >= U'A' && letter <= U'Z' ? letter | 0x20 : letter;
}

// The character that a numbered reference names, as browsers read it.
char32_t NumberedCharacter(std::uint32_t code) {
    if (code >= 0x80 && code <= 0x9f) return WindowsCodes[code - 0x80];
    const bool valid = code != 0 && code < 0x110000 && (code < 0xd800 || code > 0xdfff);
    return valid ? static_cast<char32_t>(code) : Replacement;
}

const NamedCharacter* FindName(std::string_view name) {
    const auto table = NamedCharacters();
    const auto found = std::ranges::lower_bound(table, name, {}, &NamedCharacter::name);
    return found != table.end() && found->name == name ? &*found : nullptr;
}

// What a page shows of the contents of an element: text, text whose references are read, or nothing.
enum class Contents { Markup, Escapable, Raw, Script, Rest };

struct Element {
    std::u32string_view name;
    Contents contents;
    bool shown;
};

// The elements whose contents are no markup. Scripts, styles, frames and what stands in for what a browser can do
// are not shown; a text area and the older ways of writing text as it is are.
constexpr Element TextElements[] = {
    {U"script", Contents::Script, false},   {U"style", Contents::Raw, false},
    {U"iframe", Contents::Raw, false},      {U"noembed", Contents::Raw, false},
    {U"noframes", Contents::Raw, false},    {U"noscript", Contents::Raw, false},
    {U"title", Contents::Escapable, false}, {U"textarea", Contents::Escapable, true},
    {U"xmp", Contents::Raw, true},          {U"plaintext", Contents::Rest, true},
};

// The elements that stand on lines of their own. A paragraph keeps a blank line from what is around it.
constexpr std::u32string_view Blocks[] = {
    U"address", U"article", U"aside",  U"blockquote", U"body", U"caption", U"center",   U"dd",
    U"details", U"dialog",  U"dir",    U"div",        U"dl",   U"dt",      U"fieldset", U"figcaption",
    U"figure",  U"footer",  U"form",   U"h1",         U"h2",   U"h3",      U"h4",       U"h5",
    U"h6",      U"header",  U"hgroup", U"hr",         U"html", U"legend",  U"li",       U"listing",
    U"main",    U"menu",    U"nav",    U"ol",         U"pre",  U"search",  U"section",  U"summary",
    U"table",   U"tbody",   U"tfoot",  U"thead",      U"tr",   U"ul",      U"xmp",      U"plaintext"};

// Reads markup as browsers do, one state of their tokeniser after another, and hands on what a page would show: tags,
// comments and declarations go, a block or a break stands as a break, references become what they name. What a
// reference gives is text, so an escaped tag is shown and not read. A tag that the text ends inside stays as text.
//
// Each part is read once: a comment or a quoted value that the text ends inside takes the rest of it, as it does in a
// browser, so no "<" makes the reader look ahead more than once.
class MarkupReader {
public:
    MarkupReader(std::string_view bytes, Shown& sink) : text(bytes), shown(sink) {}

    void Read() {
        for (std::size_t at = 0; text.Has(at) && !shown.IsFull();) at = Data(at);
    }

private:
    std::size_t Data(std::size_t at) {
        if (text[at] == U'<') return AfterLessThan(at);
        if (text[at] == U'&') return Reference(at + 1);
        Show(text[at]);
        return at + 1;
    }

    // Whitespace between blocks is no text, and a block's breaks come before the next text.
    void Show(char32_t letter) {
        if (breaksDue && IsHtmlSpace(letter)) return;
        ShowBreaksDue();
        shown.Add(letter);
    }

    void ShowBreaksDue() {
        for (; breaksDue; --breaksDue) shown.Add(Break);
    }

    void ShowFrom(std::size_t start, std::size_t end) {
        for (std::size_t at = start; at < end && !shown.IsFull(); ++at) Show(text[at]);
    }

    bool Follows(std::size_t at, std::u32string_view word) {
        for (std::size_t i = 0; i < word.size(); ++i)
            if (AsciiLower(text[at + i]) != word[i]) return false;
        return true;
    }

    // After the name of a tag: where the tag goes on or ends.
    bool EndsName(std::size_t at) {
        const char32_t letter = text[at];
        return IsHtmlSpace(letter) || letter == U'/' || letter == U'>';
    }

    std::size_t AfterLessThan(std::size_t at) {
        const char32_t next = text[at + 1];
        if (next == U'!') return Follows(at + 2, U"--") ? Comment(at + 4) : BogusComment(at + 2);
        if (next == U'?') return BogusComment(at + 1);
        if (IsAsciiLetter(next)) return Tag(at, at + 1, false);
        if (next == U'/') {
            const char32_t first = text[at + 2];
            if (IsAsciiLetter(first)) return Tag(at, at + 2, true);
            if (first == U'>') return at + 3;
            if (!text.Has(at + 2)) {
                Show(U'<');
                Show(U'/');
                return at + 2;
            }
            return BogusComment(at + 2);
        }
        Show(U'<');
        return at + 1;
    }

    // Declarations, processing instructions and other "<!" and "<?" end at the first ">".
    std::size_t BogusComment(std::size_t at) {
        while (text.Has(at) && text[at] != U'>') ++at;
        return at + 1;
    }

    // From after "<!--" through "-->" or "--!>"; "<!-->" and "<!--->" are comments too.
    std::size_t Comment(std::size_t at) {
        if (text[at] == U'>') return at + 1;
        if (text[at] == U'-' && text[at + 1] == U'>') return at + 2;
        while (text.Has(at)) {
            if (text[at] != U'-' || text[at + 1] != U'-') {
                ++at;
                continue;
            }
            std::size_t end = at + 2;
            while (text[end] == U'-') ++end;
            if (text[end] == U'>') return end + 1;
            if (text[end] == U'!' && text[end + 1] == U'>') return end + 2;
            at = end;
        }
        return at;
    }

    // A tag from its "<", whose name begins at `nameAt`. Attributes are read only to find where the tag ends, since a
    // quoted value may hold a ">".
    std::size_t Tag(std::size_t start, std::size_t nameAt, bool isEnd) {
        std::u32string name;
        std::size_t at = nameAt;
        for (; text.Has(at) && !EndsName(at); ++at) name += AsciiLower(text[at]);
        enum class State { BeforeName, Name, AfterName, BeforeValue, Quoted, Unquoted, AfterQuoted, Closing };
        State state = State::BeforeName;
        char32_t quote = 0;
        for (; text.Has(at); ++at) {
            const char32_t letter = text[at];
            switch (state) {
                case State::BeforeName:
                    if (letter == U'/')
                        state = State::Closing;
                    else if (letter == U'>')
                        return Closed(name, isEnd, at + 1);
                    else if (!IsHtmlSpace(letter))
                        state = State::Name;
                    break;
                case State::Name:
                    if (letter == U'=')
                        state = State::BeforeValue;
                    else if (EndsName(at))
                        state = State::AfterName, --at;
                    break;
                case State::AfterName:
                    if (letter == U'/')
                        state = State::Closing;
                    else if (letter == U'=')
                        state = State::BeforeValue;
                    else if (letter == U'>')
                        return Closed(name, isEnd, at + 1);
                    else if (!IsHtmlSpace(letter))
                        state = State::Name;
                    break;
                case State::BeforeValue:
                    if (letter == U'"' || letter == U'\'')
                        state = State::Quoted, quote = letter;
                    else if (letter == U'>')
                        return Closed(name, isEnd, at + 1);
                    else if (!IsHtmlSpace(letter))
                        state = State::Unquoted;
                    break;
                case State::Quoted:
                    if (letter == quote) state = State::AfterQuoted;
                    break;
                case State::Unquoted:
                    if (IsHtmlSpace(letter))
                        state = State::BeforeName;
                    else if (letter == U'>')
                        return Closed(name, isEnd, at + 1);
                    break;
                case State::AfterQuoted:
                case State::Closing:
                    if (letter == U'>') return Closed(name, isEnd, at + 1);
                    if (letter == U'/')
                        state = State::Closing;
                    else
                        state = State::BeforeName, at -= !IsHtmlSpace(letter);
                    break;
            }
        }
        ShowFrom(start, at);
        return at;
    }

    // A whole tag, which ends before `at`.
    std::size_t Closed(std::u32string_view name, bool isEnd, std::size_t at) {
        if (name == U"br") {
            ShowBreaksDue();
            shown.Add(Break);
        } else if (name == U"td" || name == U"th") {
            Show(U' ');
        } else if (name == U"p") {
            breaksDue = std::max<std::size_t>(breaksDue, 2);
        } else if (std::ranges::find(Blocks, name) != std::end(Blocks)) {
            breaksDue = std::max<std::size_t>(breaksDue, 1);
        }
        if (isEnd) return at;
        const auto element = std::ranges::find(TextElements, name, &Element::name);
        return element == std::end(TextElements) ? at : ReadContents(*element, at);
    }

    // The contents of an element that holds no markup, up to the tag that ends it.
    std::size_t ReadContents(const Element& element, std::size_t at) {
        enum class Script { Plain, Escaped, DoublyEscaped } script = Script::Plain;
        const auto endsHere = [&](std::size_t where) {
            return text[where] == U'<' && text[where + 1] == U'/' && Follows(where + 2, element.name) &&
                   EndsName(where + 2 + element.name.size());
        };
        while (text.Has(at) && !shown.IsFull()) {
            if (element.contents == Contents::Rest) {
                Show(text[at++]);
                continue;
            }
            if (element.contents == Contents::Script) {
                // A script may write its own end tag inside a comment of its own.
                if (script != Script::Plain && Follows(at, U"-->")) {
                    script = Script::Plain;
                    at += 3;
                    continue;
                }
                if (script == Script::Plain && Follows(at, U"<!--")) {
                    script = Script::Escaped;
                    at += 4;
                    continue;
                }
                if (script == Script::Escaped && Follows(at, U"<script") && EndsName(at + 7)) {
                    script = Script::DoublyEscaped;
                    at += 7;
                    continue;
                }
                if (script == Script::DoublyEscaped && endsHere(at)) {
                    script = Script::Escaped;
                    at += 8;
                    continue;
                }
            }
            if (endsHere(at)) return at;
            if (element.contents == Contents::Escapable && text[at] == U'&') {
                at = element.shown ? Reference(at + 1) : at + 1;
                continue;
            }
            if (element.shown) Show(text[at]);
            ++at;
        }
        return at;
    }

    // From after the "&". What is no reference stays as it was written.
    std::size_t Reference(std::size_t at) {
        if (text[at] == U'#') return Numbered(at);
        // Names are ASCII and none is longer than 32 characters with its ";".
        std::string name;
        for (std::size_t i = at; name.size() < 32 && IsAsciiAlphanumeric(text[i]); ++i) name += char(text[i]);
        if (text[at + name.size()] == U';' && name.size() < 32) name += ';';
        // The longest name that the text begins with, so that "&notin;" is "∉" and "&notit;" "¬it;".
        for (std::size_t length = name.size(); length > 0; --length) {
            if (const NamedCharacter* named = FindName(std::string_view(name).substr(0, length))) {
                Show(named->first);
                if (named->second) Show(named->second);
                return at + length;
            }
        }
        Show(U'&');
        return at;
    }

    std::size_t Numbered(std::size_t at) {
        std::size_t digits = at + 1;
        const bool hex = (text[digits] | 0x20) == U'x';
        digits += hex;
        std::uint32_t code = 0;
        std::size_t end = digits;
        for (;; ++end) {
            const char32_t digit = text[end];
            const bool decimal = IsAsciiDigit(digit), letter = hex && (digit | 0x20) >= U'a' && (digit | 0x20) <= U'f';
            if (!decimal && !letter) break;
            const std::uint32_t value = decimal ? digit - U'0' : (digit | 0x20) - U'a' + 10;
            code = std::min<std::uint32_t>(code * (hex ? 16 : 10) + value, 0x110000);
        }
        if (end == digits) {
            Show(U'&');
            return at;
        }
        Show(NumberedCharacter(code));
        return end + (text[end] == U';');
    }

    Letters text;
    Shown& shown;
    std::size_t breaksDue = 0;
};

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
    MarkupReader(text, shown).Read();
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
