// The limits that the rest of the game puts on the shop's data.
#include "Game/Data/Design/GiftBoxParametersData.h"
#include "Game/Data/Player/ProfileTest.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Game/Shop/ShopParameters.h"

namespace Game {
namespace {

// The player owns the one pet that the tutorial has given by the time that the shop opens.
class ShippedShopTest : public ProfileTest {
protected:
    // Several tests depend on this pet being owned, such as the tutorial deal, which gives it eggs
    // and then expects a level-up.
    ShippedShopTest() { FirstPet().Unlock(); }

    static ShopParameters& Shop() { return *ShopParameters::Instance(); }
    static PetData& FirstPet() { return Pet(Parameters().firstEggPetDataID); }

    // Skips pets that are already unlocked, so it can follow the constructor, which has unlocked
    // the first one.
    static void UnlockEveryPet() {
        for (const auto& pet : Player().GetPetDatas()) {
            if (!pet->IsUnlocked())
                pet->Unlock();
        }
    }
};

TEST_F(ShippedShopTest, TheTutorialsDealIsPaidByItsGiftAndBuysALevel) {
    const BaseData::DailyDealInfo& deal = Shop().FtueDailyDeal();
    EXPECT_EQ(deal.petID, FirstPet().ID());
    EXPECT_FALSE(deal.unlock || deal.purchased);
    EXPECT_GT(deal.price, 0);
    // The gift's diamonds must cover the price, or a new player could be stuck at the tutorial's
    // deal. Staying under the confirmation threshold keeps the payment question out of that step.
    EXPECT_LE(deal.price, DesignData().GetGiftBoxParametersData()->bigRewardDiamondsAmount);
    EXPECT_LT(deal.price, Parameters().paymentConfirmationThreshold);
    EggReward(deal).ApplyReward("test");
    EXPECT_TRUE(FirstPet().CanLevelUp());
}

TEST_F(ShippedShopTest, SixPricedDealsAreDrawnFromTheFirstPetToTheLast) {
    // Deals are drawn anew on each pass, so twenty passes give a bad draw more chances to show.
    // The check runs at both extremes: one owned pet, then every pet owned at a high tier, where
    // no unlock is left to sell.
    const auto expectFullShelves = [] {
        for (int day = 0; day < 20; ++day) {
            Player().GenerateNewDailyDeals(true);
            EXPECT_EQ(Player().DailyDeals().size(), 6u);
            EXPECT_TRUE(Player().DailyDealsSanityCheck());
        }
    };
    expectFullShelves();
    UnlockEveryPet();
    ReachTier(1000);
    expectFullShelves();

    EXPECT_GT(Shop().GetDailyDealsRefreshPrice(), 0);
    EXPECT_THAT(Shop().DailyDealsPools(), testing::Each(testing::Gt(0)));
    for (PetRarity rarity : kPetRarities) {
        EXPECT_GT(Shop().GetEggsDailyDealPrice(rarity), 0);
        EXPECT_GT(Shop().GetPetUnlockDailyDealPrice(rarity), 0);
    }
}

TEST_F(ShippedShopTest, PacksAndChestsHoldWhatTheirTilesShow) {
    // The braced list holds copies of the containers, which live until the loop ends.
    for (const MetaRewardsContainer& pack : {Shop().TimeLimitedStarterPackPetRewards(), Shop().BoosterPack00Rewards(),
                                             Shop().BoosterPack01Rewards(), Shop().BoosterPack02Rewards()}) {
        EXPECT_TRUE(pack.GetFirstRewardOfType(MetaRewardType::Eggs));
        EXPECT_TRUE(pack.GetFirstRewardOfType(MetaRewardType::HardCurrency));
        EXPECT_TRUE(pack.CanCollectRewards());
    }
    // Chests are numbered from 1 to 3, and 4 is out of range and throws. Both the first and the
    // regular contents need a pet unlock with a generator behind it.
    for (int chest = 1; chest <= 3; ++chest) {
        EXPECT_GE(Shop().GetEggsOffersExtraRewardProgressionValue(chest), 1);
        for (const auto& rewards :
             {Shop().GetEggsOfferMetaRewards(chest), Shop().GetFirstEggsOfferMetaRewards(chest)}) {
            const auto unlock = rewards.GetFirstRewardOfType(MetaRewardType::UnlockRandomPet);
            EXPECT_TRUE(unlock && unlock->GetPetUnlockGenerator()) << chest;
            EXPECT_TRUE(rewards.CanCollectRewards()) << chest;
        }
    }
    EXPECT_THROW(Shop().GetEggsOfferMetaRewards(4), Base::RangeError);
    // Starts at 2 because each pack is compared with the one before it; a larger number must mean
    // more diamonds.
    for (int pack = 2; pack <= 6; ++pack)
        EXPECT_GT(Shop().GetShopDiamondsOfferQuantity(pack), Shop().GetShopDiamondsOfferQuantity(pack - 1));
}

// Gold offers and gift boxes both count in whole worlds, whatever the names of their multipliers say.
TEST_F(ShippedShopTest, GoldOffersBeatAGiftBoxWithoutEndingTheGame) {
    const int giftBox = DesignData().GetGiftBoxParametersData()->bigRewardVoxelGoldMultiplier;
    for (int offer = 1; offer <= 3; ++offer) {
        EXPECT_GT(Shop().GetShopGoldOfferBlockMultiplier(offer), giftBox);
        // The upper bound grows with the price: one diamond buys at most the gold of one gift box.
        // With a gift box of 2 worlds, an offer at 50 diamonds could give up to 100.
        EXPECT_LE(Shop().GetShopGoldOfferBlockMultiplier(offer), giftBox * Shop().GetShopGoldOfferPrice(offer));
    }
}

TEST_F(ShippedShopTest, FreeEggsAndTheExtraRewardCanAlwaysBeCollected) {
    // Checks before it collects, so each later call also proves that an earlier collection does
    // not block the next one.
    const auto expectCollectable = [] {
        EXPECT_TRUE(Shop().GetFreeCommonEggsOfferMetaRewards().CanCollectRewards());
        EXPECT_TRUE(Shop().GetFreeRareEggsOfferMetaRewards().CanCollectRewards());
        EXPECT_TRUE(Player().ChestsExtraRewardCanBeCollected());
        Shop().CollectShopFreeCommonEggRewards();
        Shop().CollectShopFreeRareEggRewards();
    };
    expectCollectable();
    Player().SetFTUEState(static_cast<int>(FTUEState::Complete));
    expectCollectable();
    // Comes last because it cannot be undone within the test: with no pet left to unlock, the
    // rewards must still have something to give.
    UnlockEveryPet();
    expectCollectable();
}

TEST_F(ShippedShopTest, EveryPiggyBankGivesAllItsEggsAndIsWorthItsPrice) {
    // Eggs go only to owned pets, and a rarity without any is passed over, so the full sum can be
    // reached only with the pets unlocked.
    UnlockEveryPet();
    for (const auto& level : PiggyBankParameters::Instance()->PiggyBankContents()) {
        int eggs = 0;
        int worth = level.diamonds;
        for (const EggReward& reward : level.GetEggsRewards()) {
            eggs += reward.eggCount;
            worth += reward.eggCount * Shop().GetEggsDailyDealPrice(reward.petData->GetRarity());
        }
        // Stacks are equal and a remainder is dropped, so the split must divide the eggs: 10 eggs
        // in 3 stacks would give only 9 and fail here.
        EXPECT_EQ(eggs, level.commonEggs + level.rareEggs + level.epicEggs + level.legendaryEggs);
        // Eggs are valued at their daily deal price. The bank must be worth more than it costs,
        // yet cost more than the diamonds inside, so that the eggs make the bargain and buying it
        // never yields a profit in diamonds.
        EXPECT_GT(worth, level.price);
        EXPECT_GT(level.price, level.diamonds);
    }
}

}  // namespace
}  // namespace Game
