#pragma once

#include "Base/Errors.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Base {

// A dictionary that lists its entries in the order in which they were added. Adding or removing moves the values, as
// in a vector.
template <class Key, class Value>
class OrderedDictionary {
public:
    using Entry = std::pair<Key, Value>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> list) {
        for (const auto& [key, value] : list)
            Add(key, value);
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    // A key must not be changed through these.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool Contains(KeyView key) const { return positions.contains(key); }

    // Null when the key is missing.
    const Value* Find(KeyView key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }
    Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // Throws RangeError when the key is missing.
    const Value& At(KeyView key) const {
        if (const Value* value = Find(key))
            return *value;
        throw RangeError("The key" + Quoted(key) + " is not in the dictionary.");
    }
    Value& At(KeyView key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    // Adds the key when it is missing.
    Value& operator[](KeyView key) {
        Value* value = Find(key);
        return value ? *value : Add(key, Value());
    }

    // Throws ArgumentError when the key is there already.
    Value& Add(KeyView key, Value value) {
        if (!positions.emplace(key, entries.size()).second)
            throw ArgumentError("The key" + Quoted(key) + " is in the dictionary already.");
        return entries.emplace_back(key, std::move(value)).second;
    }

    bool Remove(KeyView key) {
        const auto found = positions.find(key);
        if (found == positions.end())
            return false;
        const size_t removed = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + removed);
        for (auto& [other, position] : positions)
            position -= position > removed ? 1 : 0;
        return true;
    }

    void Clear() { *this = {}; }

    bool operator==(const OrderedDictionary& other) const { return entries == other.entries; }

private:
    static std::string Quoted(KeyView key) {
        if constexpr (std::is_same_v<Key, std::string> || std::is_integral_v<Key>)
            return fmt::format(" '{}'", key);
        return {};
    }

    std::vector<Entry> entries;
    std::map<Key, size_t, std::less<>> positions;
};

}  // namespace Base
