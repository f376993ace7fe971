#pragma once

#include "Base/Reflection/Describe.h"

#include <compare>

namespace Game {

// A point in a player's career, ordered by time travels and then by tier.
struct PrestigeTierCount {
    int m_PrestigeCount = 0;
    int m_TierCount = 0;

    static PrestigeTierCount FromJson(std::string_view text);
    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }

    auto operator<=>(const PrestigeTierCount&) const = default;
    int CompareTo(const PrestigeTierCount& other) const { return (*this > other) - (*this < other); }

    DESCRIBE_RECORD(PrestigeTierCount, m_PrestigeCount, m_TierCount)
};

}  // namespace Game
