/*
 * Keeps shader values in a short list that is searched by name, reads and writes them as text, and
 * numbers property names for the whole program. Every write goes through Set, so a name has one
 * entry and a later value replaces an earlier one. The name table is apart from these lists: its
 * own mutex guards it, and setting a value does not enter a name there.
 */
#include "Engine/Rendering/MaterialProperties.h"

#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Text.h"

#include <map>
#include <mutex>

namespace Engine {

namespace {

// A single number fills all four components, while two to four fill the first ones and leave
// zeros: "0.5" gives (0.5, 0.5, 0.5, 0.5) and "0 1 0" gives (0, 1, 0, 0).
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

namespace {

struct Names {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::vector<const std::string*> names;  // by id: the keys of `ids`, which stay where they are
};

Names& TheNames() {
    static Names names;
    return names;
}

}  // namespace

// The lower bound is the next float below -2147483648, so the least int itself still passes.
int TruncateToInt(float value) {
    // Beyond these, or for a NaN, the conversion would be undefined.
    if (!(value > -2147483904.0f && value < 2147483648.0f))
        throw Base::RangeError("{} is no int.", value);
    return static_cast<int>(value);
}

int MaterialProperties::IdOf(std::string_view name) {
    Names& all = TheNames();
    const std::scoped_lock lock(all.mutex);
    auto found = all.ids.find(name);
    if (found == all.ids.end()) {
        // Ids count up from 0: the new one is the length of `names` before the name joins it,
        // which makes it the index that NameOf reads.
        found = all.ids.emplace(std::string(name), static_cast<int>(all.names.size())).first;
        all.names.push_back(&found->first);
    }
    return found->second;
}

// The reference stays good after the lock is released, since names are never removed.
const std::string& MaterialProperties::NameOf(int id) {
    Names& all = TheNames();
    const std::scoped_lock lock(all.mutex);
    if (id < 0 || id >= std::ssize(all.names))
        throw Base::RangeError("No material property has the id {}.", id);
    return *all.names[id];
}

MaterialProperties MaterialProperties::Parse(std::string_view text) {
    MaterialProperties properties;
    for (const std::string& entry : Base::Split(Base::Trim(text), ';', Base::EmptyPieces::Drop)) {
        const std::vector<std::string> sides = Base::Split(Base::Trim(entry), ':');
        // A second colon in an entry is an error, as is a name without its underscore.
        if (sides.size() != 2 || !sides[0].starts_with('_'))
            throw Base::FormatError("\"{}\" is not of the form \"_Name: value\".", entry);
        properties.Set(Base::Trim(sides[0]), ParseValue(Base::Trim(sides[1])));
    }
    return properties;
}

// Writes the four floats only, so the exact int of a SetInt is not in the text.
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
        *found = {found->name, value};
}

void MaterialProperties::SetInt(std::string_view name, int value) {
    // Set comes first: it makes sure that the entry exists, so the search below finds it, and it
    // would wipe the integer if it came after.
    Set(name, Vec4(static_cast<float>(value)));
    std::ranges::find(entries, name, &Entry::name)->integer = value;
}

std::optional<int> MaterialProperties::FindInt(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end())
        return std::nullopt;
    // 16777217 comes back exactly from here, though its float in `value` is 16777216.
    if (found->integer)
        return *found->integer;
    return TruncateToInt(found->value.x);
}

std::optional<Vec4> MaterialProperties::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace Engine
