/*
 * Turns the tip records of the asset into display text. A pick, random or default, goes through
 * the tip's own tag: a tag with a number has its placeholder replaced by a current value of the
 * design data, and a tip without one is shown as localized. The check holds the asset to a valid
 * default index and to known text keys.
 */
#include "Game/Core/Boot/Tips.h"

#include "Base/Errors.h"
#include "Base/Random.h"
#include "Base/Text.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Pets/Eggs/EggsDistributionData.h"
#include "QZR/Localization/Localization.h"

namespace Game {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kAstralPlaneStep = 50;

// Empty for None, so a plain tip stays distinct from one that quotes 0. The two durations lose
// their remainder: 5400 seconds count as 1 hour.
std::optional<int> NumberFor(Tips::TagValue tag) {
    using enum Tips::TagValue;
    switch (tag) {
    case RareEggsTier: return DesignData().GetEggsDistributionData()->eggRareMinTier;
    case EpicEggsTier: return DesignData().GetEggsDistributionData()->eggEpicMinTier;
    case LegendaryEggsTier: return DesignData().GetEggsDistributionData()->eggLegendaryMinTier;
    case TempBoostLimit: return DesignData().GetGameParametersData()->tempBoostMaxDuration / kSecondsPerHour;
    case AstralPlaneStep: return kAstralPlaneStep;
    case MaxOfflineTime: return DesignData().GetGameParametersData()->maxOfflineTime / kSecondsPerHour;
    default: return std::nullopt;
    }
}

}  // namespace

REGISTER(Tips)

std::string Tips::Tip::GetTextLocalized() const {
    const std::optional<int> number = NumberFor(tagValue);
    return number ? GetTaggedTextLocalized(*number) : QZR::Localization::Localize(textKeyID);
}

std::string Tips::Tip::GetTaggedTextLocalized(int value) const {
    return Base::Replace(QZR::Localization::Localize(textKeyID), replaceTag, std::to_string(value));
}

// Filters a copy, so the asset keeps its disabled tips. The draw needs at least one candidate,
// hence the early return.
std::string Tips::GetRandomTip() const {
    std::vector<Tip> candidates = tips;
    std::erase_if(candidates, [](const Tip& tip) { return !tip.enabled; });
    if (candidates.empty())
        return {};
    return candidates[Base::Random::Range(0, static_cast<int>(candidates.size()))].GetTextLocalized();
}

// Disabled tips are checked too, as the default may be one of them.
void Tips::Check() const {
    if (defaultTip < 0 || defaultTip >= std::ssize(tips))
        throw Base::RangeError("There is no tip {}.", defaultTip);
    for (const Tip& tip : tips)
        QZR::Localization::RequireKnownKey(tip.textKeyID);
}

}  // namespace Game
