#include "Base/Errors.h"
#include "Base/Object.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/ShellTest.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Support/Base/ExpectedLog.h"

namespace Game {
namespace {

class ShopEventTabTest : public ShellTest {
protected:
    static Page_Shop& Shop() { return The<Page_Shop>("Page_Shop"); }
};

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
    const int bought = parameters.ConvertDiamondsIntoTLECurrency(30);
    EXPECT_GT(bought, 0);
    EXPECT_EQ(Player().Diamonds(), 0);
    EXPECT_EQ(Player().TLECurrency(), 5 + bought);
    EXPECT_EQ(received, (std::vector<std::pair<int, bool>>{{bought, false}}));
    Shop::onTLECurrencyReceived.RemoveAll(&listener);
}

TEST_F(ShopEventTabTest, AKeyOfferAddsItsKeyAndSpendsItsPriceAndOnlyThreeExist) {
    const TLEParametersData& parameters = TLEManager::Instance()->GetTLEParametersData();
    const int price = parameters.shopTLEKeyOffer3Price;
    Player().SetTLECurrency(price + 7);
    const int gold = Player().Keys03();
    Shop().PurchaseTLEKeyOffer(3);
    EXPECT_EQ(Player().Keys03(), gold + 1);
    EXPECT_EQ(Player().TLECurrency(), 7);
    for (const int index : {0, 4})
        EXPECT_THROW(Shop().PurchaseTLEKeyOffer(index), Base::RangeError) << index;
}

}  // namespace
}  // namespace Game
