/*
 * Picks the sprite for a reward from the icons set on this asset. GetRewardIcon goes by the reward
 * type and hands egg rewards on: random eggs by the rarity of their chest, eggs and unlocks of one
 * pet by the pet's id.
 */
#include "Game/Meta/Rewards/MetaRewardAtlasSprites.h"

#include "Engine/Rendering/Sprite.h"

namespace Game {

REGISTER(MetaRewardAtlasSprites)

Base::Ref<Engine::Sprite> MetaRewardAtlasSprites::GetRewardIcon(const MetaReward& reward) const {
    using enum MetaRewardType;
    switch (reward.RewardType()) {
    case HardCurrency: return diamondIcon;
    case Eggs:
    case UnlockPet: return GetPetDataEggIcon(reward.GetPetData());
    case RandomEggs:
        return reward.EggsProbabilities() ? GetEggRewardProbabilitiesIcon(*reward.EggsProbabilities()) : nullptr;
    case Keys01: return key01Icon;
    case Keys02: return key02Icon;
    case Keys03: return key03Icon;
    case TLECurrency: return tleCurrencyIcon;
    // Random pets, deal slots, runes, power-ups and biomes have no icon here.
    default: return nullptr;
    }
}

Base::Ref<Engine::Sprite>
MetaRewardAtlasSprites::GetEggRewardProbabilitiesIcon(const EggRewardProbabilities& chest) const {
    using enum EggRewardProbabilities::Rarity;
    switch (chest._rarity) {
    case Common: return eggRandomCommon;
    case Rare: return eggRandomRare;
    case Epic: return eggRandomEpic;
    case Legendary: return eggRandomLegendary;
    case All: return eggRandomAll;
    }
    return nullptr;
}

Base::Ref<Engine::Sprite> MetaRewardAtlasSprites::GetPetDataEggIcon(Base::Ref<PetData> pet) const {
    return pet ? GetPetDataEggIconWithID(pet->ID()) : nullptr;
}

Base::Ref<Engine::Sprite> MetaRewardAtlasSprites::GetPetDataEggIconWithID(int petID) const {
    // Must come before the clamp: without icons the upper bound would be -1, below the lower bound
    // of 0, which std::clamp does not allow.
    if (eggIcons.empty())
        return nullptr;
    // With 5 icons, id 7 gives the last one and id -1 the first.
    return eggIcons[std::clamp(petID, 0, static_cast<int>(eggIcons.size()) - 1)];
}

}  // namespace Game
