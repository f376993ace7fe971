/*
 * Checks how a pet's level, eggs, boost and effects change, what is announced on the way, and
 * which damage and texts result. Where design data matters, a test changes it before reading the
 * values. Level and eggs go into the saved record, while a boost lies on top and leaves the base
 * level alone. Effects that follow the running game need the hub and a PetEffectsManager, which
 * StartEffects sets up before time is advanced.
 */
#include "Base/Errors.h"
#include "Game/Data/Saving/SaveRecords.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetEffectsManager.h"
#include "Game/World/WorldManager.h"
#include "PetsTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

struct PetDataTest : PetsTest {
    PetEffectsManager& StartEffects() {
        StartHub();
        PetEffectsManager& effects = Spawn<PetEffectsManager>();
        effects.Initialize();
        GameManager::onGameLoaded.Raise();
        return effects;
    }
};

TEST_F(PetDataTest, UnlockingLevellingAndLockingAnnounceInOrder) {
    std::vector<std::string> heard;
    const auto note = [&](std::string what) {
        // The returned lambda outlives this call, so it needs its own copy of what; heard belongs
        // to the test and can be a reference.
        return [&heard, what](const PetData& pet) { heard.push_back(fmt::format("{} {}", what, pet.Level())); };
    };
    PetData::onPetUnlocked.Add(&listener, note("unlocked"));
    PetData::onPetBaseLevelChanged.Add(&listener, note("level"));
    PetData::onEggCountChanged.Add(&listener, note("eggs"));
    PetData::onPetLocked.Add(&listener, note("locked"));

    PetData& pet = Pet(kCommon);
    pet.Unlock();
    pet.AddEggs(3, "test");
    pet.LevelUp();
    EXPECT_EQ(pet.EggCount(), 1);
    EXPECT_FALSE(pet.CanLevelUp());
    Testing::ExpectError("Not enough eggs to level up Pet 0.");
    pet.LevelUp();
    pet.Lock();
    // Unlocking is announced while the level is still 0. LevelUp pays its price of 2 first, hence
    // the second "eggs 1" before "level 2", and the refused LevelUp announces nothing. Lock resets
    // the level before it announces itself and clears the leftover egg.
    EXPECT_THAT(heard, ElementsAre("unlocked 0", "level 1", "eggs 1", "eggs 1", "level 2", "level 0", "locked 0"));
    EXPECT_EQ(pet.ToPetInfo(), BaseData::PetInfo{});
}

TEST_F(PetDataTest, EggsBeyondTheLastLevelBecomeTesseracts) {
    Statistics().SetHighestTierReached(7);
    PetData& pet = Own(kCommon, 8);
    pet.AddEggs(10, "test");
    EXPECT_EQ(Player().Tesseracts(), 0);
    // The 10 eggs before cover all levels left. These 3 become 3 * 7 = 21 tesseracts, by the
    // highest tier of 7, yet still count among the 13 collected.
    pet.AddEggs(3, "test");
    EXPECT_EQ(pet.EggCount(), 10);
    EXPECT_EQ(Player().Tesseracts(), 21);
    EXPECT_EQ(Statistics().EggsCollectedInCurrentRun(), 13);

    pet.InitializeFromPetInfo({.level = 10, .eggs = 50});
    // Setting a count is not collecting: 40 stays 40 even at the last level, where no egg is
    // needed.
    pet.SetEggCount(40);
    EXPECT_EQ(pet.EggCount(), 40);
    EXPECT_THROW(pet.AddEggs(-1, "test"), Base::RangeError);
}

TEST_F(PetDataTest, ALockedPetTakesNoEggsLevelsOrSlot) {
    for (const char* error : {"egg count cannot be set", "level cannot be set on locked", "cannot be added to deck"})
        Testing::ExpectError(error);
    Pet(kRare).SetEggCount(4);
    Pet(kRare).SetLevel(2);
    Pet(kRare).AddToDeck();
    EXPECT_EQ(Pet(kRare).ToPetInfo(), BaseData::PetInfo{.ID = kRare});
    EXPECT_FALSE(Pet(kRare).IsInDeck());
}

