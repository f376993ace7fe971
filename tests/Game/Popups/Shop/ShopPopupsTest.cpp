#include "Game/Core/GameTest.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_HC_Offer.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UIPurchaseButton.h"

namespace Game {
namespace {

using enum OfferShortcode;

struct ShopPopupsTest : GameTest {
    ShopPopupsTest() { SkipTutorial(); }

    static PopupManager& Popups() { return *PopupManager::Instance(); }
    template <class T>
    static T& Open() {
        T& popup = Popups().OpenPopup<T>();
        return popup;
    }
};

TEST_F(ShopPopupsTest, TheDiamondPacksFrameTheSmallestThatCoversTheNeed) {
    auto& popup = Open<Popup_HC_Offer>();
    popup.Initialize(1);
    const int first = Shop::GetDiamondsQuantityForDiamondsPack(DIAMOND_PACK_1);
    const int third = Shop::GetDiamondsQuantityForDiamondsPack(DIAMOND_PACK_3);
    const std::pair<int, OfferShortcode> cases[] = {
        {1, DIAMOND_PACK_1},     {first, DIAMOND_PACK_1},     {first + 1, DIAMOND_PACK_2},
        {third, DIAMOND_PACK_3}, {third + 1, DIAMOND_PACK_4}, {1'000'000, DIAMOND_PACK_6},
    };
    for (const auto& [needed, best] : cases)
        EXPECT_EQ(popup.GetBestOfferShortcodeFromDiamondsNeeded(needed), best) << needed;
    RunSeconds(0.5);
    EXPECT_EQ(popup.Owner().Find("mainFrame/packs/pack1/highlight")->IsActiveInHierarchy(), true);
}

TEST_F(ShopPopupsTest, APackPickedThereIsDeliveredAndClosesIt) {
    std::vector<bool> answers;
    auto& popup = Open<Popup_HC_Offer>();
    popup.onOfferAnswered.Add(&listener, [&](bool wants) { answers.push_back(wants); });
    popup.Initialize(300);
    RunSeconds(0.5);
    const int diamonds = Player().Diamonds();
    const auto tile = popup.Owner().Find("mainFrame/packs/pack2/purchaseButton");
    tile->Get<UIPurchaseButton>()->ButtonClicked();
    EXPECT_EQ(Player().Diamonds(), diamonds + Shop::GetDiamondsQuantityForDiamondsPack(DIAMOND_PACK_2));
    EXPECT_TRUE(popup.IsClosing());
    EXPECT_EQ(answers, std::vector{true});

    auto& again = Open<Popup_HC_Offer>();
    again.onOfferAnswered.RemoveAll(&listener);
    again.onOfferAnswered.Add(&listener, [&](bool wants) { answers.push_back(wants); });
    again.Initialize(10);
    RunSeconds(0.5);
    again.CloseButtonClicked();
    EXPECT_EQ(answers, (std::vector{true, false}));
    EXPECT_EQ(Player().Diamonds(), diamonds + Shop::GetDiamondsQuantityForDiamondsPack(DIAMOND_PACK_2));
}

}  // namespace
}  // namespace Game
