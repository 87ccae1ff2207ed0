#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline namespace engine {

// Text that the game did not write, made fit to be drawn. It is cleaned once, where it comes in, because cleaning
// twice would read an escaped "&lt;b&gt;" first as text and then as a tag.
//
// Every kind of text loses what draws nothing or would turn the text about: control characters, soft hyphens,
// zero-width spaces and direction marks. It comes out in composed form, so that a letter and its accent are one
// character however they arrived.
//
// A text costs what can be shown of it, not what was sent: each is read only as far as its first `letters` letters,
// blanks and breaks counting as letters, and a letter keeps at most 30 marks, which is more than any script stacks
// and more than can be told apart.
class OutsideText {
public:
    // The box that will show the text: a single line, or one that wraps and keeps the text's own breaks.
    enum class Box { OneLine, Lines };

    // A text from a feed or a back end, which may be HTML, read as a browser reads it: references to characters, by
    // any name a page may use or by number, are decoded; tags, comments and the contents of scripts and styles go; a
    // line break, and each block such as a heading, an item of a list or a row, stands as a break, a paragraph as a
    // blank line, and table cells stand apart. A tag that the text ends inside stays as text. Runs of blanks are one
    // space, and the text is trimmed. In one line, breaks and tabs are spaces too; in lines, a blank line stays but no
    // more than one.
    static std::string FromMarkup(std::string_view text, Box box, std::size_t letters);

    // What a player typed or pasted into a field of one line: nothing is read as markup, and each break or tab is a
    // space. Blanks are neither merged nor trimmed, so the text goes on where the player left it.
    static std::string FromTyping(std::string_view text, std::size_t letters);
};

}