TEST_F(PetDataTest, ABoostRaisesDamageButNotEffects) {
    Design(kCommon).m_PassiveEffectDatas = {{.m_StatEffect = Effect::PetDamage, .m_EffectScalingValue = 10}};
    PetData& pet = Own(kCommon, 2);
    pet.EnableLevelBoost(99);
    // Caching the values again must not lose the boost. Damage follows the boosted level, but
    // effects keep to the base level, so ExtraDamage is 10 * 2 = 20.
    pet.CacheLevelValues();
    EXPECT_EQ(pet.GetCurrentLevelProjectileHitBaseDamage(), 1000);
    EXPECT_EQ(pet.GetNextLevelProjectileHitBaseDamage(), 1000);  // the boost, not the base level + 1
    EXPECT_EQ(pet.GetAddedBaseAverageDPS(), 0);
    EXPECT_EQ(pet.ExtraDamage(), 20);
    // A boost below the base level must not weaken the pet.
    pet.EnableLevelBoost(1);
    EXPECT_EQ(pet.EffectiveLevel(), 2);
}

TEST_F(PetDataTest, ABoostComesAndGoesAnnouncedWithoutTouchingTheBaseLevel) {
    std::vector<std::string> heard;
    PetData::onPetBoostedLevelToggled.Add(&listener, [&](const PetData& pet, bool on) {
        heard.push_back(fmt::format("{} {}", on ? "boosted" : "unboosted", pet.EffectiveLevel()));
    });
    PetData::onPetLevelChanged.Add(&listener,
                                   [&](const PetData& pet) { heard.push_back(fmt::format("level {}", pet.Level())); });
    PetData& pet = Own(kCommon, 3);
    heard.clear();
    pet.EnableLevelBoost(6);
    pet.DisableLevelBoost();
    // The toggle is announced before the level, and EffectiveLevel already has its new value by
    // then, while Level stays at the base of 3.
    EXPECT_THAT(heard, ElementsAre("boosted 6", "level 3", "unboosted 3", "level 3"));
    EXPECT_FALSE(pet.IsBoosted());
    EXPECT_EQ(pet.BoostedLevel(), 0);
    EXPECT_EQ(pet.ToPetInfo().level, 3);
}

TEST_F(PetDataTest, EnoughEggsForTheLastLevelCountsEveryPriceLeft) {
    // Prices from level 8 and 9 are 5 each, so a pet at 8 needs 10 eggs; at the last level it needs none.
    PetData& pet = Own(kCommon, 8);
    // At level 9 one price of 5 is left, so 4 eggs fall one short. The first tuple names the type
    // that the bare braces after it take on.
    for (const auto& [level, eggs, enough] : {std::tuple(8, 9, false), {8, 10, true}, {9, 4, false}, {10, 0, true}}) {
        pet.SetLevel(level);
        pet.SetEggCount(eggs);
        EXPECT_EQ(pet.HasEnoughEggsToReachMaxLevel(), enough) << level << " " << eggs;
    }
}

TEST_F(PetDataTest, RarityColoursFallBackOnWhite) {
    using enum PetRarity;
    for (const auto& [rarity, colour] : {std::pair(Common, Base::Color{0, 1, 0, 1}),
                                         {Rare, {0, 0.8f, 1, 1}},
                                         {Epic, {0.9f, 0.3f, 1, 1}},
                                         {Legendary, {1, 0.7f, 0, 1}},
                                         {static_cast<PetRarity>(4), {1, 1, 1, 1}}}) {
        Design(kCommon).rarity = rarity;
        EXPECT_EQ(Design(kCommon).GetRarityColor(), colour) << static_cast<int>(rarity);
    }
}

