/*
 * Collects rewards one at a time, in packs and through CollectEach, then compares the player, the
 * pets and the events heard. Currencies and eggs change saved data directly, while slots, runes,
 * power-ups and biomes are only announced to listeners. Collecting is possible even where the
 * matching Can method says no: a pack then pays the parts it can.
 */
#include "Base/Reflection/Json.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/Rewards/MetaRewardAtlasSprites.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Meta/Rewards/RawMetaReward.h"
#include "Game/Meta/RewardsTest.h"

namespace Game {
namespace {

using enum MetaRewardType;
using testing::ElementsAre;

class MetaRewardTest : public RewardsTest {
protected:
    // The hook is static and would outlive the test that set it. Clearing it here also covers a
    // test that ended early.
    ~MetaRewardTest() override { MetaReward::isEventLootActive = {}; }
};

TEST_F(MetaRewardTest, PaysCurrenciesButEventCurrencyOnlyDuringTheLoot) {
    const int diamonds = Player().Diamonds();
    const MetaRewardsContainer pack({{HardCurrency, 10}, {Keys01, 1}, {Keys02, 2}, {Keys03, 3}, {TLECurrency, 4}});
    const auto purse = [&] {
        return std::vector{Player().Diamonds() - diamonds, Player().Keys01(), Player().Keys02(), Player().Keys03(),
                           Player().TLECurrency()};
    };
    Hear(MetaReward::onMetaRewardDimaondCollected, "diamonds");

    // One reward that cannot be collected, here the event currency, makes the whole pack answer
    // no. Collecting still pays the other four and leaves the event currency at 0.
    EXPECT_FALSE(pack.CanCollectRewards());
    pack.CollectRewards(false, "test");
    EXPECT_THAT(purse(), ElementsAre(10, 1, 2, 3, 0));

    MetaReward::isEventLootActive = [] { return true; };
    EXPECT_TRUE(pack.CanCollectRewards());
    pack.CollectRewards(true, "test");
    EXPECT_THAT(purse(), ElementsAre(20, 2, 4, 6, 4));
    // Two collections raise the event once, so the flag passed to CollectRewards decides whether
    // diamonds are announced.
    EXPECT_THAT(heard, ElementsAre("diamonds"));
    EXPECT_FALSE(MetaRewardsContainer().CanCollectRewards());
}

TEST_F(MetaRewardTest, ShowsThePetAsItWasBeforeItsEggs) {
    const MetaRewardsContainer pack({{HardCurrency, 1}, ForPet(Eggs, kRarePet, 3)});
    std::vector<int> eggsBefore;
    MetaReward::onMetaRewardEggsCollected.Add(
        &listener, [&](const auto&, const auto& snapshots) { eggsBefore.push_back(snapshots.at(0).eggCount); });

    pack.EnsureNecessaryPetsAreUnlockedForEggsRewards();
    // Only pets that the pack's eggs need are concerned, and the common pet is not among them.
    EXPECT_FALSE(Pet(kCommonPet).IsUnlocked());
    EXPECT_EQ(pack.GetEggsRewardsWithSnapshots().m_EggRewards.size(), 1u);
    pack.CollectRewards(false, "test");
    pack.CollectRewards(true, "test");

    // The event comes from the second collection, which passes true. By then the first has quietly
    // added 3 eggs, so the snapshot reads 3 while the pet ends at 6.
    EXPECT_THAT(eggsBefore, ElementsAre(3));
    EXPECT_EQ(Pet(kRarePet).EggCount(), 6);
}

TEST_F(MetaRewardTest, LeavesFeaturesToItsListeners) {
    Hear(MetaReward::onDailyShopDeralSlotUnlocked, "slot");
    Hear(MetaReward::onBiomeUnlocked, "biome");
    // Hear would note only a name for these events, so the listeners write the enum value they
    // receive.
    MetaReward::onRuneUnlocked.Add(&listener, [&](auto rune) { heard.emplace_back(Base::EnumName(rune)); });
    MetaReward::onPowerUpUnlocked.Add(&listener, [&](auto power) { heard.emplace_back(Base::EnumName(power)); });

    // These events are raised although the flag is false, unlike those for diamonds and eggs.
    CollectEach(Base::FromJson<MetaRewards>(R"([{"rewardType": 10, "index": 2}, {"rewardType": 11, "runeStat": 7},
                                               {"rewardType": 12, "powerUp": 3}, {"rewardType": 13, "index": 9}])"),
                false, "test");
    EXPECT_THAT(heard, ElementsAre("slot 2", "RuneStat_07_Fire", "DragonKing", "biome 9"));
}

TEST_F(MetaRewardTest, UnlocksOnePetForEachDraw) {
    // The asset must be written before Boot for the load below to find it. Reward types can be
    // given by name, as here, or by number.
    WriteAsset("data/Pack.json", R"({"type": "MetaRewardsContainerScriptable", "MetaRewards": [
        {"rewardType": "UnlockRandomPet", "rewardAmount": 3, "petUnlockGenerator": "UnlockAnyPet"}]})");
    Boot();
    const auto pack = Engine::Assets::Load<MetaRewardsContainerScriptable>("Pack").ToMetaRewardsContainer();

    EXPECT_TRUE(pack.CanCollectRewards());
    pack.CollectRewards(true, "test");
    // Three draws for a player without pets give three different pets; a repeat would leave the
    // count lower.
    EXPECT_EQ(PetsList::Instance()->PetsUnlockedCount(), 3);
}

