/*
 * Checks the limited offer for one pet family: what it sells, at what price, and what a purchase
 * changes. While pets of the family are locked it sells their unlocking; after that it sells the
 * eggs that bring them to the average level of the player's other pets of the same rarity. The
 * fixture publishes a running offer, and each test then sets up the owned pets, because both the
 * lists and the reference levels are computed from them. Purchases work on a list drawn up
 * beforehand, which may be out of date by then.
 */
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"

#include "Engine/Time.h"
#include "Game/Events/HandFedContent.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/TimeLimitedOffers.h"
#include "Support/Base/ExpectedLog.h"

namespace Game {
namespace {

using Base::DateTime;
using testing::ElementsAre;

// The family of blobs: two commons, a rare, an epic and a legendary.
constexpr int kGloop = 10, kMochi = 11, kFizz = 12, kInkling = 13, kMarmalade = 14;
// Pets of other families.
constexpr int kEmber = 0, kOtherRare = 2, kThirdRare = 7;  // a common and two rares

struct PetFamilyOfferTest : EventsTest {
    PetFamilyOfferTest() {
        // The clock is set before the boot to 09:00, one hour into an offer that runs from 08:00
        // to 10:00.
        Engine::Time::SetNow(DateTime(2027, 1, 4, 9, 0, 0));
        BootWith(content);
        SkipTutorial();
        // With every pet locked, averages and locked lists depend only on the pets that a test
        // owns.
        for (const auto& pet : PetsList::Instance()->GetAllPetDatas())
            pet->SetUnlocked(false);
        // The family as a bit value, as the backend writes it.
        content->Publish("PetFamilyOffer.blobs", {{"m_TLEId", "blobs"},
                                                  {"m_TLOName", "Blobs"},
                                                  {"m_StartTime", "2027-01-04T08:00:00Z"},
                                                  {"m_DurationInSeconds", 7200},
                                                  {"m_CommonPrice", 100},
                                                  {"m_RarePrice", 200},
                                                  {"m_EpicPrice", 400},
                                                  {"m_LegendaryPrice", 800},
                                                  {"m_Family", 4}});
        RunFrames(3);
        Shop::onAnyPurchase.Add(&listener, [this] { ++purchases; });
    }

    // Leaving out the eggs empties the gauge, so a repeated call resets a pet completely.
    static PetData& Own(int id, int level, int eggs = 0) {
        PetData& pet = *PetsList::Instance()->GetPetDataByID(id);
        pet.SetUnlocked(true);
        pet.SetLevel(level);
        pet.SetEggCount(eggs);
        return pet;
    }
    // Asks the roster for the amount, so the expectations follow the price data instead of fixed
    // egg counts.
    static int EggsToReach(int id, int level) {
        const PetsList& roster = *PetsList::Instance();
        return roster.GetPriceToReachBaseLevel(*roster.GetPetDataByID(id), level);
    }
    // Keeps the order of the list, so comparing the IDs checks the order too.
    static std::vector<int> Ids(const PetDatas& pets) {
        std::vector<int> ids;
        for (const auto& pet : pets)
            ids.push_back(pet->ID());
        return ids;
    }

    std::shared_ptr<HandFedContent> content = std::make_shared<HandFedContent>();
    int purchases = 0;
};

TEST_F(PetFamilyOfferTest, ReferenceLevelsAverageThePlayersOtherPetsOfEachRarityRoundingDown) {
    Own(kEmber, 5);
    Own(kOtherRare, 3);
    Own(kThirdRare, 4);
    // The family's own pets count for nothing, however high.
    Own(kFizz, 30);
    Own(kInkling, 30);
    // Rares average (3 + 4) / 2 = 3.5, cut to 3. Had Fizz counted, the result would be 37 / 3, cut
    // to 12. A rarity without other owned pets falls back to 1, as the epic does despite Inkling's
    // 30.
    EXPECT_EQ(PetFamilyOffer::ReferenceLevels(PetCategory::Blob), (std::array{5, 3, 1, 1}));
}

TEST_F(PetFamilyOfferTest, TheOfferSellsTheLockedPetsFirstThenTheEggsEachPetLacks) {
    Own(kEmber, 5);
    Own(kOtherRare, 3);
    Own(kGloop, 1);
    const auto promotion = PetFamilyOffer::AvailablePromotion();
    ASSERT_NE(promotion, nullptr);
    const PetDatas locked = PetsList::Instance()->GetLockedPetsFromCategory(promotion->PetFamily());
    EXPECT_THAT(Ids(locked), ElementsAre(kMochi, kFizz, kInkling, kMarmalade));
    // One price per pet, chosen by its rarity.
    EXPECT_EQ(promotion->CalculatePrice(locked), 100 + 200 + 400 + 800);

    // With none locked: the commons up to 5 and the rare up to 3; the epic and the legendary have nobody to follow.
    Own(kMochi, 2);
    Own(kFizz, 1);
    Own(kInkling, 1);
    Own(kMarmalade, 1);
    // Gloop already holds all the eggs it needs, and is left out.
    Own(kGloop, 1, EggsToReach(kGloop, 5));
    const std::vector<LevelUpOfferPetData> lines = PetFamilyOffer::LevelUpLines(PetCategory::Blob);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].PetData->ID(), kMochi);
    EXPECT_EQ(lines[0].levelToReach, 5);
    EXPECT_EQ(lines[0].eggsNeeded, EggsToReach(kMochi, 5));
    EXPECT_EQ(lines[1].PetData->ID(), kFizz);
    EXPECT_EQ(lines[1].levelToReach, 3);
    // The level-up price also counts pets, not eggs: one common and one rare.
    EXPECT_EQ(promotion->CalculatePrice(PetFamilyOffer::PetsOf(lines)), 100 + 200);
    EXPECT_TRUE(PetFamilyOffer::IsAvailable());

