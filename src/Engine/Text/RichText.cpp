/*
 * Turns markup into UTF-16 text with a style for each unit. Parser walks the bytes once: at an
 * opening bracket ReadTag tries to take a whole tag, and Apply changes the open tags or adds a
 * character; whatever is refused goes through Append as text. Each kind of tag has its own
 * Nesting, so different kinds may close in any order. Styles are made lazily, by the first
 * character and the first after a tag, from the options' style and the innermost open values.
 */
#include "Engine/Text/RichText.h"

#include "Base/Parse.h"
#include "Base/Text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 8;
constexpr size_t kLongestName = 64;

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted =
        value.size() >= 2 && value.front() == value.back() && Base::Contains("\"'", value.substr(0, 1));
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// The values of the open tags of one kind.
template <class Value>
class Nesting {
public:
    // Says whether there was a value.
    bool Open(std::optional<Value> value) {
        if (value)
            open.push_back(std::move(*value));
        return value.has_value();
    }

    bool Close() {
        if (!open.empty())
            open.pop_back();
        // True even with nothing open: the stray tag counts as read and vanishes from the text.
        return true;
    }

    template <class Field>
    void ApplyTo(Field& field) const {
        // The innermost value replaces the outer ones rather than combining with them: 50% inside
        // 50% is still 0.5. With none open, the field keeps the default from the options.
        if (!open.empty())
            field = open.back();
    }

private:
    std::vector<Value> open;
};

class Parser {
public:
    explicit Parser(const RichText::Options& options) : options(options) {}

    RichText Run(std::string_view markup) {
        for (size_t at = 0; at < markup.size();) {
            if (!(options.readsTags && markup[at] == '<' && ReadTag(markup, at)))
                Append(Base::DecodeNext(markup, at));
        }
        return std::move(result);
    }

private:
    bool ReadTag(std::string_view markup, size_t& at) {
        // Another opening bracket before the closing one makes this one plain text, so a lone
        // less-than sign does not swallow the tag after it.
        const size_t end = markup.find_first_of("<>", at + 1);
        if (end == std::string_view::npos || markup[end] != '>')
            return false;
        const std::string_view tag = markup.substr(at + 1, end - at - 1);
        const size_t equals = std::min(tag.find('='), tag.size());
        // Without an equals sign `equals` is the tag's length; the bound then keeps substr in
        // range and the value empty.
        const std::string_view value = Unquoted(Base::Trim(tag.substr(std::min(equals + 1, tag.size()))));
        if (!Apply(Base::ToLowerAscii(Base::TrimEnd(tag.substr(0, equals))), value))
            return false;
        // Set after Apply, so that the style holding a sprite ends with its one character.
        isStyleStale = true;
        at = end + 1;
        return true;
    }

    bool Apply(std::string_view name, std::string_view value) {
        const bool closes = name.starts_with('/');
        name.remove_prefix(closes ? 1 : 0);
        if (name == "b")
            return closes ? bold.Close() : bold.Open(true);
        if (name == "allcaps")
            return closes ? allCaps.Close() : allCaps.Open(true);
        if (name == "color")
            return closes ? color.Close() : color.Open(options.findColor(value));
        if (name == "size")
            return closes ? scale.Close() : scale.Open(ParseScale(value));
        if (name == "gradient")
            return closes ? gradient.Close() : gradient.Open(ParseName(value));
        if (name == "link")
            return closes ? link.Close() : link.Open(AddLink(value));
        // The tags below stand alone, so a closing form of them is refused and stays as text.
        if (closes)
            return false;
        if (name == "br" || name == "br/" || name == "br /") {
            Append(U'\n');
            return true;
        }
        if (const auto index = Base::TryParseInt(value); index && name == "sprite")
            return AppendSprite("Inline" + std::to_string(*index));
        return name == "sprite name" && AppendSprite(ParseName(value));
    }

    static std::optional<std::string> ParseName(std::string_view value) {
        return value.empty() || value.size() > kLongestName ? std::nullopt : std::optional(std::string(value));
    }

    std::optional<float> ParseScale(std::string_view value) const {
        const bool isPercent = value.ends_with('%');
        const auto number = Base::TryParseFloat(value.substr(0, value.size() - (isPercent ? 1 : 0)));
        // Written so that NaN is refused too.
        if (!number || !(*number > 0))
            return std::nullopt;
        // With a font size of 40, both "50%" and "20" give 0.5; "2000%" gives 20 and is cut to 8.
        return std::clamp(*number / (isPercent ? 100 : options.fontSize), kSmallestScale, kLargestScale);
    }

    int AddLink(std::string_view id) {
        result.links.emplace_back(id);
        return static_cast<int>(result.links.size()) - 1;
    }

    bool AppendSprite(std::optional<std::string> name) {
        if (!name)
            return false;
        // Forces a style of its own, or the sprite's name would spread to earlier characters that
        // share the last style.
        isStyleStale = true;
        Append(RichText::kSpriteCharacter);
        result.styles.back().sprite = std::move(*name);
        return true;
    }

    void Append(char32_t character) {
        if (std::exchange(isStyleStale, false))
            result.styles.push_back(CurrentStyle());
        // Maps one character to one, so a letter whose capital is two letters, like the German
        // sharp s, stays as it is.
        if (result.styles.back().allCaps)
            character = u_toupper(static_cast<UChar32>(character));
        if (U16_LENGTH(character) == 1)
            result.text += static_cast<char16_t>(character);
        else
            result.text += {U16_LEAD(character), U16_TRAIL(character)};
        // Adds an index for each new unit, two for a surrogate pair. An "a", a bold tag and a "b"
        // give the text "ab", two styles and the indices 0 and 1.
        result.styleOfUnit.resize(result.text.size(), static_cast<uint32_t>(result.styles.size() - 1));
    }

    TextStyle CurrentStyle() const {
        TextStyle style = options.style;
        bold.ApplyTo(style.bold);
        allCaps.ApplyTo(style.allCaps);
        color.ApplyTo(style.color);
        scale.ApplyTo(style.scale);
        gradient.ApplyTo(style.gradient);
        link.ApplyTo(style.link);
        return style;
    }

    const RichText::Options& options;
    RichText result;
    Nesting<bool> bold;
    Nesting<bool> allCaps;
    Nesting<Color> color;
    Nesting<float> scale;
    Nesting<std::string> gradient;
    Nesting<int> link;
    bool isStyleStale = true;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, const Options& options) {
    return Parser(options).Run(markup);
}

}  // namespace Engine
