#include "Game/Data/Design/PrestigeTierCount.h"

#include "Base/Reflection/Json.h"

#include <fmt/format.h>

namespace Game {

PrestigeTierCount PrestigeTierCount::FromJson(std::string_view text) {
    return Base::FromJson<PrestigeTierCount>(text);
}

// Saves hold this text, blanks and all.
std::string PrestigeTierCount::ToJson() const {
    return fmt::format(R"({{ "m_PrestigeCount": {}, "m_TierCount": {} }})", m_PrestigeCount, m_TierCount);
}

}  // namespace Game
