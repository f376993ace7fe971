#pragma once

#include "Base/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Base {

// A colour that blends from key to key, usually over the times 0 to 1. Outside its keys it holds the nearest one;
// with none it is white.
//
// As text: "0:#FFC93C 0.7:#FF5A6E 1:#FF5A6E00". Colours without times are spread evenly: "white #FFFFFF00".
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    static Gradient Parse(std::string_view text);
    std::string ToString() const;

    Color Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    const std::vector<Key>& Keys() const { return keys; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> keys;
};

}  // namespace Base