    // Every pet is now at its reference level or holds the eggs for it, and none is locked, so
    // nothing is left to sell.
    Own(kMochi, 5);
    Own(kFizz, 3);
    EXPECT_FALSE(PetFamilyOffer::IsAvailable());
}

TEST_F(PetFamilyOfferTest, APurchaseChargesOnlyWhenItGivesSomething) {
    Player().SetDiamonds(5000);
    Own(kEmber, 5);
    Own(kGloop, 1);
    int unlockAlls = 0;
    TLEManager::onUnlockAllOfferBought.Add(&listener, [&] { ++unlockAlls; });
    // Taken before Mochi is unlocked, so the list still names four pets when it is bought. The
    // full 1500 is charged although only three of them are new.
    const PetDatas locked = PetsList::Instance()->GetLockedPetsFromCategory(PetCategory::Blob);
    // A pet of the list unlocked meanwhile is not unlocked again.
    Own(kMochi, 1);
    EXPECT_TRUE(PetFamilyOffer::PurchaseUnlockAll(locked, 1500));
    EXPECT_TRUE(PetsList::Instance()->GetLockedPetsFromCategory(PetCategory::Blob).empty());
    EXPECT_EQ(Player().Diamonds(), 3500);
    EXPECT_EQ(unlockAlls, 1);
    EXPECT_EQ(purchases, 1);

    // The same list again unlocks nothing: the purchase logs an error, returns false and leaves
    // the diamonds alone. The expectation has to be set before the call that logs.
    Testing::ExpectError("no Pet was unlocked");
    EXPECT_FALSE(PetFamilyOffer::PurchaseUnlockAll(locked, 1500));
    EXPECT_EQ(Player().Diamonds(), 3500);

    std::vector<TLEManager::Snapshots> given;
    TLEManager::onLevelUpAllOfferBought.Add(
        &listener,
        [&](const TLEManager::EggRewards&, const TLEManager::Snapshots& before) { given.push_back(before); });
    const std::vector<LevelUpOfferPetData> lines = PetFamilyOffer::LevelUpLines(PetCategory::Blob);
    // Gloop and Mochi, both at level 1, follow Ember to 5. No rare outside the family is owned, so
    // Fizz has a reference of 1 and needs nothing.
    ASSERT_EQ(lines.size(), 2);
    const int gloopEggs = lines[0].eggsNeeded;
    EXPECT_TRUE(PetFamilyOffer::PurchaseLevelUpAll(lines, 200));
    EXPECT_EQ(Player().Diamonds(), 3300);
    ASSERT_EQ(given.size(), 1);
    ASSERT_EQ(given[0].size(), 2);
    // The reveal starts from the gauges as they were.
    EXPECT_EQ(given[0][0].eggCount, 0);
    // The eggs land in the gauge. Eggs already held count towards the goal, so the offer has no
    // lines left.
    EXPECT_EQ(PetsList::Instance()->GetPetDataByID(kGloop)->EggCount(), gloopEggs);
    EXPECT_TRUE(PetFamilyOffer::LevelUpLines(PetCategory::Blob).empty());

    Testing::ExpectError("No EggRewards given");
    EXPECT_FALSE(PetFamilyOffer::PurchaseLevelUpAll({}, 200));
    EXPECT_EQ(Player().Diamonds(), 3300);
    // One unlock and one level-up; the two failed attempts raised no purchase event.
    EXPECT_EQ(purchases, 2);
}

TEST_F(PetFamilyOfferTest, AnswersAndPetsTextsKeepTheLayoutThatAnalyticsReads) {
    // The first argument is the player's yes or no, and a no is a refusal whatever the second
    // says. After a yes, the second separates a purchase from one that could not be paid.
    EXPECT_EQ(PetFamilyOffer::AnswerText(false, true), "refused");
    EXPECT_EQ(PetFamilyOffer::AnswerText(true, true), "bought");
    EXPECT_EQ(PetFamilyOffer::AnswerText(true, false), "cannot_affort");
    EXPECT_EQ(PetFamilyOffer::AnswerCode(false, false), 0);
    EXPECT_EQ(PetFamilyOffer::AnswerCode(true, false), 1);
    EXPECT_EQ(PetFamilyOffer::AnswerCode(true, true), 2);

    const PetsList& roster = *PetsList::Instance();
    const auto gloop = roster.GetPetDataByID(kGloop);
    const auto mochi = roster.GetPetDataByID(kMochi);
    EXPECT_EQ(PetFamilyOffer::UnlockPetsText({}), "[]");
    EXPECT_EQ(PetFamilyOffer::UnlockPetsText({gloop, mochi}),
              "[{\"Name\" : " + gloop->AssetName() + "},{\"Name\" : " + mochi->AssetName() + "}]");
    EXPECT_EQ(PetFamilyOffer::LevelUpPetsText({{gloop, gloop->GetPetGameData(), 5, 12}}),
              "[{\"Name\" : " + gloop->AssetName() + "\"levelToReach\" : 5,\"eggsNeeded\" : 12,}]");
}

}  // namespace
}  // namespace Game
