/*
 * Checks how the limited-time event reaches the shop: buying its currency with diamonds, buying
 * keys with that currency, filling its names into texts, paying the advert bonus and showing the
 * tab with its timer. The tests run in the whole booted game and change the player, the event's
 * parameters and its phase directly. What the shop announces is collected by listeners local to a
 * test, which have to be removed before they go out of scope.
 */
#include "Base/Errors.h"
#include "Base/Object.h"
#include "Engine/Time.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Events/TLEPhase.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/ShellTest.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "QZR/Localization/Localization.h"
#include "Support/Base/ExpectedLog.h"

namespace Game {
namespace {

class ShopEventTabTest : public ShellTest {
protected:
    // Looks the page up on each call, so it stays right after a restart. Inside these tests Shop()
    // is this function, while Shop:: still names the game's class, because a name before :: is
    // looked up among types and namespaces.
    static Page_Shop& Shop() { return The<Page_Shop>("Page_Shop"); }
};

// Asking for 31 diamonds out of 30 must log the error, change neither balance and announce
// nothing. Asking for exactly 30 goes through and leaves 0.
TEST_F(ShopEventTabTest, DiamondsBuyEventCurrencyOnlyWhenThePlayerHasThem) {
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    struct Listener : Base::Object {
        std::vector<std::pair<int, bool>> seen;
        void On(int amount, bool withDiamonds) { seen.push_back({amount, withDiamonds}); }
    } listener;
    std::vector<std::pair<int, bool>>& received = listener.seen;
    Shop::onTLECurrencyReceived.Add(&listener, &Listener::On);

    Player().SetDiamonds(30);
    Player().SetTLECurrency(5);
    Testing::ExpectError("Tried to use 31 diamonds out of 30.");
    Page_Shop::PurchaseTLECurrencyWithDiamonds(31, "popup_hc_tle_convert");
    EXPECT_EQ(Player().Diamonds(), 30);
    EXPECT_EQ(Player().TLECurrency(), 5);
    EXPECT_TRUE(received.empty());

    Page_Shop::PurchaseTLECurrencyWithDiamonds(30, "popup_hc_tle_convert");
    // The expected amount comes from the event's own conversion, so the test holds when the rate
    // is tuned. The check that it is above 0 keeps the comparison from passing on an empty
    // purchase.
    const int bought = parameters.ConvertDiamondsIntoTLECurrency(30);
    EXPECT_GT(bought, 0);
    EXPECT_EQ(Player().Diamonds(), 0);
    EXPECT_EQ(Player().TLECurrency(), 5 + bought);
    EXPECT_EQ(received, (std::vector<std::pair<int, bool>>{{bought, false}}));
    // The event is static and the listener is a local, so it has to be taken off before the test
    // returns.
    Shop::onTLECurrencyReceived.RemoveAll(&listener);
}

TEST_F(ShopEventTabTest, AKeyOfferAddsItsKeyAndSpendsItsPriceAndOnlyThreeExist) {
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    const int price = parameters.shopTLEKeyOffer3Price;
    // Seven more than the price, so the balance left shows that exactly the price was spent.
    Player().SetTLECurrency(price + 7);
    const int gold = Player().Keys03();
    Shop().PurchaseTLEKeyOffer(3);
    EXPECT_EQ(Player().Keys03(), gold + 1);
    EXPECT_EQ(Player().TLECurrency(), 7);
    // Offers run from 1 to 3, and these are the nearest indexes outside on either side.
    for (const int index : {0, 4})
        EXPECT_THROW(Shop().PurchaseTLEKeyOffer(index), Base::RangeError) << index;
}

// Each filler replaces its own placeholders by the event's names and leaves every other text as it stands.
TEST_F(ShopEventTabTest, TheEventsNamesFillOnlyTheirOwnPlaceholders) {
    const TLEManager& events = *TLEManager::Instance();
    using Filler = std::string (TLEManager::*)(std::string_view) const;
    // Each row names the filler to call by a member pointer. Rows that give no language use
    // English.
    const struct {
        Filler fill;
        std::string_view text, expected;
        QZR::Language language = QZR::Language::English;
    } cases[] = {
        {&TLEManager::FillTLECurrencyNameString, "1 %tleCurrencyName%, 2 %tleCurrencyNamePlural%, %tleCurrencyName%",
         "1 pearl, 2 pearls, pearl"},
        // A name stands as it does inside a sentence, and takes a capital where it opens the text.
        {&TLEManager::FillTLECurrencyNameString, "%tleCurrencyNamePlural% left: 3", "Pearls left: 3"},
        // In every script, and with the Turkish dotted capital.
        {&TLEManager::FillTLECurrencyNameString, "%tleCurrencyNamePlural%: 3", "Жемчужины: 3", QZR::Language::Russian},
        {&TLEManager::FillTLECurrencyNameString, "%tleCurrencyNamePlural%: 3", "İnciler: 3", QZR::Language::Turkish},
        {&TLEManager::FillTLECurrencyNameString, "+25 %tleCurrencyNamePlural%", "+25 inciler", QZR::Language::Turkish},
        {&TLEManager::FillTLECurrencyNameString, "x2 %tleCurrencyNamePlural%", "x2 Perlen", QZR::Language::German},
        {&TLEManager::FillTLECurrencyNameString, "%tleName% keeps 100%", "%tleName% keeps 100%"},
        {&TLEManager::FillTLENameString, "Welcome to %tleName%!", "Welcome to The Deep Tide!"},
        {&TLEManager::FillTLETabNameString, "%tleTabName% / %tleName%", "Tide / %tleName%"},
        {&TLEManager::FillTLEFamilyNameString, "A %familyName% among %familyNamePlural%",
         "A Leviathan among Leviathans"},
    };
    for (const auto& [fill, text, expected, language] : cases) {
        // Set for each row, since the row before may have left another language behind.
        QZR::Localization::Instance()->SetCurrentLanguage(language);
        EXPECT_EQ((events.*fill)(text), expected) << text;
    }
    // The language belongs to a shared instance, so it is put back to English for whatever runs
    // next.
    QZR::Localization::Instance()->SetCurrentLanguage(QZR::Language::English);
}

// A free eggs advert pays its event currency only while the loot phase runs, and says so to the shop's listeners.
TEST_F(ShopEventTabTest, AFreeEggsAdvertPaysEventCurrencyOnlyDuringTheLoot) {
    TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    // The two amounts are fixed here so that the sums below do not depend on the event's tuning.
    // The 0 tests a bonus that changes no balance.
    parameters.freeEggsOfferTLERewardAmount = 7;
    parameters.freeRareEggsOfferTLERewardAmount = 0;
    struct Listener : Base::Object {
        std::vector<std::pair<int, bool>> seen;
        void On(int amount, bool fromStore) { seen.push_back({amount, fromStore}); }
    } listener;
    Shop::onTLECurrencyReceived.Add(&listener, &Listener::On);
    const ShopParameters& shop = *ShopParameters::Instance();
    for (const auto& pet : PetsList::Instance()->GetAllPetDatas())
        pet->SetUnlocked(true);

    Player().SetTLECurrency(3);
    // Without this the unchanged balance below would prove nothing about the phase.
    ASSERT_FALSE(TLEManager::Instance()->TLEisLootActive());
    shop.CollectShopFreeCommonEggRewards();
    shop.CollectShopFreeRareEggRewards();
    EXPECT_EQ(Player().TLECurrency(), 3);
    EXPECT_TRUE(listener.seen.empty());

    Player().SetTLEPhase(static_cast<int>(TLEPhase::LOOT));
    ASSERT_TRUE(TLEManager::Instance()->TLEisLootActive());
    shop.CollectShopFreeCommonEggRewards();
    shop.CollectShopFreeRareEggRewards();
    // The 3 from before, plus 7 for the common eggs and 0 for the rare ones.
    EXPECT_EQ(Player().TLECurrency(), 10);
    // A bonus of nothing is still announced.
    EXPECT_EQ(listener.seen, (std::vector<std::pair<int, bool>>{{7, true}, {0, true}}));
    Shop::onTLECurrencyReceived.RemoveAll(&listener);
}

// A player who enters during the loot phase gets the tab, counting down to the loot's end on the event's own clock,
// which is UTC whatever the player's zone. The bonuses wear the event only while the loot pays event currency.
TEST_F(ShopEventTabTest, TheTabCountsDownInUtcAndTheBonusesWearTheEventOnlyDuringTheLoot) {
    Player().SetPageShopUnlocked(true);
    // Saved before the restart, so the game boots with the shop page already unlocked.
    Player().SaveData();
    Quit();
    Boot();
    RunSeconds(1);
    // The moment stays the same and just the player's zone moves three hours from UTC. A countdown
    // that mixed in local time would be three hours off.
    Engine::Time::SetNow(Engine::Time::Now(), Base::TimeSpan(3, 0, 0));
    TLEManager& events = *TLEManager::Instance();
    TLEParametersData& parameters = events.GetTLEParametersData();
    // The extra 20 seconds keep the frames that follow from turning 30m into 29m.
    parameters.TLELootEndDate = Engine::Time::UtcNow().AddHours(2).AddMinutes(30).AddSeconds(20);
    parameters.TLECompleteEndDate = parameters.TLELootEndDate.AddHours(24);
    events.SetPhase(TLEPhase::LOOT);
    events.SetStartPhase(TLEPhase::LOOT);
    // Raised after the dates and phases are set, so that listeners find them in place.
    TLEManager::onTLEStart.Raise(TLEPhase::LOOT);
    RunFrames(2);
    EXPECT_TRUE(Shop().TLETabShown());
    EXPECT_EQ(TextOf("Page_Shop/tleExpirationTimer"), "2h 30m");
    EXPECT_TRUE(Shop().PermanentOffersShowTLE());

    // The tab outlives the loot and now counts to the event's full end, 2h 30m plus 24 hours. That
    // is 26h 30m, shown by its two largest units as 1d 2h.
    events.SetPhase(TLEPhase::SHOP_ONLY);
    TLEManager::onTLEEndLoot.Raise();
    RunFrames(2);
    EXPECT_TRUE(Shop().TLETabShown());
    EXPECT_EQ(TextOf("Page_Shop/tleExpirationTimer"), "1d 2h");
    EXPECT_FALSE(Shop().PermanentOffersShowTLE());
    EXPECT_FALSE(Shop().FreeEggsOffersShowTLE());
}

}  // namespace
}  // namespace Game
