#pragma once

#include "Base/OrderedDictionary.h"

#include <vector>

// Small questions about collections, and merging them.
namespace QZR {

template <class Array>
bool InRange(const Array& array, int index) {
    return index >= 0 && index < std::ssize(array);
}

template <std::ranges::range Array>
std::vector<std::ranges::range_value_t<Array>> ToList(const Array& array) {
    return {std::begin(array), std::end(array)};
}

// Every key, in the order of its first appearance, with the value that it had there.
template <class Key, class Value>
Base::OrderedDictionary<Key, Value> Merge(const std::vector<Base::OrderedDictionary<Key, Value>>& dictionaries) {
    Base::OrderedDictionary<Key, Value> merged;
    for (const auto& dictionary : dictionaries) {
        for (const auto& [key, value] : dictionary) {
            if (!merged.Contains(key))
                merged.Add(key, value);
        }
    }
    return merged;
}

}  // namespace QZR
