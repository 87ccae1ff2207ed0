#include "engine/ui/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>
#include <unicode/uchar.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

inline namespace engine {
namespace {

// Runs are shaped at one large size and measured as shares of it, so that hinting hardly moves them.
constexpr int MeasuringSize = 500;
// A feed may send texts without end, so the caches start over past these sizes. The shaped runs of a few screens of
// text take far less.
constexpr std::size_t MostShapedBytes = 4 << 20, MostFaceChoiceBytes = 1 << 20;
// What a hash map spends on an entry besides its key and value: the node's links and its bucket.
constexpr std::size_t EntryOverhead = 32;
// The lighter hinting keeps the letters' shapes and only sets their stems on pixels.
constexpr FT_Int32 LoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// The files: our own fonts, the fallbacks for scripts and symbols, emoji, and the scripts' fallbacks again in the
// regular weight. Emoji are chosen by their own rule.
constexpr std::array<const char*, 14> Files{"Lato-Semibold.ttf",           "Lato-Black.ttf",
                                            "Dosis-ExtraBold.otf",         "NotoSansArabic-Bold.ttf",
                                            "NotoSansHebrew-Bold.ttf",     "NotoSansThai-Bold.ttf",
                                            "NotoSansDevanagari-Bold.ttf", "Symbola_hint.ttf",
                                            "DroidSansFallback.ttf",       "NotoColorEmoji.ttf",
                                            "NotoSansArabic-Regular.ttf",  "NotoSansHebrew-Regular.ttf",
                                            "NotoSansThai-Regular.ttf",    "NotoSansDevanagari-Regular.ttf"};
constexpr std::uint8_t BodyBoldFace = 1, EmojiFace = 9;
// A letter that a font lacks comes from the first of these that has it. A script's fallback follows the weight of the
// text it stands in: beside the body text a bold one looks heavier than its neighbours. Symbols and the Chinese,
// Japanese and Korean letters come in one weight only.
constexpr std::array<std::uint8_t, 6> BoldFallbacks{3, 4, 5, 6, 7, 8}, RegularFallbacks{10, 11, 12, 13, 7, 8};
// The fonts of our own texts, whose layouts were measured letter by letter without kerning or ligatures.
constexpr std::uint8_t LastOwnFace = 2;

FT_Library Library() {
    static const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library(
        [] {
            FT_Library made = nullptr;
            if (FT_Init_FreeType(&made) != 0) Log::Error("Cannot start the font rasteriser");
            return made;
        }(),
        FT_Done_FreeType);
    return library.get();
}

struct Face {
    // The file is opened once, and the face holds two sizes: one to measure and shape at, and one to draw at whatever
    // size is asked. Whichever is active is the face's size.
    FT_Face face = nullptr;
    FT_Size measuring = nullptr, drawing = nullptr;
    hb_font_t* shaper = nullptr;
    int drawnSize = 0;
    // A face of coloured pictures has them at a few sizes only, and they are scaled to the text.
    bool isColor = false;

    explicit Face(const char* file) {
        const std::string path = (ShareFolder() / "fonts" / file).string();
        if (!Library() || FT_New_Face(Library(), path.c_str(), 0, &face) != 0) {
            Log::Error(std::string("Cannot open the font ") + file);
            face = nullptr;
            return;
        }
        isColor = FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0;
        if (isColor) {
            // Its pictures have no size to measure at; the shaper takes the advances from the font's own tables.
            FT_Select_Size(face, face->num_fixed_sizes - 1);
            hb_face_t* tables = hb_ft_face_create_referenced(face);
            shaper = hb_font_create(tables);
            hb_face_destroy(tables);
            hb_font_set_scale(shaper, 64 * MeasuringSize, 64 * MeasuringSize);
            return;
        }
        measuring = face->size;
        FT_Set_Pixel_Sizes(face, 0, MeasuringSize);
        if (FT_New_Size(face, &drawing) != 0) drawing = nullptr;
        shaper = hb_ft_font_create_referenced(face);
        hb_ft_font_set_load_flags(shaper, LoadFlags);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        hb_font_destroy(shaper);
        // With its sizes.
        if (face) FT_Done_Face(face);
    }

    bool Has(char32_t letter) const { return face && FT_Get_Char_Index(face, letter) != 0; }

    // The shaper loads its glyphs from the face at the face's size.
    hb_font_t* Shaper() {
        if (measuring) FT_Activate_Size(measuring);
        return shaper;
    }

    FT_Face At(int pixelSize) {
        if (isColor) return face;
        if (!drawing || FT_Activate_Size(drawing) != 0) return nullptr;
        if (std::exchange(drawnSize, pixelSize) != pixelSize) FT_Set_Pixel_Sizes(face, 0, pixelSize);
        return face;
    }
};

// A face is opened when a letter first asks for it, so that text in a few scripts holds only their fonts.
Face& FaceAt(std::uint8_t index) {
    // The library is made first, so that it outlives the faces.
    Library();
    static std::array<std::unique_ptr<Face>, Files.size()> faces;
    auto& face = faces.at(index);
    if (!face) face = std::make_unique<Face>(Files[index]);
    return *face;
}

std::uint8_t OwnFace(Font font) {
    return static_cast<std::uint8_t>(font);
}

// The face chosen for each letter of each font.
struct FaceChoices {
    std::unordered_map<std::uint64_t, std::uint8_t> known;

    std::size_t Bytes() const { return known.size() * (sizeof(std::uint64_t) + EntryOverhead); }
};
FaceChoices& Choices() {
    static FaceChoices choices;
    return choices;
}

struct ShapedRuns {
    std::unordered_map<std::u32string, std::vector<ShapedGlyph>> runs;
    std::size_t bytes = 0;
};
ShapedRuns& Shaped() {
    static ShapedRuns shaped;
    return shaped;
}

std::uint8_t FaceFor(Font font, char32_t letter) {
    auto& known = Choices().known;
    if (Choices().Bytes() >= MostFaceChoiceBytes) known.clear();
    const auto [entry, isNew] = known.try_emplace(std::uint64_t(font) << 32 | letter, OwnFace(font));
    if (!isNew) return entry->second;
    if (FaceAt(OwnFace(font)).Has(letter) || letter == '\n') return entry->second;
    if (FaceAt(BodyBoldFace).Has(letter)) return entry->second = BodyBoldFace;
    for (const std::uint8_t face : font == Font::Body ? RegularFallbacks : BoldFallbacks)
        if (FaceAt(face).Has(letter)) return entry->second = face;
    return entry->second;
}

// Whether the letter here starts an emoji or goes on with one, which phones draw as a coloured picture. Letters that
// are symbols first, such as ♥ or ™, are drawn as an emoji only when a variation selector asks for it.
bool IsEmoji(std::u32string_view letters, std::size_t at, bool followsEmoji) {
    constexpr char32_t Joiner = 0x200D, AsEmoji = 0xFE0F, Keycap = 0x20E3;
    const char32_t letter = letters[at], next = at + 1 < letters.size() ? letters[at + 1] : 0;
    if (u_hasBinaryProperty(UChar32(letter), UCHAR_EMOJI_PRESENTATION)) return true;
    if (next == AsEmoji && u_hasBinaryProperty(UChar32(letter), UCHAR_EMOJI)) return true;
    if (next == Keycap && ((letter >= '0' && letter <= '9') || letter == '#' || letter == '*')) return true;
    // The parts of a joined emoji after the first need no selector.
    return followsEmoji && at > 0 && letters[at - 1] == Joiner &&
           u_hasBinaryProperty(UChar32(letter), UCHAR_EXTENDED_PICTOGRAPHIC);
}

// A selector is never drawn; it picks a form of the letter before it, or nothing where that letter's face has no such
// form. Emoji fonts leave the selector of emoji out.
bool IsVariationSelector(char32_t letter) {
    return (letter >= 0xFE00 && letter <= 0xFE0F) || (letter >= 0xE0100 && letter <= 0xE01EF);
}

}

bool Typeface::Clings(char32_t letter) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), letter)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return true;
        default: return IsVariationSelector(letter);
    }
}

