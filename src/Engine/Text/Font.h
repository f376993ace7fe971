#pragma once

#include "Engine/Forward.h"

#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

// One installed typeface. Fonts are opened when first needed, and stay for good.
class Font {
public:
    struct GlyphRequest {
        uint32_t glyph;
        float pixelSize;
        float outline;  // in pixels; when above 0, the picture is the glyph grown by that much
        float shift;    // to the right, by a part of a pixel
    };

    struct Bitmap {
        Base::Vec2Int lowerLeft;  // from the pen
        Base::Vec2Int size;
        std::vector<uint8_t> pixels;  // premultiplied white, the top row first
    };

    // The game's own typeface.
    static Font& Main(bool bold);
    // The first of the other fonts that has the character, if any does.
    static Font* Fallback(char32_t character);

    Font(const std::string& file, int index);
    Font(const Font&) = delete;
    ~Font();

    bool Has(char32_t character) const;
    const std::string& File() const { return file; }
    hb_font_t* Shaper() const { return shaper; }
    // Of the shaper's positions.
    float UnitsPerEm() const;

    Bitmap Rasterize(const GlyphRequest& request);

private:
    std::string file;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
};

}  // namespace Engine
