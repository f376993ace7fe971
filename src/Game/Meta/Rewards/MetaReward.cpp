/*
 * Builds rewards, some of them from raw data, and answers what others ask about them: the pet, the
 * texts, the icon and a JSON form. A pet can be held directly or only by its id in `index`;
 * GetPetData hides the difference, so the other methods go through it and do not read `petData`.
 * Nothing here changes an existing reward, and Resolved works on a copy.
 */
#include "Game/Meta/Rewards/MetaReward.h"

#include "Base/Reflection/Json.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/Rewards/RawMetaReward.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/UIParameters.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using enum MetaRewardType;

// It holds the same number of eggs at every tier.
EggRewardProbabilities ChestOf(const RawMetaReward& raw) {
    constexpr int kTierStep = 100;
    constexpr float kGrowth = 0;
    // The rarity is cast by number, so both Rarity enums must keep the same order.
    return EggRewardProbabilities::CreateEggRewardProbabilitiesInstance(
        static_cast<EggRewardProbabilities::Rarity>(raw.rarity), raw.amount, kTierStep, kGrowth, raw.commonWeight,
        raw.commonSplit, raw.rareWeight, raw.rareGuaranted, raw.epicWeight, raw.epicGuaranted, raw.legendaryWeight,
        raw.legendaryGuaranted);
}

std::string EggsText(PetRarity rarity, int amount) {
    const UIParameters& style = *UIParameters::Instance();
    // This cast also goes by number: a rarity added to or moved in one enum must be matched in the
    // other.
    const auto eggRarity = static_cast<EggRewardProbabilities::Rarity>(rarity);
    return style.PetRarityColor(rarity, style.GetEggsDistributionText(eggRarity, amount));
}

}  // namespace

MetaReward::MetaReward(MetaRewardType type, Base::Ref<PetData> pet, int amount)
    : MetaReward(type, pet, amount, std::nullopt, 0) {}

MetaReward::MetaReward(MetaRewardType type, Base::Ref<PetData> pet, int amount,
                       std::optional<EggRewardProbabilities> chest, int index, RuneStatsEnum::RUNE rune,
                       PowerUpID powerUp)
    : rewardType(type),
      petData(pet),
      rewardAmount(amount),
      eggsProbabilities(chest),
      index(index),
      runeStat(rune),
      powerUp(powerUp) {}

// The type is cast by number, although the names differ: BronzeKey is 3 and becomes Keys01,
// SilverKey is 4 and becomes Keys02, GoldKey is 5 and becomes Keys03.
MetaReward::MetaReward(const RawMetaReward& raw) : MetaReward(static_cast<MetaRewardType>(raw.type), raw.amount) {
    // `petId` is taken over only where `index` means a pet. For other kinds `index` stays 0.
    if (IsForOnePet())
        index = raw.petId;
    if (Is(RandomEggs))
        eggsProbabilities = ChestOf(raw);
}

MetaReward MetaReward::Resolved() const {
    MetaReward copy = *this;
    copy.petData = GetPetData();
    return copy;
}

Base::Ref<PetData> MetaReward::GetPetData() const {
    if (petData)
        return petData;
    // `index` is 0 by default, so even a diamond reward that names no pet is looked up here as pet
    // 0.
    return PetsList::Instance()->FindPetData(index);
}

bool MetaReward::UnlocksPet(int petID) const {
    // Compares the id of the pet found and not `index`, which stays 0 in a reward made from a
    // direct reference with the short constructor.
    return Is(UnlockPet) && GetPetData() && GetPetData()->ID() == petID;
}

// `shortInfo` makes a difference only for random eggs. A reward that lacks its pet, chest or
// generator gives an empty text.
std::string MetaReward::GetInfoText(bool shortInfo) const {
    if (Is(Eggs) && GetPetData())
        return EggsText(GetPetData()->GetRarity(), rewardAmount);
    if (Is(RandomEggs) && eggsProbabilities)
        return shortInfo ? eggsProbabilities->GetShortInfoText() : eggsProbabilities->GetInfoText();
    if (Is(UnlockRandomPet) && petUnlockGenerator)
        return petUnlockGenerator->GetInfoText();
    return {};
}

std::string MetaReward::GetAmountText() const {
    // For random eggs the chest knows the number, and `rewardAmount` is not shown.
    if (!Is(RandomEggs))
        return std::to_string(rewardAmount);
    return eggsProbabilities ? std::to_string(eggsProbabilities->GetCurrentEggsAmount()) : "- - -";
}

Base::Ref<Engine::Sprite> MetaReward::GetRewardIcon() const {
    const UIParameters& style = *UIParameters::Instance();
    switch (rewardType) {
    case HardCurrency: return style.diamondIcon;
    case Keys01: return style.key01Icon;
    case Keys02: return style.key02Icon;
    case Keys03: return style.key03Icon;
    case RandomEggs: return eggsProbabilities ? eggsProbabilities->GetEggIcon() : nullptr;
    default: return nullptr;
    }
}

std::string MetaReward::GetJsonText() const {
    using Json = nlohmann::ordered_json;
    const auto pet = GetPetData();
    // The chest is turned into text and parsed again so that it nests as JSON and not as one
    // quoted string. The ordered type keeps the keys in the order written here, and a missing pet
    // becomes null.
    const Json json{
        {"rewardType", static_cast<int>(rewardType)},
        {"petData", pet ? Json(pet->AssetName()) : Json()},
        {"rewardAmount", rewardAmount},
        {"eggsProbabilities", Json::parse(Base::ToJson(eggsProbabilities))},
    };
    return json.dump();
}

}  // namespace Game
