// The limits that the rest of the game puts on the shipped pets and runes.
#include "Engine/Assets/Assets.h"
#include "Game/Pets/Eggs/EggsDistributionData.h"
#include "Game/Pets/PetStatEffectContainer.h"
#include "Game/PowerUps/Runes/RuneStatsEnum.h"
#include "Game/PowerUps/StatEffectAtlasSprites.h"
#include "PetsTest.h"
#include "QZR/Localization/Localization.h"

#include <set>

namespace Game {
namespace {

using QZR::Localization;
using enum StatEffect::Effect;

// Every test here reads the real design data and the real runes, not made-up ones, so a failure
// points at a shipped value that breaks a limit.
struct ShippedPetsTest : Testing::EngineTest {
    ShippedPetsTest() {
        Build(R"(<OnlineServiceInterface with="BackendConnector" backendConnector="."/>)");
        DesignData().ForcedInit();
        RunesList::Instance()->Init();
    }

    // Bound before the constructor's body runs, as member initialisers are. It is a reference and
    // not a copy, so the tests read the list as it stands when they run.
    const PetsList& roster = *PetsList::Instance();
};

TEST_F(ShippedPetsTest, EveryPetCanFightGrowAndBeShown) {
    ASSERT_EQ(roster.GetAllPetDatas().size(), 45);
    std::set<std::string> names, colors;
    for (const auto& pet : roster.GetAllPetDatas()) {
        const PetGameData& design = pet->GetPetGameData();
        SCOPED_TRACE(design.dataPetName);
        // Five consecutive IDs make a family: pet 7 gives 7 / 5 = 1, so its category must have
        // family index 1.
        EXPECT_EQ(FamilyIndex(design.category), pet->ID() / 5);
        EXPECT_GE(design.maxLevel, 2);
        EXPECT_GT(design.GetAttackCycleDuration(), 0);
        EXPECT_GT(design.baseAttackSpeed, 0);
        // The smaller of the two being at least 1 means that both are.
        EXPECT_GE(std::min(design.m_NbProjectiles, design.m_NbMultiHitsPerProjectile), 1);
        // More than one hit per projectile is allowed only with the multi-hit attack system.
        EXPECT_TRUE(design.m_NbMultiHitsPerProjectile == 1 ||
                    design.m_AttackSystemTypeEnum == AttackSystemTypeEnum::MultiHitAttackSystem);
        EXPECT_LE(static_cast<int>(design.m_ProjectileTargetSystemTypeEnum), 2);
        EXPECT_GT(design.baseDamage.GetBigIntegerValueAtLevel(2), design.baseDamage.GetBigIntegerValueAtLevel(1));
        EXPECT_TRUE(design.GetStatEffectAtActiveEffectsIndex(0) && design.GetStatEffectAtPassiveEffectsIndex(0));
        for (const std::string& key : {design.petNameKeyID, design.petSubnameKeyID, design.descriptionKeyID})
            EXPECT_TRUE(Localization::IsKnownKey(key)) << key;
        for (const PetEffectData& shown : {design.m_ActiveEffectDatas.at(0), design.m_PassiveEffectDatas.at(0)}) {
            // An effect that uses whole numbers can lose a small value entirely, so a simple one
            // must already be above 0 at level 1. Effects with float values are exempt, as a
            // fraction still shows.
            const bool isWhole = !StatEffect::StatEffectUsesFloatValue(shown.m_StatEffect);
            if (isWhole && shown.m_EffectTypeEnum == PetEffectData::EffectTypeEnum::Simple)
                EXPECT_GT(shown.GetSimpleEffectValue(1), 0) << "a new pet's effect is rounded away";
        }
        EXPECT_TRUE(pet->MeshMaterial() && pet->PetArt() && pet->EggIcon() && pet->GetEggParameter().eggMaterial);
        EXPECT_NE(pet->VfxColor(), Base::kBlack);
        // Inserting into a set reports false for a value already there, so a name or a colour
        // shared by two pets fails at the second of them.
        EXPECT_TRUE(names.insert(design.PetName()).second);
        EXPECT_TRUE(colors.insert(pet->VfxColor().ToString()).second);
    }
    EXPECT_EQ(roster.GetRarity(DesignData().GetGameParametersData()->firstEggPetDataID), PetRarity::Common);
    EXPECT_TRUE(roster.GetPetGameData(39).GetPassiveEffectWithType(CompanionsSwipeBoost));
}

TEST_F(ShippedPetsTest, EveryRarityHasPetsPricesAndEggs) {
    for (const PetRarity rarity : kPetRarities) {
        const auto prices = roster.GetEggPricesToLevelUpForRarity(rarity);
        EXPECT_FALSE(roster.GetPetsWithRarity(rarity).empty());
        // The check for emptiness is needed beside Each, which an empty list would pass.
        EXPECT_THAT(prices, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Ge(1))));
        // The old price list must match the current one, element by element and in the same order.
        EXPECT_THAT(roster.GetOldEggPricesToLevelUpForRarity(rarity), testing::ElementsAreArray(prices));
        for (const bool mysticNest : {false, true})
            EXPECT_GT(DesignData().GetEggsDistributionData()->GetWeightAtTier(rarity, 1000, mysticNest), 0);
    }
}