TEST_F(MetaRewardTest, ARawChestHoldsTheSameEggsAtEveryTier) {
    const MetaReward chest(
        RawMetaReward{.type = RawMetaReward::RewardType::RandomEggs, .amount = 6, .commonWeight = 1, .commonSplit = 1});
    Statistics().SetHighestTierReached(900);
    // With no pet unlocked there is none to receive the eggs. Once the common pet is unlocked it
    // gets all 6, even at tier 900.
    EXPECT_FALSE(chest.CanCollectReward());

    Pet(kCommonPet).Unlock();
    chest.CollectReward(true, "test");
    EXPECT_EQ(chest.GetAmountText(), "6");
    EXPECT_EQ(Pet(kCommonPet).EggCount(), 6);
}

TEST_F(MetaRewardTest, FaultyRewardsGrantNothing) {
    // The first has a type number without an enumerator, the second is a chest without its
    // probabilities.
    const MetaReward unknown(static_cast<MetaRewardType>(9), 1), noChest(RandomEggs, 1);
    for (const MetaReward& reward : {unknown, noChest, ForPet(Eggs, 999), ForPet(UnlockPet, -1)})
        EXPECT_FALSE(reward.CanCollectReward());
    // Collecting a single reward lets the error out, whereas CollectEach and packs log it and go
    // on.
    EXPECT_THROW(ForPet(Eggs, 999).CollectReward(true, "test"), Base::NullError);
    EXPECT_EQ(noChest.GetAmountText(), "- - -");

    Testing::ExpectError("Unsupported MetaRewardType 9.");
    Testing::ExpectError("has no chest");
    Testing::ExpectError("names pet 999");
    // The key stands last, so receiving it proves that all three faults before it were passed
    // over.
    CollectEach(MetaRewards{unknown, noChest, ForPet(UnlockPet, 999), {Keys01, 1}}, true, "test");
    EXPECT_EQ(Player().Keys01(), 1);
    // A pack pays what it can, whatever stands before the fault.
    Testing::ExpectError("names pet 999");
    MetaRewardsContainer({ForPet(Eggs, 999), {Keys01, 1}}).CollectRewards(true, "pack");
    EXPECT_EQ(Player().Keys01(), 2);
}

TEST_F(MetaRewardTest, HeadsAChestOnlyInTheLongText) {
    Pet(kCommonPet).Unlock();
    const MetaRewardsContainer pack({{Keys01, 1}, {RandomEggs, nullptr, 0, EggRewardProbabilities(), 0}});
    EXPECT_THAT(pack.GetInfoText(false), testing::StartsWith("\n-------\n<size=130%><allcaps>"));
    // The short form is the divider and the chest's own text, with no heading, and the key adds
    // nothing to it.
    EXPECT_EQ(pack.GetInfoText(true), "\n-------\n" + EggRewardProbabilities().GetShortInfoText());
}

TEST_F(MetaRewardTest, TheAtlasClampsPetIds) {
    const auto& atlas = Engine::Assets::Load<MetaRewardAtlasSprites>("MetaRewardAtlasSprites");
    EXPECT_EQ(atlas.eggIcons.size(), PetsList::Instance()->GetAllPetDatas().size());
    // Icons are indexed by pet ID, and an ID outside the list takes the nearest end: -3 the first,
    // 999 the last. An egg reward for pet 999 gets no icon at all, so the clamping does not reach
    // GetRewardIcon there.
    EXPECT_EQ(atlas.GetPetDataEggIconWithID(-3), atlas.eggIcons.front());
    EXPECT_EQ(atlas.GetPetDataEggIconWithID(999), atlas.eggIcons.back());
    EXPECT_EQ(atlas.GetRewardIcon(ForPet(UnlockPet, kRarePet)), atlas.eggIcons[kRarePet]);
    EXPECT_FALSE(atlas.GetRewardIcon(ForPet(Eggs, 999)));
}

}  // namespace
}  // namespace Game
