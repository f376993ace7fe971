/*
 * Finds installed fonts through fontconfig, opens each with both FreeType and HarfBuzz, and turns
 * glyphs into pixels. Installed matches a description to a file and keeps the Font in a map; Main
 * and Fallback choose among these. The HarfBuzz font tells which characters exist and serves for
 * shaping, while Rasterize uses the FreeType face to load, shift, grow and render one glyph. The
 * map and each face's size and glyph slot are shared without a lock, so calls must not overlap.
 */
#include "Engine/Text/Font.h"

#include "Base/Errors.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <map>

namespace Engine {
namespace {

constexpr const char* kMain = "M PLUS 2:weight=205";
constexpr const char* kMainBold = "M PLUS 2:weight=210";
constexpr const char* kFallbacks[] = {"Noto Sans:bold",        "Noto Sans Arabic:bold",  "Noto Sans Hebrew:bold",
                                      "Noto Sans CJK SC:bold", "Noto Sans Symbols:bold", "Noto Sans Symbols2"};

// Small letters are crisper with their stems and heights pulled to whole pixels.
constexpr float kLargestHintedSize = 28;

template <auto release, class T>
auto Owned(T* pointer) {
    return std::unique_ptr<T, decltype([](T* owned) { release(owned); })>(pointer);
}

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw Base::Error("FreeType cannot start.");
        return made;
    }();
    return library;
}

FT_F26Dot6 ToSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

// Where the family is not installed, this is the nearest that is.
Font& Installed(const char* description) {
    // Keyed by the address of the description, not its letters, which works because callers pass
    // the constants above. Map nodes never move, so the references handed out stay good. A failed
    // match throws before anything is stored, and the next call searches again.
    static std::map<const char*, Font> fonts;
    if (const auto open = fonts.find(description); open != fonts.end())
        return open->second;

    static const auto config = Owned<FcConfigDestroy>(FcInitLoadConfigAndFonts());
    const auto pattern = Owned<FcPatternDestroy>(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    const auto match = Owned<FcPatternDestroy>(FcFontMatch(config.get(), pattern.get(), &result));
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw Base::FileError("No font is installed for {}.", description);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return fonts.try_emplace(description, reinterpret_cast<const char*>(file), index).first->second;
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border alone, which renders filled, so the picture covers
    // the letter and a rim round it.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

// With a clear pixel all round, for the edge to fade into when it is turned or scaled.
Font::Bitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    const Base::Vec2Int inner(coverage.width, coverage.rows);
    if (inner.x == 0 || inner.y == 0)
        return {};
    // Coverage of 10 by 12 with left 1 and top 12 gives a lower left of (0, -1), a size of 12 by
    // 14 and 672 bytes; its first row starts at byte 52, past the clear row and one clear pixel.
    Font::Bitmap bitmap{{glyph.left - 1, glyph.top - inner.y - 1}, inner + 2};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.size.x) * bitmap.size.y * 4);
    for (ptrdiff_t y = 0; y < inner.y; ++y) {
        uint8_t* row = &bitmap.pixels[((y + 1) * bitmap.size.x + 1) * 4];
        for (ptrdiff_t x = 0; x < inner.x; ++x)
            std::memset(row + x * 4, coverage.buffer[y * coverage.pitch + x], 4);
    }
    return bitmap;
}

}  // namespace

Font& Font::Main(bool bold) {
    return Installed(bold ? kMainBold : kMain);
}

Font* Font::Fallback(char32_t character) {
    for (const char* description : kFallbacks) {
        if (Font& font = Installed(description); font.Has(character))
            return &font;
    }
    return nullptr;
}

Font::Font(const std::string& file, int index) : file(file) {
    if (FT_New_Face(Library(), file.c_str(), index, &face) != 0)
        throw Base::FileError("The font {} cannot be read.", file);
    // HarfBuzz counts references: the font keeps its face and the face its blob, so both may be
    // let go here.
    const auto blob = Owned<hb_blob_destroy>(hb_blob_create_from_file(file.c_str()));
    // The upper half of the index names an instance of a variable font.
    shaper = hb_font_create(Owned<hb_face_destroy>(hb_face_create(blob.get(), index & 0xFFFF)).get());
}

Font::~Font() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, character, &glyph);
}

float Font::UnitsPerEm() const {
    return face->units_per_EM;
}

Font::Bitmap Font::Rasterize(const GlyphRequest& request) {
    const int hinting = request.pixelSize <= kLargestHintedSize ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // With no width or resolution given, FreeType takes the width from the height and 72 dots to
    // the inch, so the size is in pixels. It is set on each call because requests of all sizes
    // share the face.
    if (FT_Set_Char_Size(face, 0, ToSixtyFourths(request.pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, request.glyph, hinting | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_Outline_Translate(&face->glyph->outline, ToSixtyFourths(request.shift), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (request.outline > 0)
        Grow(glyph, request.outline);
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Taken only after the conversion, which on success destroys the outline and puts a bitmap
    // glyph in its place. Either way this frees what the pointer holds now.
    const auto owner = Owned<FT_Done_Glyph>(glyph);
    return isDrawn ? ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Bitmap{};
}

}  // namespace Engine