TEST_F(ShippedPetsTest, EveryEffectHasItsTextAndIcon) {
    const auto& atlas = Engine::Assets::Load<StatEffectAtlasSprites>("StatEffectAtlasSprites");
    for (const Base::Enumerator& entry : Base::Enumerators<StatEffect::Effect>()) {
        const auto effect = static_cast<StatEffect::Effect>(entry.value);
        const auto display = PetStatEffectContainer::Instance()->GetStatEffectOfType(effect);
        // An equality and not an implication: every effect but this one needs an icon, and this
        // one must have none, so giving it an icon means changing this line too.
        EXPECT_EQ(static_cast<bool>(atlas.GetStatEffectIcon(display)), effect != SpecialBiomeExtraProbability)
            << entry.name;
    }
}

TEST_F(ShippedPetsTest, EveryRuneIsTheOneThatRewardsName) {
    ASSERT_EQ(RunesList::Instance()->RuneStats().size(), 24);
    for (const auto& rune : RunesList::Instance()->RuneStats()) {
        const RuneStatData record = rune->GenerateRuneStatData();
        SCOPED_TRACE(rune->AssetName());
        // The rune's ID, read as an enum value, must bear the asset's own name. Reordering the
        // enum or renumbering a rune breaks the pair.
        EXPECT_EQ(rune->AssetName(), Base::EnumName(static_cast<RuneStatsEnum::RUNE>(rune->ID())));
        EXPECT_TRUE(rune->Icon());
        EXPECT_TRUE(Localization::IsKnownKey(record._runeNameKeyID) &&
                    Localization::IsKnownKey(record._descriptionKeyID));
        EXPECT_EQ(rune->DisplayAsFloat(), StatEffect::StatEffectValueTextHasDecimals(record._statEffect));
    }
}

// The rules put no floor under these: at 100 percent worlds would have no health, and upgrades no price.
TEST_F(ShippedPetsTest, NoReductionAddsUpToEverything) {
    // The worst case for each effect: every pet's active and passive effects and every rune, all
    // at their highest level and added together. An effect that nothing gives reads as 0 below,
    // since the map creates missing entries at 0.
    std::map<StatEffect::Effect, float> most;
    for (const auto& pet : roster.GetAllPetDatas()) {
        const PetGameData& design = pet->GetPetGameData();
        for (const auto& effects : {design.m_ActiveEffectDatas, design.m_PassiveEffectDatas}) {
            for (const PetEffectData& effect : effects)
                most[effect.m_StatEffect] += effect.GetScaledEffectValue(design.maxLevel);
        }
    }
    for (const auto& rune : RunesList::Instance()->RuneStats())
        most[rune->GetStatEffect()->GetEffect()] += rune->GetFloatValueAtLevel(rune->MaxLevel());

    // The two are added because a boss is counted as suffering both: 50 and 45 would each pass
    // alone, but fail together at 95.
    EXPECT_LT(most[WorldHPReductionPercent] + most[BossHPReductionPercent], 90);
    EXPECT_LT(most[UpgradesDiscount], 90);
    EXPECT_LT(most[BossRegenReductionPercent], 90);
    // Each power-up's own reduction is added to the shared one, so raising the shared one uses up
    // the room of all five. With 60 of its own and 35 shared, a power-up fails at 95.
    for (const auto own : {MeteorCooldownReduction, DragonKingCooldownReduction, FireAtWillCooldownReduction,
                           ThunderSwipeCooldownReduction, GoldenTouchCooldownReduction})
        EXPECT_LT(most[own] + most[AllPowerUpsCooldownReduction], 90);
}

}  // namespace
}  // namespace Game
