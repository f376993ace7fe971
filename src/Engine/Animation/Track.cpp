/*
 * Turns the text of a track into keys and reads values between them. ParseKeys has ReadKey take
 * each comma-separated piece apart, as text and, where possible, as numbers. NumbersAt and KeyAt
 * need at least one key and rely on the strictly rising times that ParseKeys enforces.
 */
#include "Engine/Animation/Track.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "Base/Parse.h"
#include "Base/Reflection/Enum.h"
#include "Base/Text.h"

namespace Engine {
namespace {

// When neither form fits, numberCount stays 0, but numbers may hold what was read before the word
// that failed.
void ReadNumbers(Track::Key& key, std::span<const std::string> words) {
    if (words.empty() || words.size() > 4)
        return;
    for (int i = 0; i < std::ssize(words); ++i) {
        const auto number = Base::TryParseFloat(words[i]);
        if (!number) {
            if (const auto color = Color::TryParse(key.text)) {
                key.numbers = {color->r, color->g, color->b, color->a};
                key.numberCount = 4;
            }
            return;
        }
        key.numbers[i] = *number;
    }
    key.numberCount = static_cast<int>(words.size());
    if (key.numberCount == 1)
        key.numbers = Vec4(key.numbers.x);
}

Track::Key ReadKey(std::string_view text, Ease usualEase) {
    Track::Key key{.ease = usualEase};
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
        key.time = Base::ParseFloat(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    std::vector<std::string> words = Base::SplitWords(text);
    // A lone word is the value itself, not an ease. "0.2: 1 OutBack" ends up with time 0.2, text
    // "1", numbers all 1 and ease OutBack.
    if (words.size() > 1 && !Base::TryParseFloat(words.back())) {
        if (const auto ease = Base::TryParseEnum<Ease>(words.back())) {
            key.ease = *ease;
            words.pop_back();
        }
    }
    key.text = Base::Join(words, " ");
    ReadNumbers(key, words);
    return key;
}

}  // namespace

std::vector<Track::Key> Track::ParseKeys(std::string_view text, Ease usualEase) {
    std::vector<Key> keys;
    for (const std::string& piece : Base::Split(text, ',')) {
        Key key = ReadKey(piece, usualEase);
        if (!std::isfinite(key.time) || key.time < 0 || (!keys.empty() && key.time <= keys.back().time))
            throw Base::FormatError("The key '{}' is out of order.", Base::Trim(piece));
        keys.push_back(std::move(key));
    }
    return keys;
}

Vec4 Track::NumbersAt(float time) const {
    const Key& from = KeyAt(time);
    if (&from == &keys.back())
        return from.numbers;
    const Key& to = *std::next(&from);
    return Base::LerpUnclamped(from.numbers, to.numbers,
                               Evaluate(to.ease, Base::InverseLerp(from.time, to.time, time)));
}

const Track::Key& Track::KeyAt(float time) const {
    // Starting at the second key keeps the step back inside the list, so a time before the first
    // key yields that key.
    return *std::prev(std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time));
}

}  // namespace Engine
