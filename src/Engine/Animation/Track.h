#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Forward.h"

#include <string>
#include <vector>

namespace Engine {

// The keys of one property in one state: "0: 0.8, 0.2: 1 OutBack", or a lone value that holds throughout.
struct Track {
    static constexpr int kWhole = -1;

    // What a value means is known only once the property is, so it is kept both ways.
    struct Key {
        float time = 0;
        std::string text;
        Vec4 numbers{0};           // a single one fills them all
        int numberCount = 0;       // 0 when the text is neither numbers nor a colour
        Ease ease = Ease::Linear;  // of the way to this key
    };

    static std::vector<Key> ParseKeys(std::string_view text, Ease usualEase);

    Vec4 NumbersAt(float time) const;
    // The last key that has been reached, or else the first.
    const Key& KeyAt(float time) const;

    size_t channel = 0;
    int axis = kWhole;  // of a vector or a colour
    std::vector<Key> keys;
    std::string origin;
};

}  // namespace Engine