std::vector<std::uint8_t> Typeface::FacesFor(Font font, std::u32string_view letters) {
    std::vector<std::uint8_t> faces;
    faces.reserve(letters.size());
    for (std::size_t at = 0; at < letters.size(); ++at) {
        const char32_t letter = letters[at];
        const bool clings = !faces.empty() && Clings(letter) && letter != '\n';
        const bool followsEmoji = !faces.empty() && faces.back() == EmojiFace;
        if (!clings && IsEmoji(letters, at, followsEmoji) && FaceAt(EmojiFace).Has(letter))
            faces.push_back(EmojiFace);
        else if (clings && (IsVariationSelector(letter) || FaceAt(faces.back()).Has(letter) ||
                            !FaceAt(FaceFor(font, letter)).Has(letter)))
            faces.push_back(faces.back());
        else
            faces.push_back(FaceFor(font, letter));
    }
    return faces;
}

std::vector<ShapedGlyph> Typeface::Shape(std::uint8_t face, std::u32string_view letters, bool rightToLeft) {
    auto& [shaped, shapedBytes] = Shaped();
    std::u32string key{char32_t(face) << 1 | char32_t(rightToLeft)};
    key += letters;
    if (const auto known = shaped.find(key); known != shaped.end()) return known->second;

    std::vector<ShapedGlyph> glyphs;
    if (hb_font_t* shaper = FaceAt(face).Shaper()) {
        static const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(letters.data()), int(letters.size()),
                            0, int(letters.size()));
        hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
        hb_buffer_guess_segment_properties(buffer.get());
        // Our own texts keep the spacing they were laid out with.
        static const std::array<hb_feature_t, 2> plain{hb_feature_t{HB_TAG('k', 'e', 'r', 'n'), 0, 0, ~0u},
                                                       hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}};
        hb_shape(shaper, buffer.get(), face <= LastOwnFace ? plain.data() : nullptr,
                 face <= LastOwnFace ? unsigned(plain.size()) : 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        constexpr float Unit = 1.0f / (64 * MeasuringSize);
        glyphs.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            glyphs.push_back({{face, infos[i].codepoint},
                              infos[i].cluster,
                              float(positions[i].x_advance) * Unit,
                              Vec2(positions[i].x_offset, positions[i].y_offset) * Unit});
        }
        // The shaper gives right-to-left glyphs in the order they are seen.
        if (rightToLeft) std::ranges::reverse(glyphs);
    }
    const std::size_t bytes = key.size() * sizeof(char32_t) + glyphs.size() * sizeof(ShapedGlyph) + EntryOverhead;
    if (shapedBytes + bytes > MostShapedBytes) {
        shaped.clear();
        shapedBytes = 0;
    }
    shapedBytes += bytes;
    return shaped.emplace(std::move(key), std::move(glyphs)).first->second;
}

