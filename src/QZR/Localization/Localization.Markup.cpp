#include "QZR/Localization/Localization.h"

#include "Base/Text.h"
#include "QZR/Localization/TextColors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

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

// The length of the tag that `text` begins with; 0 for none.
size_t TagLength(std::string_view text) {
    if (!text.starts_with('<'))
        return 0;
    const size_t end = text.find_first_of("<>", 1);
    return end != text.npos && end > 1 && text[end] == '>' ? end + 1 : 0;
}

// The same, but 0 for a line break.
size_t RemovableTagLength(std::string_view text) {
    return text.starts_with("<br") ? 0 : TagLength(text);
}

// The length of the piece of markup that `text` begins with; 0 for a plain character. A lone "%", as in "+25%", is
// plain, and so is a colour tag whose name is not in lower case.
size_t MarkupLength(std::string_view text) {
    if (text.starts_with("\\n"))
        return 2;
    if (text.starts_with('<'))
        return TagLength(text);

    const bool isColor = text.starts_with("%c:");
    const char close = text.starts_with('{') ? '}' : text.starts_with('%') ? '%' : 0;
    const size_t nameStart = isColor ? 3 : 1;
    const size_t nameEnd = text.find_first_not_of(
        isColor ? "abcdefghijklmnopqrstuvwxyz" : "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_",
        nameStart);
    // "{0}" is a placeholder, but "%10%" in "10%10%" is not.
    const bool isNumber = close == '%' && text.size() > 1 && std::isdigit(static_cast<unsigned char>(text[1]));
    const bool hasName = nameEnd != text.npos && (isColor || (nameEnd > nameStart && !isNumber));
    return close != 0 && hasName && text[nameEnd] == close ? nameEnd + 1 : 0;
}

}  // namespace

std::vector<std::string> Localization::MarkupOf(std::string_view text) {
    std::vector<std::string> markup;
    while (!text.empty()) {
        const size_t length = MarkupLength(text);
        if (length > 0)
            markup.emplace_back(text.substr(0, length));
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    std::ranges::sort(markup);
    return markup;
}

bool Localization::HasWellFormedColorTags(std::string_view text) {
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("%ce%"))
            return false;
        if (const std::optional<ColorTag> tag = ReadColorTag(rest)) {
            if (Base::Contains(tag->inner, "%c:"))
                return false;
            at += tag->length;
        } else if (rest.starts_with("%c:")) {
            return false;
        } else {
            ++at;
        }
    }
    return true;
}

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
