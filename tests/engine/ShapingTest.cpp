#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/ui/TextLayout.h"

namespace {

using testing::ElementsAre;

// The letters of each line, in the order they are seen from left to right.
std::vector<std::string> SeenLines(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const auto& line : layout.lines) {
        std::u32string letters;
        for (const auto& letter : line.letters)
            if (letter.startsCluster) letters += letter.code;
        texts.push_back(EncodeUtf8(letters));
    }
    return texts;
}

std::vector<GlyphId> Glyphs(const std::string& text, Font font = Font::Body) {
    std::vector<GlyphId> glyphs;
    for (const auto& line : TextLayout(text, {.font = font}, {0, 0}, false).lines)
        for (const auto& letter : line.letters) glyphs.push_back(letter.glyph);
    return glyphs;
}

TEST(Shaping, EveryScriptOfTheFeedsHasGlyphsInEveryFont) {
    const std::vector<std::pair<const char*, std::string>> samples{
        {"symbols", "™ ★ ♥ ✓ € ∞ ©"},    {"emoji", "🏆 💰 🎮 🎁 🔥 👍"},
        {"Chinese", "三国志战略版下载"}, {"Japanese", "パズルとドラゴンズ、ひらがな"},
        {"Korean", "쿠키런 킹덤 레벨"},  {"Arabic", "لعبة الكنز ثبّت"},
        {"Hebrew", "משחק הזהב"},         {"Thai", "เกมล่าสมบัติ"},
        {"Devanagari", "खज़ाना खोज खेलें"},  {"German", "Größer über Straße"},
    };
    for (const Font font : {Font::Body, Font::BodyBold, Font::Heading}) {
        for (const auto& [script, sample] : samples) {
            // A glyph of index 0 is the box that a font draws for what it lacks.
            EXPECT_THAT(Glyphs(sample, font), testing::Each(testing::Field(&GlyphId::index, testing::Ne(0u))))
                << script << " in font " << int(font);
        }
    }
}

TEST(Shaping, AMarkSitsOnItsLetterAsOneCluster) {
    // A decomposed accent draws as the composed letter does, and a line never breaks between them.
    EXPECT_EQ(Glyphs("Cafe\u0301"), Glyphs("Café"));
    // A Devanagari consonant and its vowel sign are two glyphs with room of their own, the sign drawn first. In a box
    // narrower than a cluster, each cluster sticks out whole on a line of its own.
    for (const std::string cluster : {"e\u0301", "\u0915\u093F"}) {
        const float width = TextLayout(cluster, {.size = 20}, {0, 0}, false).lines.at(0).advance;
        std::string clusters;
        for (int each = 0; each < 8; ++each) clusters += cluster;
        const TextLayout split(clusters, {.size = 20, .minScale = 1}, {width * 20 * 0.75f, 0}, false);
        EXPECT_EQ(split.lines.size(), 8) << cluster;
        for (const auto& line : split.lines) EXPECT_TRUE(line.letters.front().startsCluster) << cluster;
    }
    // A mark that the letter's face has keeps to it, though an earlier face has the mark too.
    const std::vector<GlyphId> tilde = Glyphs("\u0E01\u0303");
    ASSERT_EQ(tilde.size(), 2);
    EXPECT_EQ(tilde[0].face, tilde[1].face);

    // A Thai vowel and tone mark stand on their consonant without room of their own.
    const TextLayout thai("\u0E01\u0E34\u0E48", {}, {0, 0}, false);
    ASSERT_EQ(thai.lines.at(0).letters.size(), 3);
    EXPECT_TRUE(thai.lines[0].letters[0].startsCluster && !thai.lines[0].letters[1].startsCluster);
    EXPECT_EQ(thai.lines[0].letters[1].advance + thai.lines[0].letters[2].advance, 0);
}

// Lato's semibold body text beside its black bold text; a script that Lato lacks follows them where its fonts come in
// two weights.
TEST(Shaping, AFallbackFollowsTheWeightOfTheTextItStandsIn) {
    const auto ink = [](const std::string& text, Font font) {
        std::uint64_t sum = 0;
        for (const GlyphId& glyph : Glyphs(text, font))
            for (const std::uint8_t pixel : Typeface::Rasterise(glyph, 40, 0).bitmap.pixels) sum += pixel;
        return double(sum);
    };
    for (const char* text : {"لعبة الكنز", "משחק הזהב", "เกมล่าสมบัติ", "खज़ाना खोज"})
        EXPECT_LT(ink(text, Font::Body), ink(text, Font::BodyBold) * 0.9) << text;
    EXPECT_LT(ink("Gold Rush", Font::Body), ink("Gold Rush", Font::BodyBold) * 0.9);
    // Chinese comes in one weight.
    EXPECT_EQ(ink("三国志", Font::Body), ink("三国志", Font::BodyBold));
}