TEST_F(PetDataTest, EffectsScaleRoundToEvenAndRead) {
    const PetEffectData doubling{.m_EffectBaseValue = 5,
                                 .m_EffectScalingValue = 3,
                                 .m_ScalingValueTypeEnum = PetEffectData::ScalingValueTypeEnum::Exponent};
    // The scaling part doubles with each level: 5 + 3 * 1 = 8 at level 1, 5 + 3 * 4 = 17 at level
    // 3.
    EXPECT_EQ(doubling.GetSimpleEffectValue(1), 8);
    EXPECT_EQ(doubling.GetSimpleEffectValue(3), 17);
    const PetEffectData half{.m_EffectScalingValue = 0.5f};
    // Scaling, level and factor are multiplied, and ties go to the even number: 0.5 gives 0, while
    // 1.5 and 2.5 both give 2.
    for (const auto& [level, factor, stacked] : {std::tuple(1, 1, 0), {1, 3, 2}, {1, 5, 2}, {3, 0, 0}})
        EXPECT_EQ(half.GetStackingEffectValue(level, factor), stacked) << level << " x" << factor;
    for (const auto& [level, active, triggered] : {std::tuple(3, true, 2), {5, true, 2}, {3, false, 0}})
        EXPECT_EQ(half.GetTriggerEffectValue(level, active), triggered) << level << " " << active;

    Design(kCommon).m_ActiveEffectDatas = {
        {.m_StatEffect = Effect::PetDamage, .m_EffectBaseValue = 2, .m_EffectScalingValue = 0.5f}};
    Design(kCommon).m_PassiveEffectDatas = {{.m_StatEffect = Effect::WorldBossStun, .m_EffectScalingValue = 25}};
    PetData& pet = Pet(kCommon);
    // A locked pet has no effect, but its text can still be shown; an index past the last effect
    // gives an empty text.
    EXPECT_EQ(pet.GetActiveEffectValue(Effect::PetDamage), 0);
    EXPECT_EQ(pet.GetActiveEffectTextAtIndex(0), "+2%");
    EXPECT_EQ(pet.GetActiveEffectTextAtIndex(1), "");

    Own(kCommon, 3);
    EXPECT_EQ(pet.GetActiveEffectValue(Effect::PetDamage), 4);
    // The stun is held in hundredths of a second and written with a decimal comma: 3 * 25 = 75
    // reads 0,75, and level 4 with 100 reads 1.
    EXPECT_EQ(pet.GetPassiveEffectTextAtIndex(0), "+0,75s");
    EXPECT_EQ(pet.GetNextPassiveEffectTextAtIndex(0), "+1s");
    EXPECT_EQ(pet.GetAddedPassiveEffectTextAtIndex(0), "+0,25s");
}

TEST_F(PetDataTest, StackingAndTriggerEffectsFollowTheRunningGame) {
    using enum PetEffectData::EffectTypeEnum;
    Design(kCommon).m_PassiveEffectDatas = {
        {.m_StatEffect = Effect::PetDamage, .m_EffectTypeEnum = Stacking, .m_EffectScalingValue = 1.5f},
        {.m_StatEffect = Effect::PetAttackSpeed,
         .m_EffectTypeEnum = Trigger,
         .m_TriggerTypeEnum = PetEffectTriggerTypeEnum::EggCollected,
         .m_EffectScalingValue = 30,
         .m_TriggerEffectDuration = 1},
    };
    PetData& pet = Own(kCommon);
    const auto values = [&] {
        return std::pair(pet.GetPassiveEffectValue(Effect::PetDamage),
                         pet.GetPassiveEffectValue(Effect::PetAttackSpeed));
    };
    WorldData::Instance()->SetTierCount(4);
    // Four tiers are set already, but the stack reads 0 until the effects manager runs; then it is
    // 1.5 * 4 = 6.
    EXPECT_EQ(values(), std::pair(0, 0));

    StartEffects();
    RunSeconds(1.2);
    EXPECT_EQ(values(), std::pair(6, 0));
    // The egg starts a trigger of one second, which is still on after 0.8 and over after 0.8 + 0.4
    // = 1.2.
    pet.AddEggs(1, "test");
    RunSeconds(0.8);
    EXPECT_EQ(values(), std::pair(6, 30));
    RunSeconds(0.4);
    EXPECT_EQ(values(), std::pair(6, 0));
}

TEST_F(PetDataTest, OnlyABossStartsTheKillTrigger) {
    const PetEffectsManager& effects = StartEffects();
    RunSeconds(0.5);
    // The ordinary world comes first, because a trigger started by the boss could still be active
    // when the other is checked.
    for (const bool isBoss : {false, true}) {
        WorldManager::onWorldDestroyed.Raise(1, 1, isBoss, 0);
        EXPECT_EQ(effects.IsTriggerEffectActive(PetEffectTriggerTypeEnum::BossKilled, 0), isBoss);
    }
}

