// Mail is shown as rich text, so any bytes must parse, shape and break into lines.
#include "Engine/Text/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Engine;
    constexpr float kWidth = 6;
    // The parity of the size picks the direction, so no input byte is spent on it: 5 bytes prefer
    // right to left.
    const ShapedText shaped = ShapedText::Shape(RichText::Parse({reinterpret_cast<const char*>(data), size}, {}),
                                                {.prefersRightToLeft = size % 2 == 1, .findsBreaks = true});
    const RichText& source = shaped.source;
    if (source.styleOfUnit.size() != source.text.size())
        std::abort();

    const TextLines broken = TextLines::Break(shaped, kWidth, 1);
    for (const TextLines::Line& line : broken.lines) {
        for (const size_t index : TextLines::VisualOrder(shaped, line)) {
            // A bad index throws from at() and ends the run.
            const ShapedText::Glyph& glyph = shaped.glyphs.at(index);
            // std::ssize is signed, so a negative link passes.
            if (glyph.unit >= source.text.size() || shaped.StyleOf(glyph).link >= std::ssize(source.links))
                std::abort();
        }
    }
    // One sum covers both sizes: an infinity or NaN in either leaves it not finite.
    if (!std::isfinite(broken.size.x + broken.size.y))
        std::abort();
    return 0;
}
