/*
 * Checks daily deals, the extra chest reward, free eggs and the piggy bank against a small shop
 * whose results can be worked out by hand. The fixture writes assets, boots the game and lays
 * plain values over the live shop parameters. Tests subscribe to events before they act, then
 * compare what was heard, in order, and the profile's new state.
 */
#include "Game/Shop/ShopParameters.h"

#include "Game/Data/Player/ProfileTest.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Shop/PiggyBankParameters.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using BaseData::DailyDealInfo;
using testing::ElementsAre;

// The shipped shop with plain numbers, so that tuning breaks no test. Its deals are of pets 0 to 4: two common ones,
// then one of each other rarity.
class ShopParametersTest : public ProfileTest {
protected:
    ShopParametersTest() {
        WriteAsset("data/FivePets.json", R"({"type": "PetDataListScriptable",
            "petDatas": ["Pet_Ember", "Pet_Puddle", "Pet_Thistle", "Pet_Vesper", "Pet_Aurelion"]})");
        WriteAsset("data/OneKey.json", R"({"type": "MetaRewardsContainerScriptable",
            "metaRewards": [{"rewardType": "Keys01", "rewardAmount": 1}]})");
        WriteAsset("data/PiggyBankParameters.json", R"({"piggyBankContents": [
            {"fillCount": 2, "diamonds": 7, "commonEggs": 11, "commonSplit": 3, "rareSplit": 1, "epicEggs": 4, "epicSplit": 1},
            {"fillCount": 5}]})");
        Boot();
        Tune(R"({"dailyDealsPools": [7], "maxTierStep": 50, "multiplier": 0.2,
            "dailyDealCommonEggPrice": 9, "dailyDealRareEggPrice": 3,
            "dailyDealCommonPetUnlockPrice": 10, "dailyDealEpicPetUnlockPrice": 300, "dailyDealLegendaryPetUnlockPrice": 150,
            "chestsExtraRewardProgressionFTUEMaxValue": 10, "chestsExtraRewardProgressionMaxValue": 50,
            "dailyDealDroppablePetEggsList": "FivePets", "dailyDealDroppablePetUnlockList": "FivePets",
            "chestsExtraRewards": "OneKey", "freeCommonEggsOfferMetaRewardsFTUE": "OneKey"})");
    }

    static ShopParameters& Shop() { return *ShopParameters::Instance(); }

    // Overwrites fields of the running ShopParameters, so a test can change one value halfway.
    // References are given as names of assets, which must therefore be written beforehand.
    static void Tune(std::string_view json) {
        Base::JsonOptions options{.isAuthored = true};
        options.resolve = [](const Base::Type&, const nlohmann::json& name) -> Base::Object* {
            return Engine::Assets::Find<Engine::Asset>(name.get<std::string>()).Get();
        };
        Base::ReadJsonText(Base::PlaceOf(Shop()), json, options);
    }
};

// Tier 99 holds one whole step of 50, so the pool's 7 eggs become 7 * 1.2 = 8.4, which gives 8.
// Owned pets 2 and 0 get eggs at 8 * 3 = 24 and 8 * 9 = 72; the others get unlocks at 10, 150 and
// 300. Five pets cannot fill six deals, so the last is the invalid one.
TEST_F(ShopParametersTest, DealsOfferEachPetOnceEggsFirstAndCheapestFirst) {
    Testing::ExpectError("Unable to generate DailyDeal 5/6");
    Pet(0).Unlock();
    Pet(2).Unlock();
    ReachTier(99);
    Player().GenerateNewDailyDeals(true);
    EXPECT_THAT(Base::Split(Saved("dailyDeals").ToString(), ','),
                ElementsAre("2/8/24/False/False", "0/8/72/False/False", "1/1/10/False/True", "4/1/150/False/True",
                            "3/1/300/False/True", "-1/0/0/False/False"));
    EXPECT_FALSE(Player().DailyDealsSanityCheck());

    Testing::ExpectError("tier step of 0");
    // A step of 0 cannot divide the tier: it is reported, and the amount stays at 7.
    Tune(R"({"maxTierStep": 0})");
    EXPECT_EQ(Shop().GetRandomAmount(7), 7);
}

TEST_F(ShopParametersTest, TheKindOfADealIsDrawnByWeight) {
    using enum DailyDealTypeEnum;
    const auto draw = [](const std::vector<DailyDealTypeDropRate>& rates) {
        return ShopParameters::GetRandomDailyDealType(rates);
    };
    int unlocks = 0;
    for (int i = 0; i < 2000; ++i)
        unlocks += draw({{RandomPetUnlock, -5}, {RandomEggs, 3}, {RandomPetUnlock, 1}}) == RandomPetUnlock;
    // The weight of -5 counts as nothing, which leaves an unlock 1 chance in 4, or 500 of 2000
    // draws. The standard deviation is about 19, so a margin of 80 hardly ever fails by chance.
    EXPECT_NEAR(unlocks, 500, 80);
    // A lone entry is drawn even at weight 0; several without any weight leave nothing to choose
    // by.
    EXPECT_EQ(draw({{RandomPetUnlock, 0}}), RandomPetUnlock);
    EXPECT_THROW(draw({{RandomEggs, 0}, {RandomPetUnlock, 0}}), Base::Error);
}

