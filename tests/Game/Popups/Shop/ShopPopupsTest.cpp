/*
 * Checks how shop offers are shown, priced, bought and withdrawn across popups, tiles and the
 * purchase button. Tests set up the shared player, shop, event or world state, open a popup or
 * build a tile, then press its buttons or raise the shop's events. Some effects are due at once
 * and are checked straight after the call, while others need frames or seconds to run first. Many
 * of the events are static and so outlive a popup; the listeners are registered under the
 * fixture's own key.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/PopupPriority.h"
#include "Game/Popups/Shop/Popup_Ad_Remover.h"
#include "Game/Popups/Shop/Popup_HC_Offer.h"
#include "Game/Popups/Shop/Popup_TLECurrency_Offer.h"
#include "Game/Popups/Shop/Popup_TimeLimitedStarterPack.h"
#include "Game/Popups/Shop/Popup_VIPPack.h"
#include "Game/Shop/Hud/UI_TimeLimitedStarterPackHUDButton.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UIPurchaseButton.h"
#include "Game/Shop/Tiles/UI_Free_Diamonds_Offer.h"
#include "Game/Shop/Tiles/UI_TimeLimitedStarterPackDisplay.h"
#include "Game/Shop/VIPPackSystem.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "QZR/Localization/Localization.h"
#include "Support/Base/ExpectedLog.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using enum OfferShortcode;

struct ShopPopupsTest : GameTest {
    ShopPopupsTest() { SkipTutorial(); }

    static PopupManager& Popups() { return *PopupManager::Instance(); }
    // Returns before time is run, so a test can call Initialize or Init on the popup first and let
    // it play its opening afterwards.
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
    // Each pack is tried at its edge: a need equal to its content still picks it, and one diamond
    // more moves on to the next. A need of a million ends at pack 6.
    const std::pair<int, OfferShortcode> cases[] = {
        {1, DIAMOND_PACK_1},     {first, DIAMOND_PACK_1},     {first + 1, DIAMOND_PACK_2},
        {third, DIAMOND_PACK_3}, {third + 1, DIAMOND_PACK_4}, {1'000'000, DIAMOND_PACK_6},
    };
    for (const auto& [needed, best] : cases)
        EXPECT_EQ(popup.GetBestOfferShortcodeFromDiamondsNeeded(needed), best) << needed;
    RunSeconds(0.5);
    // The frame follows the need of 1 given to Initialize; the questions asked in the loop don't
    // move it.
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
    // The diamonds, the closing and the answer are all due within this call, as no frame runs
    // before the checks.
    tile->Get<UIPurchaseButton>()->ButtonClicked();
    EXPECT_EQ(Player().Diamonds(), diamonds + Shop::GetDiamondsQuantityForDiamondsPack(DIAMOND_PACK_2));
    EXPECT_TRUE(popup.IsClosing());
    EXPECT_EQ(answers, std::vector{true});

    auto& again = Open<Popup_HC_Offer>();
    // The popup object may be the one used before, with its listener still attached. Removing it
    // first keeps one answer from being recorded twice.
    again.onOfferAnswered.RemoveAll(&listener);
    again.onOfferAnswered.Add(&listener, [&](bool wants) { answers.push_back(wants); });
    again.Initialize(10);
    RunSeconds(0.5);
    // Closing by the cross answers false and leaves the diamonds as the first purchase left them.
    again.CloseButtonClicked();
    EXPECT_EQ(answers, (std::vector{true, false}));
    EXPECT_EQ(Player().Diamonds(), diamonds + Shop::GetDiamondsQuantityForDiamondsPack(DIAMOND_PACK_2));
}

TEST_F(ShopPopupsTest, EventCurrencyCostsTheCeilingOfItsDiamondsAndAShortageOpensThePacksOverIt) {
    TLEParametersData& event = TLEManager::Instance()->GetTLEParametersData();
    // Diamonds are the amount divided by the rate, rounded up: 10 / 0.4 = 25, 10 / 3 = 3.33 gives
    // 4, and 7 / 2 = 3.5 gives 4.
    for (const auto [rate, amount, diamonds] : {std::tuple{0.4f, 10, 25}, {3.0f, 10, 4}, {2.0f, 7, 4}}) {
        event.diamondsToTLECConversionRate = rate;
        EXPECT_EQ(Popup_TLECurrency_Offer::GetAmountOfHardCurrencyNeededToBuyAmountOfTLECurrency(amount), diamonds);
    }
    // A rate of zero has no price, so it throws instead of dividing.
    event.diamondsToTLECConversionRate = 0;
    EXPECT_THROW(Popup_TLECurrency_Offer::GetAmountOfHardCurrencyNeededToBuyAmountOfTLECurrency(1),
                 Base::InvalidOperationError);

    event.diamondsToTLECConversionRate = 0.4f;
    std::vector<int> exchanges;
    Popup_TLECurrency_Offer::onOfferPurchasedAndClose.Add(&listener, [&](int paid) { exchanges.push_back(paid); });
    // The price is 25 and the player holds 10, so the packs popup must ask for the missing 15, not
    // for the full price.
    Player().SetDiamonds(10);
    auto& offer = Open<Popup_TLECurrency_Offer>();
    offer.Init(10);
    RunSeconds(0.5);
    offer.AcceptOffer();
    ASSERT_TRUE(Popups().IsPopupVisible<Popup_HC_Offer>());
    EXPECT_EQ(Popups().GetVisiblePopup<Popup_HC_Offer>()->DiamondsNeeded(), 15);
    EXPECT_TRUE(exchanges.empty());
    RunSeconds(0.5);
    Popups()
        .GetVisiblePopup<Popup_HC_Offer>()
        ->Owner()
        .Find("mainFrame/packs/pack1/purchaseButton")
        ->Get<UIPurchaseButton>()
        ->ButtonClicked();
    RunSeconds(0.5);
    EXPECT_TRUE(Popups().IsPopupVisible<Popup_TLECurrency_Offer>());
    EXPECT_TRUE(exchanges.empty());  // the player presses again

    // The pack has brought the diamonds to 25 or more, so this press pays. The event reports the
    // diamonds spent, 25, and not the 10 of event currency bought.
    offer.AcceptOffer();
    EXPECT_EQ(exchanges, std::vector{25});
    EXPECT_TRUE(offer.IsClosing());
    // Gives the popup time to finish closing before the next purchase is made.
    RunSeconds(0.5);
    // Its listeners went with it: a later pack bought elsewhere reaches nothing of it.
    Shop::Instance()->RequestStoreOffer(DIAMOND_PACK_1);
    EXPECT_EQ(exchanges, std::vector{25});
}

TEST_F(ShopPopupsTest, TheVipBundleIsForSaleWhileItsOfferRunsAndTwoPerksAreMissing) {
    VIPPackSystem& vip = *VIPPackSystem::Instance();
    const Base::DateTime now = Engine::Time::UtcNow();
    int availabilityEvents = 0;
    VIPPackSystem::onVIPPackAvailabilityChanged.Add(&listener, [&] { ++availabilityEvents; });
    // This one carries the same offer name as the real one below and runs for the same time; only
    // its type differs.
    Shop::Instance()->AddOrUpdateTimeLimitedOffer(std::make_shared<ShopPromotion>(
        "promo", "VIPPack", now, now.AddSeconds(600), OfferName::DiamondsToEggs001, 1, ""));
    Shop::onShopTimeLimitedOffersUpdated.Raise();
    EXPECT_FALSE(vip.VIPPackOfferIsActive());  // only a simple offer of that name counts
    EXPECT_FALSE(vip.VIPPackIsUnlocked());

    Shop::Instance()->AddOrUpdateTimeLimitedOffer(
        std::make_shared<SimpleTimeLimitedOffer>("vip", "VIPPack", now, now.AddSeconds(600)));
    Shop::onShopTimeLimitedOffersUpdated.Raise();
    // Raised again in the same frame to show that repeated updates are gathered into one
    // availability event.
    Shop::onShopTimeLimitedOffersUpdated.Raise();
    EXPECT_TRUE(vip.VIPPackIsUnlocked());
    RunFrames(2);
    EXPECT_EQ(availabilityEvents, 2);  // one for the unlock, one for all of that frame
    EXPECT_TRUE(vip.VIPPackIsAvailable());
    // Two frames have passed of the 600 seconds, so more than 599 must be left.
    EXPECT_GT(vip.GetRemainingTime(), Base::TimeSpan::FromSeconds(599));

    // The bundle depends on the perks already owned. With adverts removed one is gone, and the
    // pack with the other two is offered.
    Player().SetAdsRemoved(true);
    EXPECT_EQ(vip.GetVIPPackParameters().GetOfferShortCode(), VIP_PACK_GB_ED);
    vip.OpenVIPPackPopup(false);
    ASSERT_TRUE(Popups().IsPopupVisible<Popup_VIPPack>());
    RunSeconds(0.5);
    Popups().ClosePopup<Popup_VIPPack>();
    RunSeconds(0.5);

    // Owning two perks, it is not for sale and opens nothing.
    Player().SetGoldenGiftBox(true);
    EXPECT_FALSE(vip.VIPPackIsAvailable());
    // The expected error has to be declared before the call that logs it.
    Testing::ExpectError("Unknown VIP Pack");
    vip.OpenVIPPackPopup(false);
    EXPECT_FALSE(Popups().IsPopupVisible<Popup_VIPPack>());

    // One second past the offer's 600. The time left stops at zero and doesn't turn negative.
    Engine::Time::SetNow(Engine::Time::Now().AddSeconds(601));
    EXPECT_FALSE(vip.VIPPackOfferIsActive());
    EXPECT_EQ(vip.GetRemainingTime(), Base::TimeSpan::Zero());
    EXPECT_TRUE(vip.VIPPackIsUnlocked());  // for good

    // Only a lock asked for takes it back, announced once.
    std::vector<std::string> heard;
    // Both events write to one list, so the check covers their order as well as their number: the
    // lock state first, then availability. The second LockVIPPack finds the pack locked and adds
    // nothing.
    VIPPackSystem::onVIPPackLockStateChanged.Add(&listener, [&] { heard.push_back("lock"); });
    VIPPackSystem::onVIPPackAvailabilityChanged.Add(&listener, [&] { heard.push_back("availability"); });
    vip.LockVIPPack();
    vip.LockVIPPack();
    EXPECT_FALSE(vip.VIPPackIsUnlocked());
    EXPECT_THAT(heard, testing::ElementsAre("lock", "availability"));
}

TEST_F(ShopPopupsTest, TheAdRemoverClosesWhenAdvertsGoAnyWay) {
    int answers = 0;
    Popup_Ad_Remover::onOfferAnswered.Add(&listener, [&](bool) { ++answers; });
    auto& popup = Open<Popup_Ad_Remover>();
    popup.Init();
    RunSeconds(0.5);
    // The purchase goes straight to the shop and is for a bundle, not for this popup's own offer.
    // The popup closes all the same, but since the player gave it no answer, none is reported.
    Shop::Instance()->ProcessPurchase({.shortCode = "VIP_PACK_AR_GB", .isOneTimeOffer = true});
    EXPECT_TRUE(popup.IsClosing());
    EXPECT_EQ(answers, 0);
}

TEST_F(ShopPopupsTest, APurchaseButtonShowsItsOffersTextInTheCurrentLanguage) {
    auto& button =
        Engine::Assets::Load<Engine::Template>("PurchaseButton").Instantiate<UIPurchaseButton>(Popups().Owner());
    const auto text = [&] { return button.Owner().GetInChildren<Engine::Label>()->PlainText(); };
    button.SetPrice(DIAMOND_PACK_1);
    EXPECT_EQ(text(), "Get");
    // The button was filled once, in English; the change of language alone must bring the new text.
    QZR::Localization::Instance()->SetCurrentLanguage(QZR::Language::German);
    RunFrames();
    EXPECT_EQ(text(), "Holen");
    // The offer changes while German is set and the language changes after it, so the button must
    // look up the text of the new offer and not that of the first.
    button.SetPrice(BOOSTER_PACK_01);
    QZR::Localization::Instance()->SetCurrentLanguage(QZR::Language::English);
    RunFrames();
    EXPECT_EQ(text(), "Open pack");

    // The rupee sign is written out as INR; a text without it comes back unchanged.
    EXPECT_EQ(DisplayedPrice("₹ 79.00"), "INR 79.00");
    EXPECT_EQ(DisplayedPrice("Grab it"), "Grab it");
    int presses = 0;
    button.onUIPurchaseButtonClicked = [&] { ++presses; };
    button.SetLayout(false);
    button.ButtonClicked();
    EXPECT_EQ(presses, 1);  // the grey look is the owner's to heed
}

TEST_F(ShopPopupsTest, FreeDiamondsCountDownToTheNextDayOnceTheDaysAdvertsAreUsed) {
    const int max = DesignData().GetGameParametersData()->maxFreeDiamondsOffersPerDay;
    // With at least two adverts a day, the loop below sees one that leaves the tile as it is
    // before the last one starts the cooldown.
    ASSERT_GE(max, 2);
    auto& tile = Engine::Assets::Load<Engine::Template>("FreeDiamondsOfferTile")
                     .Instantiate<UI_Free_Diamonds_Offer>(Popups().Owner());
    int backToAdverts = 0;
    // The shop page stands aside, or its own tile would count too.
    Engine::Scene::FindFirst<Page_Shop>()->Owner().SetActive(false);
    UI_Free_Diamonds_Offer::onAdLoadedModeDisplayed.Add(&listener, [&] { ++backToAdverts; });
    // Collects only the labels that are showing, so a text on a hidden part of the tile can't
    // satisfy a check.
    const auto texts = [&] {
        std::vector<std::string> found;
        for (const auto& label : tile.Owner().GetAllInChildren<Engine::Label>())
            if (label->Owner().IsActiveInHierarchy())
                found.push_back(label->PlainText());
        return found;
    };
    tile.Init();
    EXPECT_EQ(tile.GetMode(), UI_Free_Diamonds_Offer::Mode::AdLoaded);
    EXPECT_THAT(texts(), testing::Contains(fmt::format("0/{}", max)));

    // The shop page pays each advert (here by hand, the page standing aside); the tile follows the count.
    for (int advert = 1; advert <= max; ++advert) {
        // The count goes up before the advert's closing is announced, so a tile that reads it on
        // that event finds the new number. With a maximum of 3, adverts 1 and 2 keep the tile on
        // adverts and the third turns it to the cooldown.
        PlayerData::Instance()->CollectFreeDiamondsOffer(
            DesignData().GetGameParametersData()->freeDiamondsOfferAmountGiven);
        AdsManager::onRewardedAdClosed.Raise(AdsManager::AdType::Shop_FreeDiamondsOffer, true);
        EXPECT_EQ(tile.GetMode(),
                  advert < max ? UI_Free_Diamonds_Offer::Mode::AdLoaded : UI_Free_Diamonds_Offer::Mode::Cooldown);
    }
    EXPECT_THAT(texts(), testing::Contains(fmt::format("{}/{}", max, max)));
    EXPECT_THAT(texts(), testing::Contains(testing::MatchesRegex("[0-9]+:[0-9][0-9]:[0-9][0-9]")));

    // At midnight the count starts again, and the advert is back.
    const Base::DateTime now = Engine::Time::Now();
    // Year, month and day alone give today's midnight; a day and a second more is 00:00:01
    // tomorrow, also across the end of a month.
    Engine::Time::SetNow(Base::DateTime(now.Year(), now.Month(), now.Day()).AddDays(1).AddSeconds(1));
    RunFrames(2);
    EXPECT_EQ(tile.GetMode(), UI_Free_Diamonds_Offer::Mode::AdLoaded);
    EXPECT_THAT(texts(), testing::Contains(fmt::format("0/{}", max)));
    // The listener was attached before Init, so one is the total for the whole test, from the
    // first display through the claims to the return.
    EXPECT_EQ(backToAdverts, 1);
}

TEST_F(ShopPopupsTest, StarterPackCountdownsShowWholeHours) {
    using Base::TimeSpan;
    // The half second is cut off, not rounded, so 4.5 shows as 04. The flag only decides whether a
    // space stands before the h.
    const TimeSpan left = TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4.5);
    EXPECT_EQ(StarterPackCountdown(left, true), "02:03:04 h");
    EXPECT_EQ(StarterPackCountdown(left, false), "02:03:04h");
    // Hours aren't carried into days, and they may take more than two digits.
    EXPECT_EQ(StarterPackCountdown(TimeSpan::FromHours(100), false), "100:00:00h");
}

TEST_F(ShopPopupsTest, TheStarterPackCarriesEventCurrencyOnlyWhenTheEventGivesSome) {
    TLEParametersData& event = TLEManager::Instance()->GetTLEParametersData();
    // Both answers follow the event's current amount, and zero means that no such reward is shown.
    for (const int amount : {0, 3}) {
        event.timeLimitedStarterPackTLERewardAmount = amount;
        EXPECT_EQ(UI_TimeLimitedStarterPackDisplay::HasTLECurrencyReward(), amount > 0);
        EXPECT_EQ(UI_TimeLimitedStarterPackDisplay::GetTLECurrencyRewardQuantity(), amount);
    }
}

// Writes two known points into the design data that the button's code reads, so these tests don't
// depend on the designed values: tier count 5 at prestige 0, and 3 at prestige 1. The const_cast
// is needed because the accessor gives read-only access.
struct StarterPackPointsTest : ShopPopupsTest {
    StarterPackPointsTest() {
        auto& design = const_cast<GameParametersData&>(UI_TimeLimitedStarterPackHUDButton::gameParametersData());
        design.timeLimitedStarterPackAutoDisplayedAtPrestigeTierCounts = {{0, 5}, {1, 3}};
    }
    // Moves the player to this prestige and tier count, which stay set afterwards, and tells
    // whether a showing is owed. The question asked also answers true when no point has been
    // reached yet, so {0, 4} isn't due.
    static bool DueAt(int prestige, int tier) {
        StatisticsData::Instance()->SetTimeTravelsPerformed(prestige);
        WorldData::Instance()->SetTierCount(tier);
        return !UI_TimeLimitedStarterPackHUDButton::PlayerHasSeenPopupForCurrentPrestigeTier();
    }
};

TEST_F(StarterPackPointsTest, ThePackOpensByItselfOnceAtEachPointReached) {
    EXPECT_FALSE(DueAt(0, 4));
    EXPECT_TRUE(DueAt(0, 5));
    // After this record a higher tier in the same prestige owes nothing, as 9 passes no further
    // point. The next one is at prestige 1.
    Player().AddTimeLimitedStarterPackSeenAtPrestigeTierCount({0, 5});
    EXPECT_FALSE(DueAt(0, 9));
    EXPECT_TRUE(DueAt(1, 3));
}

TEST_F(StarterPackPointsTest, OneShowingPastBothPointsCoversThem) {
    EXPECT_TRUE(DueAt(1, 7));
    // {1, 7} isn't a point itself but lies past both. Prestige is compared before tier, so it
    // covers {0, 5} as well as {1, 3}.
    Player().AddTimeLimitedStarterPackSeenAtPrestigeTierCount({1, 7});
    EXPECT_FALSE(DueAt(1, 7));
    EXPECT_FALSE(DueAt(0, 5));
}

// Reaching a point opens the pack by itself, once, with its cross held back; tier changes meanwhile add nothing.
TEST_F(StarterPackPointsTest, ATierChangeAtAPointOpensThePackOnceWithItsCrossHeldBack) {
    // Starts one tier below the point and runs frames, to show that nothing opens early.
    StatisticsData::Instance()->SetTimeTravelsPerformed(0);
    WorldData::Instance()->SetTierCount(4);
    RunFrames(2);
    EXPECT_FALSE(Popups().IsPopupVisible<Popup_TimeLimitedStarterPack>());

    // Both changes come before a frame runs. One popup opens for the two, and the showing counts
    // for tier 6, reached by then, not just for the point at 5.
    WorldData::Instance()->SetTierCount(5);
    WorldData::Instance()->SetTierCount(6);
    RunSeconds(0.5);
    const auto popup = Popups().GetVisiblePopup<Popup_TimeLimitedStarterPack>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Popups().VisiblePopupCount(), 1);
    EXPECT_TRUE(Player().PlayerHasSeenTimeLimitedStarterPackAtPrestigeTierCount({0, 6}));
    // The cross is still held back half a second after the change and free three seconds later.
    // The change to tier 7 in between must neither open a second popup nor leave one waiting in
    // the queue.
    EXPECT_FALSE(popup->CanClosePopupFromCloseButton());
    WorldData::Instance()->SetTierCount(7);
    RunSeconds(3);
    EXPECT_TRUE(popup->CanClosePopupFromCloseButton());
    EXPECT_EQ(Popups().VisiblePopupCount(), 1);
    EXPECT_FALSE(Popups().HasAlreadyScheduledSlot(PopupPriority::Popup_TimeLimitedStarterPack));
}

TEST_F(ShopPopupsTest, TheStarterPackPopupGoesOnceTheLastSlotIsBoughtAnotherWay) {
    EXPECT_FALSE(UI_TimeLimitedStarterPackHUDButton::PopupHasBeenShownAtLeastOnce());
    auto& popup = Open<Popup_TimeLimitedStarterPack>();
    popup.Init(false);
    RunSeconds(0.5);
    EXPECT_TRUE(UI_TimeLimitedStarterPackHUDButton::PopupHasBeenShownAtLeastOnce());
    // Slots are unlocked on the player directly, from 1 up to the last, without a purchase in the
    // popup. The popup gets two frames to notice that nothing is left to sell.
    for (int slot = 1; slot < Player().GetPetDeckNbSlots(); ++slot)
        Player().UnlockPetSlot(slot);
    RunFrames(2);
    EXPECT_TRUE(popup.IsClosing());
}

}  // namespace
}  // namespace Game
