/*
 * Runs the booster-pack carousel against the player's purchase flags, from which slides show to
 * how a press on a pack's button ends. A test sets the flags, calls Build to make a carousel from
 * its template, then looks objects up by path under the root that Build stored. The purchase test
 * records three static events in one list, so their order is checked along with their number.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UIPurchaseButton.h"
#include "Game/UI/Shop/Page_Shop_Caroussel.h"
#include "Game/UI/Tutorial/FTUE.h"

namespace Game {
namespace {

// A carousel of its own, in the loaded game past the tutorial.
class CarouselTest : public GameTest {
protected:
    CarouselTest() { SkipTutorial(); }

    // Call this before Shown or TextOf, as root is null until then. Each call makes another
    // carousel and points root at the newest one.
    Page_Shop_Caroussel& Build() {
        auto& carousel = Engine::Assets::Load<Engine::Template>("Carousel").Instantiate<Page_Shop_Caroussel>();
        carousel.Init();
        root = &carousel.Owner();
        return carousel;
    }
    // A slide under a hidden parent counts as hidden, which the object's own active flag alone
    // would not tell.
    bool Shown(std::string_view path) const { return root->Find(path)->IsActiveInHierarchy(); }
    std::string TextOf(std::string_view path) const { return root->Find(path)->Get<Engine::Label>()->Text(); }

    const Engine::SceneObject* root = nullptr;
};

TEST_F(CarouselTest, EachPackIsShownUntilItIsOwned) {
    const struct {
        bool pack0, pack1, pack2;
    } cases[] = {{false, false, false}, {false, true, false}, {true, false, true}, {true, true, true}};
    // The flags are set before Build, so each case checks what a new carousel makes of them.
    for (const auto& each : cases) {
        Player().SetBoosterPack00Purchased(each.pack0);
        Player().SetBoosterPack01Purchased(each.pack1);
        Player().SetBoosterPack02Purchased(each.pack2);
        Build();
        SCOPED_TRACE(fmt::format("{} {} {}", each.pack0, each.pack1, each.pack2));
        EXPECT_EQ(Shown("boosterPack00Layout"), !each.pack0);
        EXPECT_EQ(Shown("boosterPack01Rect"), !each.pack1);
        EXPECT_EQ(Shown("boosterPack02Rect"), !each.pack2);
        // With every pack owned, and no event or family offer, nothing is left to show.
        EXPECT_EQ(Shown("carousel"), !(each.pack0 && each.pack1 && each.pack2));
    }
    // Packs count from 0 to 2, so 3 is the first index past the end.
    EXPECT_THROW(Page_Shop_Caroussel::GetBoosterPackOfferShortcode(3), Base::RangeError);
}

TEST_F(CarouselTest, ASlideShowsItsPetsEggsAndDiamonds) {
    Build();
    EXPECT_EQ(TextOf("boosterPack01PetName"), "Nightshade");
    EXPECT_EQ(TextOf("boosterPack01EggCount"), "x30");
    EXPECT_EQ(TextOf("boosterPack02DiamondsCount"), "2 600");
    EXPECT_EQ(TextOf("boosterPackButton1/face/infoText"), Shop::GetPriceText(OfferShortcode::BOOSTER_PACK_01));
    EXPECT_TRUE(root->Find("boosterPackButton1/face/buttonGreen")->IsActive());
}

TEST_F(CarouselTest, ABoughtPackLeavesForGoodAndTellsOfItsEnd) {
    Build();
    std::vector<std::string> told;
    // The three handlers write to one list, so "ask 1" must come before "got 1", and a stray "no
    // 1" would fail the comparison.
    Page_Shop_Caroussel::onRequestBoosterPackPurchase.Add(&listener,
                                                          [&](int i) { told.push_back(fmt::format("ask {}", i)); });
    Page_Shop_Caroussel::onBoosterPackPurchased.Add(&listener,
                                                    [&](int i) { told.push_back(fmt::format("got {}", i)); });
    Page_Shop_Caroussel::onBoosterPackPurchaseCancelled.Add(&listener,
                                                            [&](int i) { told.push_back(fmt::format("no {}", i)); });

    root->Find("boosterPackButton1")->Get<UIPurchaseButton>()->ButtonClicked();
    EXPECT_EQ(told, (std::vector<std::string>{"ask 1", "got 1"}));
    EXPECT_TRUE(Player().BoosterPack01Purchased());
    EXPECT_FALSE(Shown("boosterPack01Rect"));
    EXPECT_TRUE(Shown("boosterPack02Rect"));

    // Too early in the tutorial the request waits, and ends when the store delivers.
    told.clear();
    // One state short of ReachTier4 the press asks but does not deliver. The second press adds no
    // second "ask 2".
    Player().SetFTUEState(static_cast<int>(FTUEState::ReachTier4) - 1);
    root->Find("boosterPackButton2")->Get<UIPurchaseButton>()->ButtonClicked();
    root->Find("boosterPackButton2")->Get<UIPurchaseButton>()->ButtonClicked();
    EXPECT_EQ(told, std::vector<std::string>{"ask 2"});
    EXPECT_TRUE(Shown("boosterPack02Rect"));
    // The event is raised once while the player still holds the earlier state and once after the
    // state is stored. Between them they must yield a single "got 2".
    FTUE::onFTUEStateChanged.Raise(FTUEState::ReachTier4);
    Player().SetFTUEState(static_cast<int>(FTUEState::ReachTier4));
    FTUE::onFTUEStateChanged.Raise(FTUEState::ReachTier4);
    EXPECT_EQ(told, (std::vector<std::string>{"ask 2", "got 2"}));
    EXPECT_FALSE(Shown("boosterPack02Rect"));

    // The restart reloads the player from the save, and a new Build replaces the root taken from
    // the ended game.
    Quit();
    Boot();
    Build();
    EXPECT_FALSE(Shown("boosterPack01Rect"));
}

}  // namespace
}  // namespace Game
