#include "Engine/Storage/Preferences.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <variant>

namespace Engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

enum class State { Saved, Changed, WriteFailed };

struct Store {
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    State state = State::Saved;
};

Store store;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto entry = store.values.find(key);
    const T* value = entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto entry = store.values.find(key);
    if (entry != store.values.end() && entry->second == value)
        return;
    store.values[std::string(key)] = std::move(value);
    store.state = State::Changed;
}

bool IsWhole(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, false).is_object();
}

void Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    for (const auto& [key, value] : json.items()) {
        // A number edited in beyond what the key's kind holds would wrap, or become infinite.
        const bool fits = value.is_number_unsigned()  ? value.get<uint64_t>() <= std::numeric_limits<int>::max()
                          : value.is_number_integer() ? std::in_range<int>(value.get<int64_t>())
                          : value.is_number_float() ? std::abs(value.get<double>()) <= std::numeric_limits<float>::max()
                                                    : true;
        if (!fits)
            Base::Log::Error("The preference {} is out of range: it is left out.", key);
        else if (value.is_number_integer())
            store.values[key] = value.get<int>();
        else if (value.is_number_float())
            store.values[key] = value.get<float>();
        else if (value.is_string())
            store.values[key] = value.get<std::string>();
    }
}

std::string Format() {
    auto json = nlohmann::json::object();
    for (const auto& entry : store.values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void Open(const std::filesystem::path& file) {
    Close();
    store.file = file;
    Base::Log::Guarded("Cannot load the preferences", [&] {
        const auto found = Base::Files::ReadWithGeneration(file, "[Preferences] The file", IsWhole);
        if (!found.bytes.empty())
            Parse(found.bytes);
    });
}

void Close() {
    Save();
    store = {};
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return store.values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (store.values.erase(std::string(key)) > 0)
        store.state = State::Changed;
}

void DeleteAll() {
    store.values.clear();
    store.state = State::Changed;
}

bool Save() {
    if (store.state == State::Saved || store.file.empty())
        return true;
    const bool written = Base::Log::Guarded("Cannot save the preferences",
                                            [] { Base::Files::WriteWithGeneration(store.file, Format()); });
    store.state = written ? State::Saved : State::WriteFailed;
    return written;
}

void Flush() {
    if (store.state == State::Changed)
        Save();
}

}  // namespace Engine::Preferences
