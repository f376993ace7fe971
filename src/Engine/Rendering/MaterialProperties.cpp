#include "Engine/Rendering/MaterialProperties.h"

#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Text.h"

namespace Engine {

namespace {

Vec4 ParseValue(std::string_view text) {
    if (const std::optional<Color> color = Color::TryParse(text))
        return ToVector(*color);
    const std::vector<std::string> words = Base::SplitWords(text);
    if (words.empty() || words.size() > 4)
        throw Base::FormatError("\"{}\" is neither a colour nor one to four numbers.", text);
    Vec4 value(words.size() == 1 ? Base::ParseFloat(words[0]) : 0);
    for (int index = 0; index < std::ssize(words); ++index)
        value[index] = Base::ParseFloat(words[index]);
    return value;
}

}  // namespace

MaterialProperties MaterialProperties::Parse(std::string_view text) {
    MaterialProperties properties;
    for (const std::string& entry : Base::Split(Base::Trim(text), ';', Base::EmptyPieces::Drop)) {
        const std::vector<std::string> sides = Base::Split(Base::Trim(entry), ':');
        if (sides.size() != 2 || !sides[0].starts_with('_'))
            throw Base::FormatError("\"{}\" is not of the form \"_Name: value\".", entry);
        properties.Set(Base::Trim(sides[0]), ParseValue(Base::Trim(sides[1])));
    }
    return properties;
}

std::string MaterialProperties::ToString() const {
    return Base::Join(entries, "; ", [](const Entry& entry) {
        return fmt::format("{}: {} {} {} {}", entry.name, entry.value.x, entry.value.y, entry.value.z, entry.value.w);
    });
}

void MaterialProperties::Set(std::string_view name, Vec4 value) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end())
        entries.push_back({std::string(name), value});
    else
        found->value = value;
}

std::optional<Vec4> MaterialProperties::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace Engine
