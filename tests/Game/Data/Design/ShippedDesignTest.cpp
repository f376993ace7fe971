// The limits that the rest of the game puts on the shipped numbers. Whoever tunes them has to stay within these.
#include "Base/Files.h"
#include "Base/Reflection/Json.h"
#include "Engine/Assets/Assets.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/GiftBoxParametersData.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Hollowpine/Maths/BigIntegerDisplay.h"
#include "QZR/GameData/GameDataServices.h"
#include "QZR/Localization/Localization.h"
#include "Support/Engine/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using Base::BigInteger;
using QZR::GameData::GameDataServices;

constexpr int kMaxTier = 1000;
// Where a stat or a rune without a maximum is far beyond what the last tier pays for.
constexpr int kUnlimitedLevel = 3000;

template <class Record>
Record Shipped() {
    const std::string name(Base::TypeOf<Record>().Name());
    return dynamic_cast<Record&>(*GameDataServices::LoadEditorFile(name, name));
}

nlohmann::json ShippedJson(const std::string& name) {
    return Base::ParseJson(Base::Files::Read(Engine::Assets::Locate("design/" + name + ".json")));
}

struct ShippedDesignTest : Testing::EngineTest {
    // With room for every bonus on top.
    bool CanBeShown(const BigInteger& amount) const { return display.GetSuffix(amount * bonuses) != "??"; }

    // Every level costs at least as much as the one before, and is worth more.
    void CheckUpgrade(const std::string& valueText, const std::string& priceText, int maxLevel, bool isBig) const {
        Formulon::Expression valueFormula(valueText), priceFormula(priceText);
        BigInteger lastValue = -1, lastPrice = 1;
        for (int level = 1; level <= (maxLevel > 0 ? maxLevel : kUnlimitedLevel); ++level) {
            const BigInteger value = valueFormula.Bind("level", level).EvalAsBigInt();
            const BigInteger price = priceFormula.Bind("level", level).EvalAsBigInt();
            ASSERT_TRUE(value > lastValue && (isBig || value.FitsInt32())) << valueText << " at level " << level;
            ASSERT_TRUE(price >= lastPrice) << priceText << " at level " << level;
            lastValue = value;
            lastPrice = price;
        }
        EXPECT_TRUE(CanBeShown(lastValue) && CanBeShown(lastPrice)) << priceText;
    }

    const BigInteger bonuses = BigInteger::Pow(10, 50);
    const Hollowpine::BigIntegerDisplay& display =
        Engine::Assets::Load<Hollowpine::BigIntegerDisplay>("BigIntegerDisplay");
    const GameParametersData parameters = Shipped<GameParametersData>();
    const GameProgressionData progression = Shipped<GameProgressionData>();
    const WorldParametersData worlds = Shipped<WorldParametersData>();
};

// The loader passes over a key that it does not know, so a misspelt one would silently leave a default in place.
TEST_F(ShippedDesignTest, NoFileHasAnUnknownKey) {
    for (const auto& [name, type] : GameDataServices::GetDataTypeLookupTable()) {
        const auto record = type->create();
        EXPECT_NO_THROW(Base::ReadJson(Base::PlaceOf(*record), ShippedJson(name), {.isAuthored = true})) << name;
    }
}

TEST_F(ShippedDesignTest, EveryTierIsHarderAndPaysMore) {
    BigInteger lastHP, lastGold, lastShards = 1;
    for (int tier = 1; tier <= kMaxTier; ++tier) {
        SCOPED_TRACE(tier);
        const BigInteger hp = progression.ComputeWorldHP(tier, 1, 0, false);
        const BigInteger gold = progression.ComputeWorldGoldEarningsAtTier(tier);
        const BigInteger shards = progression.ComputeShardsEarningsPerTier(tier);
        ASSERT_TRUE(hp > lastHP && gold > lastGold && shards >= lastShards);
        // Or else the offline simulation would never meet a boss that stops it.
        ASSERT_TRUE(tier == 1 || hp * lastGold > lastHP * gold);
        lastHP = hp;
        lastGold = gold;
        lastShards = shards;

        const BigInteger bossHP = progression.ComputeWorldHP(tier, worlds.worldsPerTier, 0, true);
        const BigInteger gaugeHP = progression.ComputeGaugeRegenHP(bossHP, tier);
        const BigInteger refill = progression.ComputeGaugeRegenRefill(bossHP, tier);
        // The first boss holds its resistance in the HP whose bar a new player sees fall, several times what its
        // factor gives it, and regrows nothing: its last few blocks would grow back as fast as they were found. The
        // next ones regrow.
        const BigInteger regen = progression.ComputeBossRegenPerTier(bossHP, tier, 0);
        ASSERT_TRUE(tier == 1
                        ? regen == 0 && bossHP >= 5 * progression.ComputeWorldHP(tier, worlds.worldsPerTier, 0, false)
                        : regen >= 10);
        // Emptying the gauge stuns the boss well before it falls.
        ASSERT_TRUE(refill >= 1 && refill < gaugeHP && gaugeHP < bossHP / 2);
        ASSERT_TRUE(CanBeShown(bossHP) && CanBeShown(gold) && CanBeShown(shards));
    }
}

