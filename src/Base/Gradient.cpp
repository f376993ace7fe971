#include "Base/Gradient.h"

#include "Base/Format.h"
#include "Base/Maths.h"
#include "Base/Parse.h"
#include "Base/Text.h"

#include <algorithm>

namespace Base {

Gradient::Gradient(std::vector<Key> keys) : keys(std::move(keys)) {
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Gradient Gradient::Parse(std::string_view text) {
    const std::vector<std::string> words = SplitWords(text);
    std::vector<Key> keys;
    for (const std::string_view word : words) {
        const size_t colon = word.find(':');
        const float evenTime = InverseLerp(0, static_cast<float>(words.size() - 1), static_cast<float>(keys.size()));
        if (colon == word.npos)
            keys.push_back({evenTime, Color::Parse(word)});
        else
            keys.push_back({ParseFloat(word.substr(0, colon)), Color::Parse(word.substr(colon + 1))});
    }
    return Gradient(std::move(keys));
}

std::string Gradient::ToString() const {
    return Join(keys, " ", [](const Key& key) { return Format("{0}:{1}", key.time, key.color); });
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return kWhite;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().color;
    if (next == keys.end())
        return keys.back().color;
    const Key& last = *(next - 1);
    return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace Base