std::size_t Typeface::CachedBytes() {
    return Shaped().bytes + Choices().Bytes();
}

namespace {

// A coloured picture of a glyph scaled by `factor`, with its colours multiplied by its alpha as the font has them. Each
// pixel is the mean of the picture's pixels under it, so that a large picture drawn small keeps its detail.
GlyphImage ScaledColorGlyph(const FT_GlyphSlot slot, float factor) {
    const FT_Bitmap& drawn = slot->bitmap;
    const int width = int(drawn.width), height = int(drawn.rows);
    GlyphImage image{
        {std::max(int(std::ceil(float(width) * factor)), 1), std::max(int(std::ceil(float(height) * factor)), 1), {}},
        {std::round(float(slot->bitmap_left) * factor), std::round(float(slot->bitmap_top) * factor)}};
    image.bitmap.pixels.resize(std::size_t(image.bitmap.width) * image.bitmap.height * 4);
    const float step = 1 / factor;
    for (int y = 0; y < image.bitmap.height; ++y) {
        const int top = std::min(int(float(y) * step), height - 1);
        const int bottom = std::clamp(int(std::ceil(float(y + 1) * step)), top + 1, height);
        for (int x = 0; x < image.bitmap.width; ++x) {
            const int left = std::min(int(float(x) * step), width - 1);
            const int right = std::clamp(int(std::ceil(float(x + 1) * step)), left + 1, width);
            std::array<unsigned, 4> sum{};
            for (int sy = top; sy < bottom; ++sy) {
                const std::uint8_t* row = drawn.buffer + std::ptrdiff_t(sy) * drawn.pitch;
                for (int sx = left; sx < right; ++sx)
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += row[sx * 4 + channel];
            }
            const unsigned count = unsigned((bottom - top) * (right - left));
            std::uint8_t* out = image.bitmap.pixels.data() + (std::size_t(y) * image.bitmap.width + x) * 4;
            // The font's order is blue, green, red.
            out[0] = std::uint8_t(sum[2] / count);
            out[1] = std::uint8_t(sum[1] / count);
            out[2] = std::uint8_t(sum[0] / count);
            out[3] = std::uint8_t(sum[3] / count);
        }
    }
    return image;
}

// White, with the coverage grown by `outline` pixels all round. Stamping the glyph all over a disc gives a filled
// outline with round corners.
GlyphImage Outlined(const std::uint8_t* coverage, int width, int height, std::ptrdiff_t pitch, int stride, Vec2 offset,
                    float outline) {
    const int margin = int(std::ceil(outline));
    GlyphImage image{{width + 2 * margin, height + 2 * margin, {}}, offset + Vec2(-margin, margin)};
    std::vector<std::uint8_t> grown(std::size_t(image.bitmap.width) * image.bitmap.height);
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            const int weight = int(256 * Clamp01(outline + 1 - std::hypot(float(dx), float(dy))));
            for (int y = 0; weight > 0 && y < height; ++y) {
                const std::uint8_t* in = coverage + std::ptrdiff_t(y) * pitch;
                auto* out = grown.data() + (y + margin + dy) * image.bitmap.width + margin + dx;
                for (int x = 0; x < width; ++x) out[x] = std::max(out[x], std::uint8_t(in[x * stride] * weight >> 8));
            }
        }
    }
    image.bitmap.pixels.resize(grown.size() * 4);
    for (std::size_t i = 0; i < image.bitmap.pixels.size(); ++i) image.bitmap.pixels[i] = grown[i / 4];
    return image;
}

}

