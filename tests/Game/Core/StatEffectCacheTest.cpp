/*
 * Checks swipe damage sums on their own, then the stat totals a running hub gives. The DamageTest
 * cases need only a set of rules or chances; the others change designs, pets, runes or player data
 * and read the result from a started hub. Some changes show at once, while others are read only
 * after RunSeconds has let the timed refresh pass.
 */
#include "Base/Random.h"
#include "Game/Core/Damage.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Pets/PetsTest.h"

namespace Game {
namespace {

using StatEffectCacheTest = PetsTest;
using enum DamageSeverity;

TEST(DamageTest, ASwipeIsCriticalFirstAndBoostedAfter) {
    Damage::SwipeRules rules{.criticalStrength = 10, .ultraCritMultiplier = 10};
    EXPECT_EQ(Damage::SwipeHit(7, Critical, rules), 8);
    // The critical hit is rounded up before it is multiplied: 7.7 becomes 8, then 80 and not 77.
    EXPECT_EQ(Damage::SwipeHit(7, UltraCrit, rules), 80);
    rules.damageBoost = true;
    rules.thunderPercent = 40;
    EXPECT_EQ(Damage::SwipeHit(100, Normal, rules), 280);
    // 1.1 rounds up to 2, which doubled and raised by 40 percent is 5.6, so 6.
    EXPECT_EQ(Damage::SwipeHit(1, Critical, rules), 6);
}

TEST(DamageTest, TheAverageWeighsEachExtraByItsChance) {
    Damage::SwipeRules rules{.criticalChance = 12.37f, .criticalStrength = 100, .ultraCritMultiplier = 10};
    // Five hits of 100 make 500, and 12.37 percent more is 561.85. The decimals of the chance
    // count: 12 percent would give 560.
    EXPECT_EQ(Damage::AverageSwipeDPS(100, 5, rules), 562);
    rules.ultraCritChance = 1;
    EXPECT_EQ(Damage::AverageSwipeDPS(100, 5, rules), 562 + 107);
}

TEST(DamageTest, OnlyACriticalHitCanBeUltraCritical) {
    Base::Random::Seed(1);
    std::map<DamageSeverity, int> hits;
    for (int hit = 0; hit < 4000; ++hit) {
        ++hits[Damage::RollSeverity(50, 25)];
        ASSERT_EQ(Damage::RollSeverity(0, 100), Normal);
    }
    // Half of the 4000 rolls are critical and a quarter of those turn ultra-critical, which leaves
    // 1500 and 500.
    EXPECT_NEAR(hits[Critical], 1500, 100);
    EXPECT_NEAR(hits[UltraCrit], 500, 70);
}

TEST_F(StatEffectCacheTest, TotalsTakeUpgradesOwnedPetsEquippedPetsAndRunes) {
    constexpr Effect kStrength = Effect::SwipeCriticalStrength;
    Design(kCommon).m_PassiveEffectDatas = {Flat(kStrength, 1), Flat(kStrength, 2)};
    Design(kCommon).m_ActiveEffectDatas = {Flat(kStrength, 100)};
    DesignData().GetGameProgression()->respawnGaugeStunTime = 3;
    GameManager& hub = StartHub();
    // Lets the timed refresh pass before reading, as the total is cached.
    const auto soon = [&] {
        RunSeconds(0.15);
        return hub.SwipeCriticalStrengthMultiplier();
    };

    EXPECT_EQ(soon(), 0);
    Own(kCommon);
    // Owning brings the passive 1 + 2; the active 100 waits until the pet is equipped.
    EXPECT_EQ(soon(), 3);
    Equip(kCommon, 0);
    EXPECT_EQ(soon(), 103);
    Player().SetCriticalStrengthLevel(5);
    EXPECT_EQ(soon(), 107);
    Runes().GetRuneByID(1)->SetLevel(2);
    // Read without running time: the rune's 20 must count at once.
    EXPECT_EQ(hub.SwipeCriticalStrengthMultiplier(), 127);
    EXPECT_EQ(hub.BossStunTime(), 3);

    // A critical hit takes the whole strength; an ultra-critical one multiplies that, not the plain damage.
    EXPECT_EQ(hub.ApplySwipeCriticalStrengthMultiplierToDamage(100), 227);
    EXPECT_EQ(hub.ApplySwipeUltraCritMultiplierToDamage(100), 2270);
    EXPECT_EQ(hub.ApplySwipeUltraCritMultiplierToDamage(0), 0);
}

TEST_F(StatEffectCacheTest, ADiscountIsAnnouncedOnceAndOnlyWhenItChanges) {
    GameManager& hub = StartHub();
    std::vector<float> announced;
    GameManager::onUpgradesDiscountRefreshed.Add(&listener, [&] { announced.push_back(hub.UpgradesDiscount()); });
    RuneStat& rune = *Runes().GetRuneByID(14);
    // Set before the level, whose change is announced; otherwise the undivided value could be
    // heard first.
    rune.SetValueDivisor(4);
    rune.SetLevel(1);
    RunSeconds(0.5);
    rune.SetLevel(0);
    EXPECT_THAT(announced, testing::ElementsAre(2.5f, 0));
}

TEST_F(StatEffectCacheTest, SwipePowerFollowsTheDeckAtOnce) {
    Design(39).m_PassiveEffectDatas = {{.m_StatEffect = Effect::CompanionsSwipeBoost, .m_EffectScalingValue = 0.25f}};
    Design(kCommon).m_ActiveEffectDatas = {Flat(Effect::SwipePowerExtraPercent, 10)};
    GameManager& hub = StartHub();
    Own(kCommon, 4);
    Equip(kCommon, 0);
    EXPECT_EQ(hub.OverallSwipePower(), 1100);
    Own(39);
    Pet(kCommon).SetLevel(8);
    EXPECT_EQ(hub.OverallSwipePower(), 1320);

    Player().SetPowerUpLevel(4, 51);
    // No time is run here after the level changes, so the cached values are refreshed by hand.
    hub.RefreshCachedValues();
    EXPECT_EQ(hub.GetSwipeTouchDamage().m_Damage, 1320);
    hub.SetSwipeBoostEnabled(true);
    // The power-up adds its half only while the boost is on: 1320 * 1.5 = 1980.
    EXPECT_EQ(hub.GetSwipeTouchDamage().m_Damage, 1980);
    Pet(kCommon).RemoveFromDeck();
    // Pet 39 is still owned, but its boost goes too once the deck is empty.
    EXPECT_EQ(hub.OverallSwipePower(), 1000);
}

TEST_F(StatEffectCacheTest, TesseractEarningsRoundUpAtEachBonus) {
    DesignData().GetGameParametersData()->timeTravelTesseractsBonus01 = 25;
    GameManager& hub = StartHub();
    Runes().GetRuneByID(6)->SetLevel(1);
    EXPECT_EQ(hub.OverallTesseractsEarnings(), 0);
    Player().AddShards(1);
    EXPECT_EQ(hub.OverallTesseractsEarnings(), 2);
    Player().SetTesseractsDoubled(true);
    Player().SetTimeTravelOption(1);
    // The 2 from above is doubled to 4, and 25 percent more makes 5. Taking the 25 percent first
    // would round 2.5 up to 3 and end at 6.
    EXPECT_EQ(hub.OverallTesseractsEarnings(), 5);
}

TEST_F(StatEffectCacheTest, TheTimedRefreshOutlivesAFailure) {
    GameManager& hub = StartHub();
    Design(kCommon).m_PassiveEffectDatas = {Flat(Effect{99}, 1)};
    Own(kCommon);
    // Declared before the run in which the refresh meets the unknown effect.
    Testing::ExpectError("no record of effect 99");
    RunSeconds(0.15);
    Design(kCommon).m_PassiveEffectDatas = {Flat(Effect::TierSkipChance, 4)};
    RunSeconds(0.15);
    // Only a refresh that still runs after the error can pick up the 4.
    EXPECT_EQ(hub.TierSkipChance(), 4);
}

}  // namespace
}  // namespace Game
