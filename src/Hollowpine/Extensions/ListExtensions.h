#pragma once

#include "Base/Errors.h"
#include "Base/Object.h"
#include "Base/Random.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

// Picking from lists and reshaping them.
namespace Hollowpine {

namespace Detail {

// Only what can be nothing (a reference, a pointer, an optional) is ever an empty element.
template <class T>
bool IsEmptyElement(const T& element) {
    if constexpr (std::is_pointer_v<T> || std::is_base_of_v<Base::AnyRef, T> || requires { element.has_value(); })
        return !element;
    return false;
}

template <class T>
bool RepeatsEarlier(const std::vector<T>& list, size_t index) {
    const auto here = list.begin() + index;
    return !IsEmptyElement<T>(*here) && std::find(list.begin(), here, *here) != here;
}

}  // namespace Detail

// An empty list gives a default value, and costs no draw.
template <std::ranges::forward_range List>
std::ranges::range_value_t<List> GetRandomElement(const List& list) {
    const int count = static_cast<int>(std::ranges::distance(list));
    if (count < 1)
        return {};
    return *std::ranges::next(std::ranges::begin(list), Base::Random::Range(0, count));
}

// Each place is swapped with any place of the whole list, so the orders are not all equally likely.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int index = 0; index < count; ++index)
        std::iter_swap(std::begin(list) + index, std::begin(list) + Base::Random::Range(0, count));
}

// Throws RangeError for an index outside the list.
template <std::ranges::random_access_range List>
auto& ElementAt(List& list, int index) {
    if (index < 0 || index >= std::ssize(list))
        throw Base::RangeError("Index {} is outside a list of {}.", index, std::size(list));
    return std::begin(list)[index];
}

template <class T>
T GetLastElement(const std::vector<T>& list) {
    if (list.empty())
        throw Base::RangeError("An empty list has no last element.");
    return list.back();
}

// Empties each element that equals an earlier one.
template <class T>
std::vector<T>& EmptyDuplicates(std::vector<T>& list) {
    for (size_t index = 0; index < list.size(); ++index) {
        if (Detail::RepeatsEarlier(list, index))
            list[index] = T();
    }
    return list;
}

// Empty elements all stay.
template <class T>
std::vector<T>& RemoveDuplicates(std::vector<T>& list) {
    for (size_t index = list.size(); index-- > 0;) {
        if (Detail::RepeatsEarlier(list, index))
            list.erase(list.begin() + index);
    }
    return list;
}

template <class T>
[[nodiscard]] std::vector<T> AddItemToArray(std::vector<T> original, std::type_identity_t<T> itemToAdd) {
    original.push_back(std::move(itemToAdd));
    return original;
}

template <class T>
[[nodiscard]] std::vector<T> RemoveItemAtIndex(std::vector<T> original, int index) {
    if (index < 0 || index >= std::ssize(original))
        throw Base::RangeError("Index {} is outside a list of {}.", index, original.size());
    original.erase(original.begin() + index);
    return original;
}

}  // namespace Hollowpine
