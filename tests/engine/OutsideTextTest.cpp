#include <gmock/gmock.h>

#include "engine/data/OutsideText.h"

namespace {

using Box = OutsideText::Box;

struct Case {
    const char* written;
    Box box;
    const char* shown;
};

// Texts as offer feeds and back ends send them, and what a player is to read of them.
constexpr Case MarkupCases[] = {
    // Entities, named and numbered, once and only once.
    {"Ma&#351;a &amp; Co", Box::OneLine, "Maşa & Co"},
    {"&lt;script&gt; &quot;Gold&quot; &apos;n&#x27; &AMP;", Box::OneLine, "<script> \"Gold\" 'n' &"},
    {"&nbsp;&euro;5&nbsp;", Box::OneLine, "€5"},
    {"Tom &amp;amp; Jerry &trade; &#x1F3C6; &#127918;", Box::OneLine, "Tom &amp; Jerry ™ 🏆 🎮"},
    {"Don&#146;t &#150; &#xD800; &#1114112; &#0;", Box::OneLine, "Don’t – \uFFFD \uFFFD \uFFFD"},
    // As browsers read them: the longest name that fits, the old names also without their ";", numbers without it.
    {"&bogus; &amp &#x; &#65a; AT&T &copy2024 &notit; &notin;", Box::OneLine, "&bogus; & &#x; Aa; AT&T ©2024 ¬it; ∉"},
    // The whole table of names, some of which stand for two characters.
    {"&check; &star; &hyphen; &half; &bullet; &NotEqualTilde; &CounterClockwiseContourIntegral;", Box::OneLine,
     "✓ ☆ ‐ ½ • ≂̸ ∳"},
    // Noncharacters are drawn as boxes, so they go, however they came.
    {"&#xFFFE;x&#xFDD0;￿&#x10FFFF;y", Box::OneLine, "xy"},
    // Tags go; a break or a block is a break in lines and a space in one line.
    {"<b>Install</b> now", Box::OneLine, "Install now"},
    {R"(<a href="https://x.test/?a=1&b=2">Play</a><!-- note --><img src=x.png/>)", Box::OneLine, "Play"},
    {"One<br>Two<BR/>Three<br />Four", Box::OneLine, "One Two Three Four"},
    {"One<br>Two<BR/>Three<br />Four", Box::Lines, "One\nTwo\nThree\nFour"},
    {"<p>One</p><p>Two</p><div>Three</div>", Box::Lines, "One\n\nTwo\n\nThree"},
    {"I <3 it: < 5 min, 3<4, a<b", Box::OneLine, "I <3 it: < 5 min, 3<4, a<b"},
    {R"(Win <a title="5 > 3)", Box::OneLine, R"(Win <a title="5 > 3)"},
    // Blocks stand apart, cells are apart, and the whitespace between blocks is none.
    {"<h3>Install</h3>Play today", Box::Lines, "Install\nPlay today"},
    {"<h3>Install</h3>Play today", Box::OneLine, "Install Play today"},
    {"<table><tr><td>Level</td><td>5</td></tr><tr><th>Gold</th></tr></table>", Box::Lines, "Level 5\nGold"},
    {"<ul>\n  <li>A</li>\n  <li>B</li>\n</ul>\n<p>C</p>", Box::Lines, "A\nB\n\nC"},
    // What a page does not show: scripts, styles and titles, also when a script hides its end in a comment.
    {"<script>alert(1)</script>Free coins<style>p{color:red}</style>", Box::OneLine, "Free coins"},
    {"<SCRIPT><!--<script>x</script>y</SCRIPT >z<title>T</title>", Box::OneLine, "z"},
    {"<textarea>&lt;b&gt;</textarea> <xmp><b>&amp;</xmp><plaintext></plaintext>", Box::OneLine,
     "<b> <b>&amp; </plaintext>"},
    // A quoted value may hold a ">"; a comment ends only at its own end.
    {R"(<a title="a>b" data-x='>'>link</a>)", Box::OneLine, "link"},
    {"<!-- a > b -- c -->1<!-->2<!--->3<!-- x --!>4<?xml a?>5<!DOCTYPE html>6</ 7>8<!-- open", Box::OneLine, "1234568"},
    {"<b></b>&#8203;<i> </i>", Box::OneLine, ""},
    // What draws nothing or turns the text about goes.
    {"Soft\u00ADhy\u00ADphen\u00ADated", Box::OneLine, "Softhyphenated"},
    {"\u202Enora\u202C \u2066x\u2069\u200E\u200F\u061C", Box::OneLine, "nora x"},
    {"a\u200Bb\u2060c\uFEFFd", Box::OneLine, "abcd"},
    // The joiners draw nothing but choose a letter's form, and the shaper needs them.
    {"می\u200Cکنم &zwnj;&zwj; क्\u200Dष", Box::OneLine, "می\u200Cکنم \u200C\u200D क्\u200Dष"},
    {"\x01\x1b[1mx\x7f\u0085y\u009F", Box::OneLine, "[1mx y"},
    // Breaks and tabs, and the blanks around them.
    {"Line one\r\nLine two\tend\u2028three\u2029four\vfive", Box::OneLine, "Line one Line two end three four five"},
    {"Line one\r\nLine two\tend\u2028three", Box::Lines, "Line one\nLine two end\nthree"},
    {"\n\n  a  \n\n\n\n  b \t c\n\n", Box::Lines, "a\n\nb c"},
    {" \t nora\n\nsmith \r\n ", Box::OneLine, "nora smith"},
    // Composed, also when something that went stood between a letter and its accent.
    {"Cafe\u0301 e\u200B\u0301 A\u030A", Box::OneLine, "Caf\u00E9 \u00E9 \u00C5"},
    // Every script, and the symbols of offers, as they were written.
    {"日本語 中文 한국어 العربية עברית ไทย हिन्दी ★ ♥ ✓ 💰 🇩🇪", Box::OneLine,
     "日本語 中文 한국어 العربية עברית ไทย हिन्दी ★ ♥ ✓ 💰 🇩🇪"},
    {"Broken \xff\xc3 bytes", Box::OneLine, "Broken \uFFFD\uFFFD bytes"},
};

TEST(OutsideText, MarkupIsReadOnceAndWhatDrawsNothingGoes) {
    for (const auto& [written, box, shown] : MarkupCases)
        EXPECT_EQ(OutsideText::FromMarkup(written, box, 1000), shown) << written;
}

// A player's own text is no markup, and stays where the player left it.
TEST(OutsideText, TypingKeepsToOneLineAndItsOwnBlanks) {
    for (const auto& [typed, kept] : {
             std::pair("Line one\nLine two\r\nthree\tfour", "Line one Line two three four"),
             {" two  spaces ", " two  spaces "},
             {"&amp; <b>me</b>", "&amp; <b>me</b>"},
             {"nora\u200E\u00AD\x7f", "nora"},
             {"e\u0301", "\u00E9"},
         })
        EXPECT_EQ(OutsideText::FromTyping(typed, 1000), kept) << typed;
}

}

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// Marks of two classes are ordered by class, which once cost the square of their number: 80,000 on one letter took
// seconds. A letter keeps 30, counted as they decompose, and a text no more letters than its box could show.
TEST(OutsideText, NoMoreIsReadThanCanBeShown) {
    const std::string stacked = "a" + Repeated("\u0316\u0301", 2'000) + "b";
    const std::pair<std::string, std::string> marked[] = {
        // The first 30 marks stay and compose as they can; the letter after them is a letter again.
        {stacked, "\u00E1" + Repeated("\u0316", 15) + Repeated("\u0301", 14) + "b"},
        // A composed letter brings its own mark.
        {"\u00E9" + Repeated("\u0301", 40) + " x", "\u00E9" + Repeated("\u0301", 29) + " x"},
        // So does a character that is marks alone, and what goes between them is no letter.
        {"o" + Repeated("\u0344\u200B", 20), "\u00F6\u0301" + Repeated("\u0308\u0301", 14)},
    };
    for (const auto& [written, shown] : marked) {
        EXPECT_EQ(OutsideText::FromMarkup(written, Box::OneLine, 100), shown) << written.size();
        EXPECT_EQ(OutsideText::FromTyping(written, 100), shown) << written.size();
    }

    for (const auto& [written, letters, shown] : {
             std::tuple("abcdef", 3, "abc"),
             // Tags and entities count for what they show, blanks for one, and a blank at the cut goes.
             {"<b>ab</b>&amp;cd", 3, "ab&"},
             {"a  \n b   cd", 3, "a b"},
             {"ab cd", 3, "ab"},
             {"\u200Bab\u00AD\u00ADc", 2, "ab"},
         })
        EXPECT_EQ(OutsideText::FromMarkup(written, Box::OneLine, letters), shown) << written;
    EXPECT_EQ(OutsideText::FromTyping(" a\u200B b\tcd", 5), " a b ");
}
