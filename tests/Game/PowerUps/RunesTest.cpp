/*
 * Checks rune levels from purchase to effect: prices, bulk and automatic upgrades, unlocks,
 * refunds, value texts and the totals that other systems read. The tests set levels and the
 * player's tesseracts on shared game data, then read back levels, events and stored rune data.
 * Rune 0 serves most of them: leaving a level costs 100 times that level, and its value grows by
 * 10 per level up to level 20.
 */
#include "Base/Reflection/Json.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Pets/PetStatEffectContainer.h"
#include "Game/Pets/PetsTest.h"
#include "Game/PowerUps/Runes/RuneStatVariants.h"
#include "Game/World/Biomes/SpecialBiome.h"

namespace Game {
namespace {

using testing::ElementsAre;

struct RunesTest : PetsTest {
    static RuneStat& Rune(int ID) { return *Runes().GetRuneByID(ID); }
};

// A discount reads with a minus although its value is positive. The stun counts hundredths of a
// second: 250 is 2.5 s, which the whole-number text cuts to 2.
TEST_F(RunesTest, EffectValuesReadWithTheirSignAndUnit) {
    const auto display = [](Effect effect) { return PetStatEffectContainer::Instance()->GetStatEffectOfType(effect); };
    EXPECT_EQ(display(Effect::PetDamage)->GetValueText(1234), "+1 234%");
    EXPECT_EQ(display(Effect::UpgradesDiscount)->GetFloatValueText(12.5f), "-12,5%");
    EXPECT_EQ(display(Effect::PetDamage)->GetFloatValueText(1234.56f), "+1 234,56%");
    EXPECT_EQ(display(Effect::WorldBossStun)->GetValueText(250), "+2s");
    EXPECT_EQ(display(Effect::WorldBossStun)->GetFloatValueText(250), "+2,5s");
    EXPECT_EQ(Rune(0).GetValueText(), "<color=yellow>+10%</color>");
}

TEST_F(RunesTest, ABulkStepCostsWhatItsSingleLevelsWould) {
    std::vector<int> bought;
    RuneStat::onRuneUpgraded.Add(
        &listener, [&](const RuneStat&, int levels, bool, const std::string&) { bought.push_back(levels); });
    RuneStat& rune = Rune(0);
    rune.SetLevel(15);
    // Five steps from level 15 sum to 8500. The player then gets just that amount, so the exact
    // price must be enough.
    EXPECT_EQ(rune.CurrentBulkPrice(), 1500 + 1600 + 1700 + 1800 + 1900);
    Player().SetTesseracts(rune.CurrentBulkPrice());
    EXPECT_TRUE(rune.IsBulkUpgradable());

    rune.BulkUpgrade();
    // At level 20 a further increase does nothing and raises no event, so the one entry is the
    // bulk step, reported as 5 levels at once.
    rune.IncreaseLevel();
    EXPECT_THAT(bought, ElementsAre(5));
    EXPECT_EQ(rune.Level(), 20);
    EXPECT_EQ(rune.CurrentBulkPrice(), 0);
    EXPECT_FALSE(rune.IsUpgradable() || rune.IsBulkUpgradable());
    EXPECT_EQ(Runes().GetRuneData().at(0).rune_data_level, 20);
}

TEST_F(RunesTest, AutomaticPurchasesTakeTheCheapestAndStaySilent) {
    // Levels are clamped on the way in: -3 becomes 0 and 99 becomes 20.
    Runes().ApplyRuneLevels(std::array{2, 1, -3, 99});
    Player().SetTesseracts(600);
    int changes = 0;
    RuneStat::onRuneLevelChanged.Add(&listener, [&] { ++changes; });
    // Rune 1 goes from 1 to 2 for 100, then runes 0 and 1 each go from 2 to 3 for 200. The 100
    // left cannot pay the next step of 300, which ends the loop.
    while (Runes().AnyRuneUpgradable()) {
        Base::Ref<RuneStat> cheapest;
        Runes().GetCheapestRune(cheapest);
        cheapest->AutoUpgrade();
    }
    EXPECT_THAT(std::span<const int>(Runes().GetRuneLevelsByID()).first(5), ElementsAre(3, 3, 0, 20, 0));
    EXPECT_EQ(Player().Tesseracts(), 100);
    EXPECT_EQ(changes, 0);
    // An automatic upgrade leaves the value of level 2 in place; RefreshLevel brings it up to
    // level 3.
    EXPECT_EQ(Rune(0).CurrentValue(), 20);
    Rune(0).RefreshLevel();
    EXPECT_EQ(Rune(0).CurrentValue(), 30);
}

TEST_F(RunesTest, NewRunesComeAsPromisedAndNeverFromAPowerUp) {
    EXPECT_FALSE(Runes().CanUnlockNewRune());
    Player().SetTesseracts(1);
    Runes().UnlockNewRune();
    Runes().UnlockNewRune();
    EXPECT_TRUE(Rune(0).IsUnlocked() && Rune(2).IsUnlocked());
    // Together with the two calls above this makes more attempts than there are runes, so calls
    // with nothing left to unlock must do no harm.
    for (int attempt = 0; attempt < Runes().TotalRunesCount(); ++attempt)
        Runes().UnlockNewRune();
    EXPECT_FALSE(Runes().CanUnlockNewRune());
    for (const auto& rune : Runes().RuneStats())
        EXPECT_EQ(rune->Level(), rune.As<RuneStat_PowerUp>() ? 0 : 1) << rune->ID();
}

TEST_F(RunesTest, UnlockingAllRunesRaisesEachLockedOneAndSumsWhatTheyGrant) {
    Rune(0).SetLevel(3);
    std::vector<int> unlocked;
    RuneStat::onRuneUnlocked.Add(&listener, [&](const RuneStat& rune) { unlocked.push_back(rune.ID()); });
    Runes().UnlockAllRunes();
    // Rune 0 already has a level, so it raises no unlock event and keeps its 3.
    EXPECT_EQ(unlocked.size(), Runes().TotalRunesCount() - 1);
    EXPECT_EQ(std::ranges::count(unlocked, 0), 0);
    for (const auto& rune : Runes().AllRunes())
        EXPECT_EQ(rune->Level(), rune->ID() == 0 ? 3 : 1) << rune->ID();
    EXPECT_EQ(Runes().GetStatEffectOverallValue(Effect::SwipePowerExtraPercent), 30);
    EXPECT_EQ(Runes().GetStatEffectOverallValue(Effect::PetDamage), 0);
}

TEST_F(RunesTest, ASpecialBiomeRuneFeedsItsOwnBiome) {
    DesignData().GetGameParametersData()->runeStatDatas.push_back({._ID = 24,
                                                                   ._statEffect = Effect::SpecialBiomeExtraProbability,
                                                                   ._valueProgressionExpression = "100 * level",
                                                                   ._priceProgressionExpression = "1"});
    // The resolver answers every reference with the same object, so each JSON text may name only
    // one.
    const auto fill = [](auto& asset, std::string_view json, Base::Object& named) {
        Base::ReadJsonText(Base::PlaceOfValue(asset), json,
                           {.resolve = [&](const auto&, const auto&) { return &named; }});
    };
    SpecialBiome biome;
    StatEffect effect;
    RuneStat rune;
    fill(effect, R"({"_effect": "SpecialBiomeExtraProbability", "_biome": "biome"})", biome);
    fill(rune, R"({"_ID": 24, "_statEffect": "effect"})", effect);

    rune.Init();
    rune.SetLevel(2);
    // 100 * level gives 200 % extra at level 2, hence three times the default.
    EXPECT_EQ(biome.GetOverallProbability(), 3 * biome.defaultProbability);
}

TEST_F(RunesTest, OldSavesAreRefundedTheirFirstRunes) {
    Runes().ApplyRuneLevels(std::array{3, 3});
    Runes().GrantMetagoalUpdateCompensation();
    // Reaching level 3 cost 100 + 200 for each of the two runes.
    EXPECT_EQ(Player().Tesseracts(), 600);
    EXPECT_EQ(Runes().TotalRuneLevels(), 4);
}

TEST_F(RunesTest, ClaimedMilestonesMakeUpForMissedUnlocks) {
    Runes().CheckUnlockedMetagoalRunes();
    EXPECT_EQ(Runes().TotalRuneLevels(), 0);
    Rune(0).SetLevel(5);
    Player().SafeSetHighestMetagoalRewardTierClaimed(1000);
    Runes().CheckUnlockedMetagoalRunes();
    // One level for each rune counted, except rune 0, which keeps its 5: count - 1 + 5.
    EXPECT_EQ(Runes().TotalRuneLevels(), Runes().TotalRunesCount() + 4);
}

}  // namespace
}  // namespace Game
