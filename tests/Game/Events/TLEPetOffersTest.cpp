#include "Engine/Time.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/HandFedContent.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Events/TLE_FTUE.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/Popups/Popup_PaymentConfirmation.h"
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_LevelUpAll.h"
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_UnlockAll.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_LevelUpDisplay.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_UnlockAllDisplay.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Services/Http/Http.h"
#include "Support/Base/ExpectedLog.h"

#include <map>

namespace Game {
namespace {

using testing::ElementsAre;
namespace Http = Services::Http;

// The shipped event (pets 40 to 44, all boosted), published by hand on the server's clock.
class TLEPetOffersTest : public EventsTest {
protected:
    TLEPetOffersTest() {
        BootWith(backend);
        SkipTutorial();
        RunFrames(2);
        Http::SetTransport([](const Http::Request&, const Http::Completion& done) {
            done({.status = 200,
                  .headers = {{"date", Engine::Time::UtcNow().ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'")}}});
        });
        RunSeconds(21);
        PlayerData::onDiamondsChangedAnalytics.Add(&listener, [this](const std::string& origin, int, const std::string&,
                                                                     const std::string&) { spent.push_back(origin); });
        PlayerData::onTLECurrencyChangedAnalytics.Add(&listener,
                                                      [this](const std::string& origin, int, const std::string&,
                                                             const std::string&) { pearlOrigins.push_back(origin); });
    }

    static TLEManager& Manager() { return *TLEManager::Instance(); }
    static PetData& Pet(int id) { return *PetsList::Instance()->GetPetData(id); }

    // 12 hours of announcement, 48 of gathering and 24 of shop only, begun `sinceStart` hours ago.
    void Publish(double sinceStart) {
        const Base::DateTime start = Engine::Time::UtcNow().AddHours(-sinceStart);
        backend->Publish("CustomTLEContent.tides", HandFedContent::Event("tides", start, 12, 48, 24));
        RunFrames(2);
    }

    // Runs `seconds`, putting away every popup but those of type `kept` as it comes.
    void HideOtherPopupsFor(int seconds, PopupTypeEnum kept) {
        PopupManager& popups = *PopupManager::Instance();
        for (int second = 0; second < seconds; ++second) {
            RunSeconds(1);
            const std::vector<Engine::Ref<Popup>> open(popups.OpenPopups().begin(), popups.OpenPopups().end());
            for (const auto& popup : open)
                if (popup && popup->GetPopupTypeEnum() != kept)
                    popup->HidePopup();
        }
    }

    void PassHours(double hours) {
        Engine::Time::SetNow(Engine::Time::Now().AddHours(hours));
        RunSeconds(61);
    }

    std::shared_ptr<HandFedContent> backend = std::make_shared<HandFedContent>();
    std::vector<std::string> spent, pearlOrigins;
};

TEST_F(TLEPetOffersTest, TheShopPhaseSellsTheLockedPetsThenTheEggsTheCarouselShowed) {
    Publish(61);
    ASSERT_EQ(Manager().Phase(), TLEPhase::SHOP_ONLY);
    EXPECT_TRUE(Manager().UnlockAllOfferIsActive());
    EXPECT_FALSE(Manager().LevelUpAllOfferIsActive());

    // The player's other pets stand at level 5 in every rarity: the new ones lag behind, though not as far as the
    // event's minimum levels would have them.
    for (const PetRarity rarity : kPetRarities) {
        for (const auto& pet : PetsList::Instance()->GetPetsWithRarity(rarity)) {
            if (!Manager().IsTLEPet(pet.Get())) {
                pet->SetUnlocked(true);
                pet->SetLevel(5);
            }
        }
    }
    Player().SetDiamonds(5000);
    spent.clear();
    Manager().OnUnlockAllOfferBought(1380, ShoppingOrigin::POPUP);
    for (const auto& pet : Manager().GetEntireUnlockablePetsList())
        EXPECT_TRUE(pet->IsUnlocked()) << pet->ID();
    EXPECT_FALSE(Manager().UnlockAllOfferIsActive());
    EXPECT_EQ(Player().Diamonds(), 5000 - 1380);
    EXPECT_THAT(spent, ElementsAre("POPUP_tle_dynamic_unlock_all"));

    // Then the level-up offer follows (a second later, on a free screen, past the reveals of the new pets).
    Manager().RefreshDynamicOffers(false, true);
    EXPECT_TRUE(Manager().LevelUpAllOfferIsActive());
    const std::vector<LevelUpOfferPetData> shown = Manager().GetTLELevelUpOfferPetData();
    ASSERT_FALSE(shown.empty());
    // The carousel's lines are raised to the event's minimum levels; the popup's are not.
    int shownEggs = 0, popupEggs = 0;
    for (const auto& line : shown)
        shownEggs += line.eggsNeeded;
    for (const auto& line : Manager().GetLevelUpOfferValues(Manager().GetEntireUnlockablePetsList()))
        popupEggs += line.eggsNeeded;
    ASSERT_GT(shownEggs, popupEggs);

    std::map<int, int> given;
    TLEManager::onLevelUpAllOfferBought.Add(&listener, [&](const auto& rewards, const auto&) {
        for (const EggReward& reward : rewards)
            given[reward.petData->ID()] += reward.eggCount;
    });
    spent.clear();
    Manager().OnLevelUpAllOfferBought(900, ShoppingOrigin::SHOP);
    std::map<int, int> expected;
    for (const auto& line : shown)
        expected[line.PetData->ID()] = line.eggsNeeded;
    EXPECT_EQ(given, expected) << "from the shop, the eggs that the carousel showed";
    EXPECT_THAT(spent, ElementsAre("SHOP_tle_dynamic_unlock_all"));
    EXPECT_FALSE(Manager().LevelUpAllOfferIsActive());
}

TEST_F(TLEPetOffersTest, ALevelUpWithNothingToGiveSpendsNothing) {
    Publish(61);
    for (const auto& pet : Manager().GetEntireUnlockablePetsList())
        pet->SetUnlocked(true);
    Player().SetDiamonds(5000);
    // Every event pet as high as the others of its rarity, and above the minimums.
    for (const auto& pet : PetsList::Instance()->GetAllPetDatas())
        if (pet->IsUnlocked())
            pet->SetLevel(20);
    Testing::ExpectError("No EggRewards given when buying LevelUpAllOffer.");
    Manager().OnLevelUpAllOfferBought(900, ShoppingOrigin::POPUP);
    EXPECT_EQ(Player().Diamonds(), 5000);
}

// The player presses the offer's affordable button and says yes.
template <class Display, class Popup>
void PressAndAccept(Popup& popup) {
    popup.Owner().template GetInChildren<Display>()->Purchase();
    Popup_PaymentConfirmation::onPopupPaymentConfirmationClosed.Raise(true);
}

TEST_F(TLEPetOffersTest, AnOfferThatFindsNothingLeftToGiveChargesNothingAndReportsNoPurchase) {
    Publish(61);
    ASSERT_TRUE(Manager().UnlockAllOfferIsActive());
    Player().SetDiamonds(5000);
    std::vector<bool> answers;
    Popup_TLE_DynamicOffer_UnlockAll::onOfferAnswered.Add(&listener, [&](bool bought) { answers.push_back(bought); });
    Popup_TLE_DynamicOffer_LevelUpAll::onOfferAnswered.Add(&listener, [&](bool bought) { answers.push_back(bought); });
    PopupManager& popups = *PopupManager::Instance();

    // The unlock-all popup shows the locked pets; they are all unlocked by other means before the yes.
    auto& unlockAll = popups.OpenPopup<Popup_TLE_DynamicOffer_UnlockAll>();
    unlockAll.Init(Manager().GetRemainingPetsToUnlock(), 0);
    for (const auto& pet : Manager().GetEntireUnlockablePetsList())
        pet->SetUnlocked(true);
    PressAndAccept<UI_TLE_DynamicOffer_UnlockAllDisplay>(unlockAll);
    RunSeconds(1);
    EXPECT_EQ(Player().Diamonds(), 5000);
    EXPECT_FALSE(popups.IsPopupVisible<Popup_TLE_DynamicOffer_UnlockAll>());

    // Nor does the carousel's purchase charge for pets already owned.
    Testing::ExpectError("Purchased the event's UnlockAll but no Pet was unlocked!");
    Manager().OnUnlockAllOfferBought(1380, ShoppingOrigin::SHOP);
    EXPECT_EQ(Player().Diamonds(), 5000);

    // The level-up popup opens when every event pet already stands as high as the others of its rarity.
    for (const auto& pet : PetsList::Instance()->GetAllPetDatas())
        if (pet->IsUnlocked())
            pet->SetLevel(20);
    auto& levelUpAll = popups.OpenPopup<Popup_TLE_DynamicOffer_LevelUpAll>();
    levelUpAll.Init(Manager().GetLevelUpOfferValues(Manager().GetEntireUnlockablePetsList()), 900);
    PressAndAccept<UI_TLE_DynamicOffer_LevelUpDisplay>(levelUpAll);
    RunSeconds(1);
    EXPECT_EQ(Player().Diamonds(), 5000);
    EXPECT_FALSE(popups.IsPopupVisible<Popup_TLE_DynamicOffer_LevelUpAll>());
    EXPECT_THAT(answers, testing::IsEmpty()) << "hidden without a bought answer";
}

TEST_F(TLEPetOffersTest, IdsOutsideTheRosterAreSkipped) {
    TLEParametersData& parameters = Manager().GetTLEParametersData();
    const auto kept = parameters.orderedUnlockablePetOffers;
    parameters.orderedUnlockablePetOffers = {{40, 100}, {9999, 5}, {-3, 5}, {41, 200}};
    Testing::ExpectError("Invalid PetData (ID: 9999) in OrderedUnlockablePetOffers.");
    Testing::ExpectError("Invalid PetData (ID: -3) in OrderedUnlockablePetOffers.");
    const PetDatas pets = Manager().GetEntireUnlockablePetsList();
    parameters.orderedUnlockablePetOffers = kept;
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]->ID(), 40);
    EXPECT_EQ(pets[1]->ID(), 41);
}

TEST_F(TLEPetOffersTest, BoostedPetsReachTheBestLevelOfTheirRarityWhileTheGatheringRuns) {
    PetData& boosted = Pet(40);
    boosted.SetUnlocked(true);
    boosted.SetLevel(3);
    PetData* other = nullptr;
    for (const auto& pet : PetsList::Instance()->GetPetsWithRarity(boosted.GetRarity()))
        if (pet->ID() < 40)
            other = pet.Get();
    ASSERT_NE(other, nullptr);
    other->SetUnlocked(true);
    other->SetLevel(12);

    Publish(13);
    ASSERT_EQ(Manager().Phase(), TLEPhase::LOOT);
    EXPECT_EQ(boosted.EffectiveLevel(), std::min(12, boosted.MaxLevel()));
    other->SetLevel(13);
    PetData::onPetBaseLevelChanged.Raise(*other);
    EXPECT_EQ(boosted.EffectiveLevel(), std::min(13, boosted.MaxLevel()));

    PassHours(48);
    ASSERT_EQ(Manager().Phase(), TLEPhase::SHOP_ONLY);
    EXPECT_EQ(boosted.EffectiveLevel(), 3);
}

// The shop phase's offer asks for its popup once a start; a player not yet far enough gets it at the first tier change
// that takes them past the thresholds, and no later one brings it back.
TEST_F(TLEPetOffersTest, TheOfferPopupWaitsForAFarEnoughPlayerAndComesOnce) {
    PopupManager& popups = *PopupManager::Instance();
    Statistics().SetTimeTravelsPerformed(0);
    WorldData::Instance()->SetTierCount(9);
    Publish(61);
    ASSERT_TRUE(Manager().UnlockAllOfferIsActive());
    RunSeconds(1);
    EXPECT_FALSE(popups.IsPopupVisible(PopupTypeEnum::Popup_TLE_DynamicOffer_UnlockAll)) << "no time travel yet";

    Statistics().SetTimeTravelsPerformed(1);
    WorldData::Instance()->SetTierCount(10);
    // The time travel brings the starter pack first; the offer waits for it.
    HideOtherPopupsFor(3, PopupTypeEnum::Popup_TLE_DynamicOffer_UnlockAll);
    ASSERT_TRUE(popups.IsPopupVisible(PopupTypeEnum::Popup_TLE_DynamicOffer_UnlockAll));
    popups.ClosePopup<Popup_TLE_DynamicOffer_UnlockAll>();
    RunSeconds(1);
    WorldData::Instance()->SetTierCount(11);
    RunSeconds(1);
    EXPECT_FALSE(popups.IsPopupVisible(PopupTypeEnum::Popup_TLE_DynamicOffer_UnlockAll));
    EXPECT_FALSE(popups.HasAlreadyScheduledSlot(PopupPriority::Popup_DynamicOffer));
}

// Bought in the carousel while its popup waited for the screen: the popup would sell pets already unlocked.
TEST_F(TLEPetOffersTest, AnOfferBoughtWhileItsPopupWaitsOpensNothing) {
    PopupManager& popups = *PopupManager::Instance();
    Statistics().SetTimeTravelsPerformed(1);
    WorldData::Instance()->SetTierCount(9);
    for (const PetRarity rarity : kPetRarities) {
        for (const auto& pet : PetsList::Instance()->GetPetsWithRarity(rarity)) {
            if (!pet->IsTLEPet()) {
                pet->SetUnlocked(true);
                pet->SetLevel(5);
            }
        }
    }
    Player().SetDiamonds(5000);
    Publish(61);
    ASSERT_TRUE(Manager().UnlockAllOfferIsActive());
    Manager().OnUnlockAllOfferBought(1380, ShoppingOrigin::SHOP);
    // The new pets' reveals stand in between; whatever comes after them, the unlock-all popup never does.
    HideOtherPopupsFor(20, PopupTypeEnum::Popup_TLE_DynamicOffer_UnlockAll);
    EXPECT_FALSE(popups.IsPopupVisible(PopupTypeEnum::Popup_TLE_DynamicOffer_UnlockAll));
    EXPECT_TRUE(Manager().LevelUpAllOfferIsActive());
}

// An event's pet is coming while the event is announced, and a locked one is found in the event's tab while the
// event sells it; before and after, it is a pet like the others.
TEST_F(TLEPetOffersTest, AnEventPetIsComingSoonThenFoundInTheEventsTab) {
    std::vector<std::string> routes;
    Page_Shop::focusOnTLEPets.Add(&listener, [&] { routes.push_back("event"); });
    Page_Shop::focusOnEggsOffers.Add(&listener, [&] { routes.push_back("eggs"); });
    EXPECT_TRUE(Pet(41).IsTLEPet());
    EXPECT_FALSE(Pet(3).IsTLEPet());

    Publish(6);
    ASSERT_EQ(Manager().Phase(), TLEPhase::ANNOUNCEMENT);
    EXPECT_TRUE(Pet(41).IsComingSoon());
    EXPECT_FALSE(Pet(3).IsComingSoon());

    PassHours(7);
    ASSERT_EQ(Manager().Phase(), TLEPhase::LOOT);
    EXPECT_FALSE(Pet(41).IsComingSoon());
    Popup_PetDetails::ShowWhereToObtain(41);
    PassHours(72);
    ASSERT_EQ(Manager().Phase(), TLEPhase::INACTIVE);
    Popup_PetDetails::ShowWhereToObtain(41);
    EXPECT_THAT(routes, ElementsAre("event", "eggs"));
}

struct TopUp {
    int held;
    int after;
    std::vector<std::string> origins;
};

class TLETutorialTopUpTest : public TLEPetOffersTest, public testing::WithParamInterface<TopUp> {};

TEST_P(TLETutorialTopUpTest, TheBuyStepTopsThePearlsUpToTheFirstPet) {
    Publish(13);
    TLE_FTUE& tutorial = *TLE_FTUE::Instance();
    ASSERT_EQ(tutorial.CurrentState(), TLE_FTUEState::WELCOME);
    Player().SetTLECurrency(GetParam().held);
    pearlOrigins.clear();
    tutorial.SetFTUEState(TLE_FTUEState::SHOP_MENU);
    tutorial.SetFTUEState(TLE_FTUEState::BUY_PET);
    EXPECT_EQ(Player().TLECurrency(), GetParam().after);
    EXPECT_EQ(pearlOrigins, GetParam().origins);
}

INSTANTIATE_TEST_SUITE_P(Purses, TLETutorialTopUpTest,
                         testing::Values(TopUp{30, 100, {"tle_ftue"}}, TopUp{0, 100, {"tle_ftue"}}, TopUp{100, 100, {}},
                                         TopUp{150, 150, {}}));

TEST_F(TLEPetOffersTest, AnEventThatEndedUnfinishedAsksForNoWelcome) {
    Publish(13);
    ASSERT_EQ(TLE_FTUE::Instance()->CurrentState(), TLE_FTUEState::WELCOME);
    PassHours(72);
    ASSERT_EQ(Manager().Phase(), TLEPhase::INACTIVE);
    Statistics().SetTimeTravelsPerformed(4);
    WorldData::Instance()->SetTierCount(9);
    EXPECT_FALSE(PopupManager::Instance()->HasAlreadyScheduledSlot(PopupPriority::Popup_TLE_FTUE));
    RunSeconds(1);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupVisible(PopupTypeEnum::Popup_TLE_FTUE));
}

}  // namespace
}  // namespace Game