TEST_F(PetDataTest, PowerUpsSelfTriggerOnceEachDelayWhenTheChanceAllows) {
    const auto parameters = DesignData().GetGameParametersData();
    // Equal bounds turn the random delay into a fixed one, so the triggers can be counted.
    parameters->powerUpsSelfTriggerMinDelay = parameters->powerUpsSelfTriggerMaxDelay = 1;
    Design(kCommon).m_PassiveEffectDatas = {Flat(Effect::PowerUpsSelfTriggerChance, 100)};
    int triggers = 0;
    PetEffectsManager::onPowerUpSelfTriggered.Add(&listener, [&] { ++triggers; });
    PetEffectsManager& effects = StartEffects();
    const auto run = [&](int frames) {
        while (frames-- > 0) {
            RunFrames();
            effects.UpdateSystem(kFrame);
        }
    };

    // The pet that carries the chance is not owned yet, so the delays that pass trigger nothing;
    // once it is, the same 130 frames trigger twice.
    run(130);
    EXPECT_EQ(triggers, 0);
    Own(kCommon);
    run(130);
    EXPECT_EQ(triggers, 2);
}

TEST_F(PetDataTest, HitBonusesRoundUpOneAfterTheOther) {
    Design(kCommon).baseDamage = ProgressionCurve(6, 1, 0, 0, 2);
    Design(kCommon).m_PassiveEffectDatas = {Flat(Effect::PetsDamagesExtraPercent, 10),
                                            Flat(Effect::PetDamageAll, 30),
                                            Flat(Effect::PetDamage, 20),
                                            Flat(Effect::PetsCriticalStrength, 50),
                                            Flat(Effect::PetCriticalChance, 150),
                                            Flat(Effect::FireAtWillExtraDamage, 50)};
    const PetData& pet = Own(kCommon);
    Player().SetPetsDamagesMultiplierLevel(2);
    GameManager& hub = StartHub();
    hub.SetDamageBoostEnabled(true);
    hub.ActivatePetsFireBoost(50);

    using enum DamageSeverity;
    // Rounding up after each bonus makes their order matter: 8 * 1.1 = 8.8 becomes 9, then
    // PetDamageAll and PetDamage add up to 50 percent and 9 * 1.5 = 13.5 becomes 14. In the longer
    // chain the same two steps lead from 22 to 25 and on to 38.
    EXPECT_EQ(pet.GetCurrentLevelProjectileHitTotalDamage(Normal, false), 14);  // 7, 8, 9, 14
    EXPECT_EQ(pet.GetCurrentLevelProjectileHitTotalDamage(Normal, true), 38);   // 14, 21, 22, 25, 38
    EXPECT_EQ(pet.GetCurrentLevelProjectileHitTotalDamage(UltraCrit, false), 210);
    EXPECT_EQ(pet.GetCurrentLevelTotalAverageDPSWithCrits(false), 21);
    EXPECT_EQ(pet.GetTotalAttackSpeed(), 1.5f);
}

TEST_F(PetDataTest, BadDesignDataDoesNoHarm) {
    const PetGameData design{.maxLevel = 1,
                             .m_ProjectileTargetSystemTypeEnum = ProjectileTargetSystemTypeEnum{3},
                             .m_NbMultiHitsPerProjectile = -2};
    // With a last level of 1 there is no range of levels to scale the size over, so it stays at
    // the minimum.
    EXPECT_EQ(design.GetSizeAtLevel(1), design.minSize);
    EXPECT_EQ(design.GetFireRate(), 0);
    // A value outside the enum is reported and replaced by a usable target system, so the pet can
    // still aim. The error has to be expected before the call that raises it.
    Testing::ExpectError("unknown target system 3");
    EXPECT_EQ(design.GetProjectileTargetSystemTypeEnum(),
              ProjectileTargetSystemTypeEnum::ClosestAliveVoxelProjectileTargetSystem);
}

}  // namespace
}  // namespace Game
