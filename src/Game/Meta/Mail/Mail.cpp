/*
 * Answers a mail's version check, its days left and its gifts as JSON.
 */
#include "Game/Meta/Mail/Mail.h"

#include "Base/Reflection/Json.h"
#include "Engine/Time.h"
#include "Game/Data/GameVersionExtension.h"

namespace Game {

bool Mail::CanClaimGiftsVersion() const {
    return GameVersionExtension::IsMinVersionValid(giftClaimRequiredVersion);
}

int Mail::GetRemainingDays() const {
    // A part of a day counts as one: 2 days and 5 hours left give 3.
    return (expirationDate - Engine::Time::Now()).Days() + 1;
}

std::string Mail::GetGiftsJson() const {
    std::vector<std::string> texts;
    std::ranges::transform(gifts, std::back_inserter(texts), &MetaReward::GetJsonText);
    return Base::ToJson(texts);
}

}  // namespace Game
