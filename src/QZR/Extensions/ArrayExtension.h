#pragma once

#include "Base/Errors.h"

#include <algorithm>
#include <vector>

// Arrays resized into new ones.
namespace QZR::ArrayExtension {

// The first elements that fit, then default ones. Throws RangeError for a negative size.
template <class T>
std::vector<T> ResizeArray(const std::vector<T>& oldArray, int newSize) {
    if (newSize < 0)
        throw Base::RangeError("An array cannot have {} elements.", newSize);
    std::vector<T> resized(static_cast<size_t>(newSize));
    std::copy_n(oldArray.begin(), std::min(oldArray.size(), resized.size()), resized.begin());
    return resized;
}

// The array without that element. The one given is changed too: the later elements move down a place in it, and its
// last one stays, repeated. Throws RangeError for an index outside it.
template <class T>
std::vector<T> RemoveAt(std::vector<T>& array, int index) {
    if (index < 0 || index >= std::ssize(array))
        throw Base::RangeError("Index {} is outside an array of {}.", index, array.size());
    std::copy(array.begin() + index + 1, array.end(), array.begin() + index);
    return ResizeArray(array, static_cast<int>(array.size()) - 1);
}

}  // namespace QZR::ArrayExtension
