/*
 * Turns version texts into single numbers, so that comparing versions is comparing integers. The
 * comparisons go through GetIntValue, where one unreadable part makes the whole text 0.
 * GetVersionScore stands apart: it reads part by part and keeps what it can.
 */
#include "Game/Data/GameVersionExtension.h"

#include "Base/Maths.h"
#include "Base/Parse.h"
#include "Base/Text.h"
#include "Base/Version.h"

namespace Game::GameVersionExtension {

int GetIntValue(std::string_view version) {
    constexpr int kWeights[] = {10000, 100, 1};
    const auto parts = Base::Split(version, '.');
    if (parts.size() > std::size(kWeights))
        return 0;

    int value = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto part = Base::TryParseInt(parts[i]);
        if (!part)
            return 0;
        // "1.7.2" gives 10000 + 700 + 2 = 10702. The later parts have to stay below 100 to rank
        // rightly, since "1.100.0" equals "2.0.0".
        value = Base::WrappingAdd(value, Base::WrappingMultiply(*part, kWeights[i]));
    }
    return value;
}

bool IsHigherThan(std::string_view firstVersion, std::string_view secondVersion) {
    return GetIntValue(firstVersion) > GetIntValue(secondVersion);
}

bool IsLowerThan(std::string_view firstVersion, std::string_view secondVersion) {
    return GetIntValue(firstVersion) < GetIntValue(secondVersion);
}

bool IsMinVersionValid(std::string_view requiredMinVersion) {
    return !IsLowerThan(Base::Version(), requiredMinVersion);
}

int64_t GetVersionScore(std::string_view version) {
    constexpr int64_t kWeights[] = {1'000'000'000, 1'000'000, 1'000};
    const auto parts = Base::Split(version, '.');
    int64_t score = 0;
    for (size_t i = 0; i < std::min(parts.size(), std::size(kWeights)); ++i)
        score += int64_t{Base::TryParseInt(parts[i]).value_or(0)} * kWeights[i];
    return score;
}

}  // namespace Game::GameVersionExtension