bool Typeface::IsColor(std::uint8_t face) {
    return face < Files.size() && FaceAt(face).isColor;
}

GlyphImage Typeface::Rasterise(GlyphId glyph, int pixelSize, float outline) {
    Face* face = glyph.face < Files.size() ? &FaceAt(glyph.face) : nullptr;
    FT_Face source = face ? face->At(pixelSize) : nullptr;
    if (!source) return {};
    if (face->isColor) {
        if (FT_Load_Glyph(source, glyph.index, FT_LOAD_COLOR) != 0 ||
            source->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || source->size->metrics.y_ppem == 0 ||
            source->glyph->bitmap.width == 0 || source->glyph->bitmap.rows == 0)
            return {};
        GlyphImage picture = ScaledColorGlyph(source->glyph, float(pixelSize) / source->size->metrics.y_ppem);
        if (outline <= 0) return picture;
        // Behind the picture, its outline is its shape in the outline's colour.
        const Bitmap& scaled = picture.bitmap;
        return Outlined(scaled.pixels.data() + 3, scaled.width, scaled.height, std::ptrdiff_t(scaled.width) * 4, 4,
                        picture.offset, outline);
    }
    if (FT_Load_Glyph(source, glyph.index, LoadFlags) != 0 ||
        FT_Render_Glyph(source->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    const FT_Bitmap& drawn = source->glyph->bitmap;
    const int width = int(drawn.width), height = int(drawn.rows);
    if (width <= 0 || height <= 0 || drawn.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    return Outlined(drawn.buffer, width, height, drawn.pitch, 1,
                    Vec2(source->glyph->bitmap_left, source->glyph->bitmap_top), outline);
}

}
