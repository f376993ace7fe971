#pragma once

#include "Game/Meta/Rewards/MetaReward.h"

namespace Game {

// The icon of each kind of reward. Every query gives none where there is nothing to show.
class MetaRewardAtlasSprites : public Engine::Asset {
public:
    using Icon = Base::OptionalRef<Engine::Sprite>;

    Base::Ref<Engine::Sprite> GetRewardIcon(const MetaReward& reward) const;
    Base::Ref<Engine::Sprite> GetEggRewardProbabilitiesIcon(const EggRewardProbabilities& chest) const;
    Base::Ref<Engine::Sprite> GetPetDataEggIcon(Base::Ref<PetData> pet) const;
    // The id is clamped.
    Base::Ref<Engine::Sprite> GetPetDataEggIconWithID(int petID) const;

    Icon diamondIcon;
    Icon key01Icon;
    Icon key02Icon;
    Icon key03Icon;
    Icon tleCurrencyIcon;
    Icon eggRandomCommon;
    Icon eggRandomRare;
    Icon eggRandomEpic;
    Icon eggRandomLegendary;
    Icon eggRandomAll;
    std::vector<Base::Ref<Engine::Sprite>> eggIcons;  // by pet id

    DESCRIBE(MetaRewardAtlasSprites, Engine::Asset, diamondIcon, key01Icon, key02Icon, key03Icon, tleCurrencyIcon,
             eggRandomCommon, eggRandomRare, eggRandomEpic, eggRandomLegendary, eggRandomAll, eggIcons)
};

}  // namespace Game
