#include "QZR/Localization/Localization.h"

#include "QZR/Localization/TextColors.h"

#include <fmt/format.h>

namespace QZR {
namespace {

struct ColorTag {
    std::string_view name;
    std::string_view inner;
    size_t length;
};

// The tag that `text` begins with, if it does. What it holds is not empty, and on one line.
std::optional<ColorTag> ReadColorTag(std::string_view text) {
    constexpr std::string_view kOpen = "%c:";
    constexpr std::string_view kClose = "%ce%";
    if (!text.starts_with(kOpen))
        return std::nullopt;
    const size_t nameEnd = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", kOpen.size());
    if (nameEnd == text.npos || text[nameEnd] != '%')
        return std::nullopt;
    const size_t start = nameEnd + 1;
    const size_t end = text.find(kClose, start + 1);
    if (end == text.npos || text.find('\n', start) < end)
        return std::nullopt;
    return ColorTag{text.substr(kOpen.size(), nameEnd - kOpen.size()), text.substr(start, end - start),
                    end + kClose.size()};
}

// The length of the tag that `text` begins with; 0 for none, and for a line break.
size_t RemovableTagLength(std::string_view text) {
    if (!text.starts_with('<') || text.starts_with("<br"))
        return 0;
    const size_t end = text.find_first_of("<>", 1);
    return end != text.npos && end > 1 && text[end] == '>' ? end + 1 : 0;
}

}  // namespace

std::string Localization::ColorizeText(std::string_view text) {
    return ColorizeText(text, HasAsset() ? Instance()->textColors : nullptr);
}

std::string Localization::ColorizeText(std::string_view text, const Base::Ref<TextColors>& colors) {
    std::string colorized;
    while (!text.empty()) {
        const std::optional<ColorTag> tag = ReadColorTag(text);
        if (tag)
            colorized +=
                fmt::format("<color=#{}>{}</color>", colors ? colors->GetRGB(tag->name) : "FFFFFF", tag->inner);
        else
            colorized += text.front();
        text.remove_prefix(tag ? tag->length : 1);
    }
    return colorized;
}

std::string Localization::RemoveHTML(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const size_t tagLength = RemovableTagLength(text);
        if (tagLength == 0)
            plain += text.front();
        text.remove_prefix(std::max<size_t>(tagLength, 1));
    }
    return plain;
}

}  // namespace QZR
