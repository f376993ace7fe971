/*
 * Loads a JSON object of texts into one map in memory and answers look-ups from it. Open fills the
 * map and Close empties it, while Get hands out copies that stay good after either. The map has no
 * lock, so it must not change while other threads read it.
 */
#include "Engine/Storage/Settings.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Engine::Settings {
namespace {

std::map<std::string, std::string, std::less<>> values;

}  // namespace

void Open(const std::filesystem::path& file) {
    // Cleared before the look for the file, so a path that does not exist leaves no settings of an
    // earlier one.
    Close();
    if (!Base::Files::Exists(file))
        return;
    Base::Log::Guarded("Cannot load the settings", [&] {
        // The parser's own message would quote the text round the fault.
        const auto parsed = Base::ParseJsonQuietly(Base::Files::Read(file));
        const auto& json = parsed.value;
        if (!json.is_object())
            throw Base::FormatError("{} is not a JSON object{}.", file.string(),
                                    parsed.IsRefused() ? ": " + parsed.refusal : "");
        for (const auto& [name, value] : json.items()) {
            // A null reads as unset, like a missing name, and is not logged.
            if (value.is_string())
                values[name] = value.get<std::string>();
            else if (!value.is_null())
                // Without the value, which may be a secret mistyped.
                Base::Log::Error("The setting {} is not a text: its default is used.", name);
        }
    });
}

void Close() {
    values.clear();
}

std::string Get(std::string_view name, std::string_view fallback) {
    const auto entry = values.find(name);
    return entry == values.end() ? std::string(fallback) : entry->second;
}

}  // namespace Engine::Settings