TEST_F(ShopParametersTest, BuyingADealGrantsItAndTakesItsPrice) {
    Pet(0).Unlock();
    Player().SetDiamonds(100);
    Player().SetDailyDeal(0, DailyDealInfo::CreateEggsDailyDeal(Pet(0), 5, 10));
    Player().SetDailyDeal(1, DailyDealInfo::CreatePetUnlockDailyDeal(Pet(3), 60));
    Player().SetDailyDeal(2, DailyDealInfo::CreateInvalidDailyDeal());
    Hear(PlayerData::onDiamondsChangedAnalytics, "paid");

    Player().PurchaseDailyDeal(0);
    Player().PurchaseDailyDeal(1);
    // Slot 2 holds the invalid deal and 6 lies past the last slot. Neither refusal takes a
    // payment, as the list below shows.
    EXPECT_THROW(Player().PurchaseDailyDeal(2), Base::InvalidOperationError);
    EXPECT_THROW(Player().PurchaseDailyDeal(6), Base::RangeError);
    EXPECT_THAT(Heard(), ElementsAre("paid shop_purchase_daily_deal -10 daily_deal_0 ",
                                     "paid shop_purchase_daily_deal -60 daily_deal_1 "));
    EXPECT_EQ(Pet(0).EggCount(), 5);
    EXPECT_TRUE(Pet(3).IsUnlocked());
    EXPECT_TRUE(Player().IsDailyDealPurchased(3));

    Tune(R"({"dailyDealsCount": 2})");
    Hear(PlayerData::onDailyDealsRefreshed, "refreshed");
    Player().GenerateNewDailyDeals(true);
    Player().RefreshDailyDeals();
    Player().RefreshDailyDeals();
    EXPECT_THAT(Heard(), ElementsAre("refreshed 1", "refreshed 2"));
}

TEST_F(ShopParametersTest, TheExtraRewardCarriesItsSurplusIntoALongerBar) {
    Hear(PlayerData::onChestsExtraRewardProgressionIncreased, "up");
    Hear(PlayerData::onChestsExtraRewardProgressionReset, "reset");
    Hear(PlayerData::onChestsExtraRewardClaimed, "claimed");
    Testing::ExpectError("Can't claim chests extra reward at the moment.");
    Player().IncreaseChestsExtraRewardProgression(22);
    Player().ClaimChestsExtraReward(true);
    Player().ClaimChestsExtraReward(true);
    // The first bar is 10 long, so a claim at 22 carries 12 over, reported after the reset. The
    // next bar needs 50, so the second claim only logs the error and adds no key.
    EXPECT_THAT(Heard(), ElementsAre("up 22", "reset", "up 12", "claimed"));
    EXPECT_EQ(Player().Keys01(), 1);
}

TEST_F(ShopParametersTest, FreeEggsFollowTheTutorial) {
    Pet(0).Unlock();
    Shop().CollectShopFreeCommonEggRewards();
    EXPECT_EQ(Pet(0).EggCount(), 0);
    Player().SetFTUEState(static_cast<int>(FTUEState::Complete));
    Shop().CollectShopFreeCommonEggRewards();
    EXPECT_GT(Pet(0).EggCount(), 0);
    // The two collections bring one key in total, but eggs come only from the one after the
    // tutorial.
    EXPECT_EQ(Player().Keys01(), 1);
}

TEST_F(ShopParametersTest, ThePiggyBankFillsOnceAndSharesItsEggsAmongOwnedPets) {
    Hear(PlayerData::onPiggyBankEggsCollectedChanged, "eggs");
    Hear(PlayerData::onPiggyBankIsReady, "ready");
    Player().IncreasePiggyBankEggsCollected();
    Player().SetPageShopUnlocked(true);
    for (int egg = 0; egg < 3; ++egg)
        Player().IncreasePiggyBankEggsCollected();
    Player().SetPiggyBankEggsCollected(4);
    // The egg collected before the shop page opens is not counted, and the third one after it
    // finds the bank full at 2. Setting 4 directly passes that limit without a second "ready".
    EXPECT_THAT(Heard(), ElementsAre("eggs 1", "eggs 2", "ready", "eggs 4"));

    for (int ID : {0, 1, 2})
        Pet(ID).Unlock();
    Player().SetDiamonds(0);
    const auto bank = PiggyBankParameters::Instance();
    bank->CollectContent();
    EXPECT_EQ(Player().Diamonds(), 7);
    // The two owned common pets get 11 / 2 = 5 eggs each and the odd one is dropped. Pet 2 is
    // rare, and no rare eggs are set; pet 3 is not owned. The extra parentheses keep the commas in
    // the braces from splitting the macro's arguments.
    EXPECT_THAT((std::array{Pet(0).EggCount(), Pet(1).EggCount(), Pet(2).EggCount(), Pet(3).EggCount()}),
                ElementsAre(5, 5, 0, 0));

    Player().LevelUpPiggyBank();
    Player().LevelUpPiggyBank();
    // There are two levels, so the second level-up changes nothing more: the bank stays at the one
    // that needs 5.
    EXPECT_TRUE(bank->IsMaxLevel());
    EXPECT_EQ(bank->EggsRequired(), 5);
    EXPECT_EQ(Player().PiggyBankEggsCollected(), 0);
}

}  // namespace
}  // namespace Game
