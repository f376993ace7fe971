/*
 * Finds the first milestone that holds a given feature, and tells whether a milestone of this list
 * is claimed. The lookups return pointers into the vector, and GetRewardIndex knows a milestone by
 * its address, so such a pointer holds only while the vector is neither resized nor reordered.
 */
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"

#include "Game/Data/Player/PlayerData.h"

namespace Game {
namespace {

using Metagoal = MetagoalRewardData;

// Feature is deduced from both the member function and the value, so the two must have exactly the
// same type.
template <class Feature>
const Metagoal* FirstWith(std::span<const Metagoal> metagoals, bool (Metagoal::*has)(Feature) const, Feature feature) {
    const auto found = std::ranges::find_if(metagoals, [&](const Metagoal& each) { return (each.*has)(feature); });
    return found == metagoals.end() ? nullptr : &*found;
}

}  // namespace

REGISTER(MetagoalRewardDataContainer)

const Metagoal* MetagoalRewardDataContainer::GetDailyShopUnlockMetagoalRewardData(int slot) const {
    return FirstWith(metagoalRewardDatas, &Metagoal::HasDailyShop, slot);
}

const Metagoal* MetagoalRewardDataContainer::GetRuneStatMetagoalRewardData(RuneStatsEnum::RUNE rune) const {
    return FirstWith(metagoalRewardDatas, &Metagoal::HasRuneFeature, rune);
}

const Metagoal* MetagoalRewardDataContainer::GetPowerUpMetagoalRewardData(PowerUpID powerUp) const {
    return FirstWith(metagoalRewardDatas, &Metagoal::HasPowerUpFeature, powerUp);
}

const Metagoal* MetagoalRewardDataContainer::GetBiomeMetagoalRewardData(int biomeID) const {
    return FirstWith(metagoalRewardDatas, &Metagoal::HasBiomeFeature, biomeID);
}

const Metagoal* MetagoalRewardDataContainer::GetPetRewardData(int petID) const {
    return FirstWith(metagoalRewardDatas, &Metagoal::HasPetRewardData, petID);
}

// Null equals no element's address, so a lookup that found nothing ends up as -1 here.
int MetagoalRewardDataContainer::GetRewardIndex(const Metagoal* metagoal) const {
    for (int index = 0; index < std::ssize(metagoalRewardDatas); ++index) {
        if (&metagoalRewardDatas[index] == metagoal)
            return index;
    }
    return -1;
}

// The index is tested first: it stops a null pointer before it is dereferenced, so a feature that
// no milestone holds counts as locked.
bool MetagoalRewardDataContainer::RewardUnlocked(const Metagoal* metagoal) const {
    return GetRewardIndex(metagoal) >= 0 && PlayerData::Instance()->IsMetagoalRewardClaimed(*metagoal);
}

void MetagoalRewardDataContainer::RestoreReplacedRewards() {
    for (Metagoal& metagoal : metagoalRewardDatas)
        metagoal.RestoreReplacedRewards();
}

}  // namespace Game