TEST(Shaping, ArabicLettersJoin) {
    // Beh, yeh and teh take their first, middle and last forms in a word, unlike each on its own.
    const std::vector<GlyphId> word = Glyphs("\u0628\u064A\u062A");
    ASSERT_EQ(word.size(), 3);
    const std::vector<GlyphId> alone{Glyphs("\u062A").at(0), Glyphs("\u064A").at(0), Glyphs("\u0628").at(0)};
    for (std::size_t at = 0; at < word.size(); ++at) EXPECT_NE(word[at], alone[at]) << at;
}

TEST(Shaping, RightToLeftTextIsSeenInItsOrder) {
    const auto seen = [](const std::string& text) { return SeenLines(TextLayout(text, {}, {0, 0}, false)); };
    const std::vector<std::pair<std::string, std::string>> cases{
        {"שלום", "םולש"},
        // A paragraph takes its direction from its first letter that has one; numbers read left to right in both.
        {"Level 10 שלום עולם!", "Level 10 םלוע םולש!"},
        {"שלום 123 ok", "ok 123 םולש"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(seen(text).at(0), expected) << text;
    EXPECT_THAT(seen("Line\nשלום"), ElementsAre("Line", "םולש"));
    // An isolate keeps what it holds in its own direction, also where a line breaks inside it, and draws nothing.
    // Without it the brackets would read right to left, and show as "Install and) 5 …" over "(open".
    const TextLayout isolated("התקן ושחק עד שלב 5 \u2068(Install and open)\u2069", {.size = 20, .minScale = 1},
                              {330, 0}, false);
    EXPECT_THAT(SeenLines(isolated), ElementsAre("(Install and 5 בלש דע קחשו ןקתה", "open)"));

    // Cut short, a right-to-left line ends on its left.
    const TextLayout cut("שלום עולם ומלואו", {.size = 20, .wraps = false, .minScale = 1}, {60, 0}, false);
    ASSERT_TRUE(cut.cutShort);
    EXPECT_EQ(cut.lines.at(0).letters.front().code, U'…');
}

TEST(Shaping, OurOwnTextsKeepTheirSpacing) {
    // Letter by letter, as they were laid out before: no kerning pulls "AV" together, no ligature joins "fi".
    for (const Font font : {Font::Body, Font::BodyBold, Font::Heading}) {
        const auto advance = [&](const std::string& text) {
            return TextLayout(text, {.font = font}, {0, 0}, false).lines.at(0).advance;
        };
        EXPECT_FLOAT_EQ(advance("AVATAR To"),
                        advance("A") * 3 + advance("V") + advance("T") * 2 + advance("R") + advance(" ") + advance("o"))
            << int(font);
        EXPECT_EQ(Glyphs("fi", font).size(), 2) << int(font);
    }
}

}

// Letters that repeat no stretch of themselves, so that no part of them is shaped twice.
std::string Gibberish(std::size_t length, std::uint32_t seed) {
    std::string letters;
    for (std::size_t at = 0; at < length; ++at) {
        seed = seed * 1664525 + 1013904223;
        letters += char('a' + (seed >> 24) % 26);
    }
    return letters;
}

TEST(Shaping, ATextIsShapedOnlyAsFarAsItsBoxShows) {
    // A feed's title of one long word or of thousands of different letters, and a description of many words, where a
    // few fit. Each is new to the caches.
    const auto words = [](std::uint32_t seed) {
        std::string text;
        for (std::uint32_t each = 0; each < 4'000; ++each) text += Gibberish(5, seed + each) + " ";
        return text;
    };
    std::u32string ideographs;
    for (char32_t letter = 0x3400; letter < 0x4DB6; ++letter) ideographs += letter;
    const std::vector<std::tuple<std::string, TextStyle, Vec2>> cases{
        {Gibberish(20'000, 1), {.size = 20, .wraps = false}, {300, 30}},
        {EncodeUtf8(ideographs), {.size = 20, .wraps = false}, {300, 30}},
        {Gibberish(20'000, 2), {.size = 20}, {300, 60}},
        {words(10'000), {.size = 20}, {300, 60}},
        {words(20'000) + "\n" + words(30'000), {.size = 20, .wraps = false}, {300, 60}},
    };
    for (const auto& [text, style, room] : cases) {
        const std::size_t before = Typeface::CachedBytes();
        const TextLayout layout(text, style, room, false);
        EXPECT_TRUE(layout.cutShort);
        EXPECT_LT(Typeface::CachedBytes() - before, 40'000u) << text.substr(0, 10) << " in " << room.y;
        // What is shown is what the whole text would have shown.
        const TextLayout whole(text, style, {0, 0}, false);
        EXPECT_EQ(SeenLines(layout).front().substr(0, 20), SeenLines(whole).front().substr(0, 20));
    }
}

TEST(Shaping, TheTextCachesKeepToTheirBytes) {
    // Long words that are each shaped once, and every letter of the supplementary ideographs, which no face has.
    for (std::uint32_t text = 0; text < 20; ++text) TextLayout(Gibberish(20'000, text + 100), {}, {0, 0}, false);
    for (char32_t first = 0x20000; first < 0x2F000; first += 4'000) {
        std::u32string letters;
        for (char32_t code = first; code < first + 4'000; ++code) letters += code;
        TextLayout(EncodeUtf8(letters), {}, {0, 0}, false);
    }
    EXPECT_LE(Typeface::CachedBytes(), 5u << 20);
}

TEST(Shaping, LinesBreakWhereTheirScriptLetsThem) {
    const auto lines = [](const std::string& text, float width) {
        const TextLayout layout(text, {.size = 20}, {width, 0}, false);
        EXPECT_EQ(layout.size, 20) << text;
        return SeenLines(layout);
    };
    // Chinese breaks between its letters, but never before a comma or after an opening bracket.
    for (const auto& line : lines("下载并达到十级，然后领取「金币」奖励。", 90)) {
        EXPECT_FALSE(line.starts_with("，") || line.starts_with("」") || line.starts_with("。")) << line;
        EXPECT_FALSE(line.ends_with("「")) << line;
    }
    // Thai has no blanks between its words; it breaks between them. A line is seen by the first letters of its
    // clusters, without the marks on them.
    const auto bare = [](const std::vector<std::string>& words) {
        std::vector<std::string> letters;
        for (const std::string& word : words) {
            std::u32string codes = DecodeUtf8(word);
            std::erase_if(codes, Typeface::Clings);
            letters.push_back(EncodeUtf8(codes));
        }
        return letters;
    };
    EXPECT_EQ(lines("ติดตั้งแล้วเล่นถึงด่านห้า", 60), bare({"ติดตั้ง", "แล้ว", "เล่นถึง", "ด่านห้า"}));
    EXPECT_THAT(lines("Mine gold all-day long", 52), ElementsAre("Mine", "gold", "all-", "day", "long"));
}

TEST(Shaping, AnEmojiIsOneColouredPictureAndASymbolStaysASymbol) {
    const auto isEmoji = [](const GlyphId& glyph) { return Typeface::IsColor(glyph.face) && glyph.index != 0; };
    const std::vector<std::pair<const char*, std::size_t>> emoji{
        {"🥰🥳🥺🧩🪙", 5},
        // A family joined, a skin tone, flags, a keycap, and a symbol that asks to be an emoji.
        {"👨‍👩‍👧", 1},
        {"👍🏽", 1},
        {"🇩🇪🇯🇵", 2},
        {"1️⃣", 1},
        {"❤️", 1},
    };
    for (const auto& [text, pictures] : emoji) {
        const std::vector<GlyphId> glyphs = Glyphs(text);
        EXPECT_EQ(glyphs.size(), pictures) << text;
        EXPECT_THAT(glyphs, testing::Each(testing::Truly(isEmoji))) << text;
    }
    EXPECT_THAT(Glyphs("★♥✓™©1"), testing::Each(testing::Not(testing::Truly(isEmoji))));

    // In colour, at the size of the text beside it.
    const GlyphId coin = Glyphs("🪙").at(0);
    const GlyphImage image = Typeface::Rasterise(coin, 40, 0);
    EXPECT_NEAR(image.bitmap.height, 40 * 1.17, 3);
    bool coloured = false;
    for (std::size_t at = 0; at + 3 < image.bitmap.pixels.size(); at += 4)
        coloured |= image.bitmap.pixels[at] > image.bitmap.pixels[at + 2] + 60;
    EXPECT_TRUE(coloured);
}
