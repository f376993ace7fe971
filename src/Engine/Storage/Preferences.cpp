/*
 * Holds one file's preferences in memory as typed values, and writes them back as JSON. Open fills
 * the store from the file and also keeps the values of its generation, a second copy written along
 * with it. The setters only change memory and mark the store as changed; Save, Flush or Close
 * write it out. When a caller finds the file's values wrong, TakeGeneration goes back to that copy
 * for what the run has not changed since.
 */
#include "Engine/Storage/Preferences.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>

namespace Engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Changed is not yet written; WriteFailed is a change whose last write failed, which Save tries
// again.
enum class State { Saved, Changed, WriteFailed };

struct Store {
    // Empty while nothing is open: values can still be set and read, but Save writes nothing.
    std::filesystem::path file;
    Values values;
    State state = State::Saved;
    bool isOutOfRoom = false;  // the last write found the disk full
    // The file's values and its generation's, as they were opened, for TakeGeneration: by the time a caller finds the
    // file wrong, a save may have written its values over the generation on the disk.
    Values opened;
    // None when it could not be read, once TakeGeneration has used it, or after DeleteAll.
    std::optional<Values> generation;
};

Store store;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto entry = store.values.find(key);
    // Kinds are not converted: a key that holds the int 3 gives a float reader its fallback.
    const T* value = entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto entry = store.values.find(key);
    // The kind counts too: int 1 and float 1 differ, and the key takes the new kind.
    if (entry != store.values.end() && entry->second == value)
        return;
    store.values[std::string(key)] = std::move(value);
    store.state = State::Changed;
}

bool IsWhole(const std::string& text) {
    return Base::ParseJsonQuietly(text).value.is_object();
}

// Quiet for a generation: it was written with the file's values, and the file's own reading tells what is left out.
Values Parse(const std::string& text, bool isQuiet = false) {
    Values values;
    const auto json = Base::ParseJsonQuietly(text).value;
    for (const auto& [key, value] : json.items()) {
        // A number edited in beyond what the key's kind holds would wrap, or become infinite.
        const bool fits = value.is_number_unsigned()  ? value.get<uint64_t>() <= std::numeric_limits<int>::max()
                          : value.is_number_integer() ? std::in_range<int>(value.get<int64_t>())
                          : value.is_number_float() ? std::abs(value.get<double>()) <= std::numeric_limits<float>::max()
                                                    : true;
        // With a 32-bit int, 3000000000 is above the largest value, 2147483647, and is left out.
        if (!fits) {
            if (!isQuiet)
                Base::Log::Error("The preference {} is out of range: it is left out.", key);
        } else if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        }
    }
    // Booleans, nulls, arrays and objects were passed over without a word, and are gone from the
    // file after the next save, which writes only the store.
    return values;
}

// Whatever keeps the generation from being read only leaves the file without a second opinion.
std::optional<Values> ReadGeneration(const std::filesystem::path& file) {
    const std::filesystem::path generation = Base::Files::GenerationOf(file);
    std::error_code error;
    if (Base::Files::IsFolder(generation) ||
        std::filesystem::file_size(generation, error) > Base::Files::kLargestKeptFile || error)
        return std::nullopt;
    try {
        const std::string bytes = Base::Files::Read(generation);
        if (IsWhole(bytes))
            return Parse(bytes, true);
    } catch (const Base::FileError&) {
    }
    return std::nullopt;
}

std::string Format() {
    auto json = nlohmann::json::object();
    for (const auto& entry : store.values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw, and one such
    // string would stop the save.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void Open(const std::filesystem::path& file) {
    Close();
    store.file = file;
    Base::Log::Guarded("Cannot load the preferences", [&] {
        const auto found = Base::Files::ReadWithGeneration(file, "[Preferences] The file", IsWhole);
        if (!found.bytes.empty())
            store.values = Parse(found.bytes);
        // Taken before a setter can run, so that TakeGeneration can tell the run's changes from
        // the file's own values.
        store.opened = store.values;
        store.generation = ReadGeneration(file);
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

std::optional<std::string> GetGenerationString(std::string_view key) {
    if (!store.generation)
        return std::nullopt;
    const auto entry = store.generation->find(key);
    const std::string* value = entry == store.generation->end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

bool TakeGeneration(std::string_view why) {
    if (!store.generation)
        return false;
    // Taken out of the store, so that a second call returns false.
    const Values generation = *std::exchange(store.generation, std::nullopt);
    std::set<std::string, std::less<>> keys;
    for (const Values* values : {&std::as_const(store.opened), &generation, &std::as_const(store.values)}) {
        for (const auto& entry : *values)
            keys.insert(entry.first);
    }
    for (const std::string& key : keys) {
        // With 5 opened and 7 in the generation, an untouched 5 becomes 7, while a 3 set since
        // stays 3. An untouched key that the generation lacks is erased; one deleted since stays
        // deleted.
        const auto opened = store.opened.find(key);
        const auto current = store.values.find(key);
        const bool isOpened = opened != store.opened.end();
        // What the run has set since stands.
        if (isOpened != (current != store.values.end()) || (isOpened && opened->second != current->second))
            continue;
        if (const auto kept = generation.find(key); kept != generation.end())
            store.values[key] = kept->second;
        else
            store.values.erase(key);
    }
    store.opened = store.values;
    // Keeping the file aside must come before Save, which writes over it. This word stands in the
    // log if no copy could be kept.
    std::string aside = "nowhere";
    Base::Log::Guarded("[Preferences] Cannot keep the damaged file",
                       [&] { aside = Base::Files::KeepAside(store.file).string(); });
    Base::Log::Error("[Preferences] The file is damaged ({}). It is kept as {}, and its last good copy is loaded.", why,
                     aside);
    // The values were changed above without Set, and Save does nothing while the state is Saved.
    store.state = State::Changed;
    Save();
    return true;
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
    // Otherwise TakeGeneration could bring back keys that only the generation holds.
    store.generation.reset();
    store.state = State::Changed;
}

bool Save() {
    if (store.state == State::Saved || store.file.empty())
        return true;
    try {
        Base::Files::WriteWithGeneration(store.file, Format());
        store.state = State::Saved;
        // Only a write that works clears this, so a disk that stays full is warned of once.
        store.isOutOfRoom = false;
        return true;
    } catch (const Base::Files::DiskFullError& error) {
        // A full disk lasts, and every change would say it again.
        if (!std::exchange(store.isOutOfRoom, true))
            Base::Log::Warning("Cannot save the preferences: {}", error.what());
    } catch (const std::exception& error) {
        Base::Log::Error("Cannot save the preferences: {}", error.what());
    }
    store.state = State::WriteFailed;
    return false;
}

void Flush() {
    // Leaves WriteFailed alone, so that repeated calls do not try and log the same failing write
    // until a value changes.
    if (store.state == State::Changed)
        Save();
}

}  // namespace Engine::Preferences