// What docs/tuning.md tells of the bosses: the first holds six times what its world's factor gives it, the second one
// and a half times, and every later one just that.
TEST_F(ShippedDesignTest, OnlyTheFirstTwoBossesHoldMoreThanTheirWorlds) {
    for (int tier = 1; tier <= kMaxTier; ++tier) {
        const BigInteger worldHP = progression.ComputeWorldHP(tier, worlds.worldsPerTier, 0, false);
        const BigInteger bossHP = tier == 1 ? worldHP * 6 : tier == 2 ? worldHP * 3 / 2 : worldHP;
        ASSERT_EQ(progression.ComputeWorldHP(tier, worlds.worldsPerTier, 0, true), bossHP) << tier;
    }
}

TEST_F(ShippedDesignTest, EveryUpgradeGrowsAndFitsItsType) {
    ASSERT_EQ(parameters.playerStatDatas.size(), 11u);
    for (const auto& file : Engine::Assets::Files("data/PlayerStats", ".json")) {
        const auto* stat = parameters.GetPlayerStatData(Engine::Assets::Load<PlayerStat>(file.stem().string()).ID);
        ASSERT_TRUE(stat) << file;
        const bool isBig = stat->statType == PlayerStat::StatType::BigInteger;
        CheckUpgrade(stat->_valueProgressionExpression, stat->_priceProgressionExpression, stat->_maxLevel, isBig);
        EXPECT_TRUE(QZR::Localization::IsKnownKey(stat->statNameKeyID)) << file;
        EXPECT_TRUE(QZR::Localization::IsKnownKey(stat->valueDescriptionKeyID)) << file;
    }
    for (const RuneStatData& rune : parameters.runeStatDatas)
        CheckUpgrade(rune._valueProgressionExpression, rune._priceProgressionExpression, rune._maxLevel, false);

    auto& swipePower = Engine::Assets::Load<PlayerStat>("swipePower");
    swipePower.ApplyPlayerStatData(*parameters.GetPlayerStatData(0));
    EXPECT_GE(swipePower.GetBigIntegerValueAtLevel(1), 1);
    EXPECT_LE(swipePower.GetPriceAtLevel(1), progression.ComputeWorldGoldEarningsAtTier(1));
}

TEST_F(ShippedDesignTest, WorldsAndTheGiftBoxSuitTheScene) {
    EXPECT_TRUE(1 <= worlds.minWorldSize && worlds.minWorldSize <= worlds.maxWorldSize);
    EXPECT_TRUE(worlds.maxWorldSize <= worlds.worldBossSize && worlds.worldBossSize >= 4);
    EXPECT_EQ(worlds.worldBossSize % 2, 0) << "the core must sit in its hollow";
    EXPECT_GT(std::min(worlds.maxNbTouchHitsPerSecond, worlds.nbTouchHitsPerSecondOnSameVoxel), 0);
    EXPECT_EQ(std::ssize(progression.worldHPModifier), worlds.worldsPerTier);
    EXPECT_GE(progression.respawnGaugeStunTime, 1);
    EXPECT_GT(progression.timeTravelTier, 8) << "the tutorial has steps up to tier 8";
    EXPECT_EQ(parameters.companionSlotPrices.size(), 8u);

    const nlohmann::json giftBox = ShippedJson("GiftBoxParametersData");
    for (const Base::Field& field : Base::TypeOf<GiftBoxParametersData>().fields)
        EXPECT_TRUE(giftBox.contains(field.name)) << field.name;
    EXPECT_GT(Shipped<GiftBoxParametersData>().spawnPositionX, 0);
}

}  // namespace
}  // namespace Game
