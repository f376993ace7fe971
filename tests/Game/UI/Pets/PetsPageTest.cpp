/*
 * Drives the pets page and the frames, panels and popups around it through the real shell, with
 * pet 0 owned and in the deck from the start. Tests change a pet, the player's diamonds or the
 * deck and then read the widgets, so they check that the views follow the data and not just that
 * the data changed. Popups and pages need time to come and go, which is why seconds are run
 * between opening one, using it and looking at the result. Some steps call a page's or popup's
 * method directly where its button is hidden or locked, to prove that the method holds the rule
 * too.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Reveal/PetsPopupSystem.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Pets/Popup_CompanionsLoadouts.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Pets/Page_Pets.h"
#include "Game/UI/Pets/PetOrders.h"
#include "Game/UI/Pets/UICompanionSlot.h"
#include "Game/UI/Pets/UIPetFrame.h"
#include "Game/UI/Pets/UIPetFrame_V2.h"
#include "Game/UI/Pets/UIStatEffectPanel_Pet.h"
#include "Game/UI/Pets/UI_FamilyBonusPanel.h"
#include "Game/UI/ShellTest.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "QZR/Localization/Localization.h"
#include "Support/Base/ExpectedLog.h"

#include <set>

namespace Game {
namespace {

// The page is up, with pet 0 in the deck.
class PetsPageTest : public ShellTest {
protected:
    // The pet must be owned before it can go into the deck, and the page gets a second to come up
    // before the deck changes.
    PetsPageTest() {
        Own(0);
        Slot(PagesPanel::kPetsPage).Click();
        RunSeconds(1);
        Pet(0).AddToDeck();
    }

    static PetData& Pet(int id) { return *PetsList::Instance()->GetPetData(id); }
    // Unlocking a pet starts the flow that presents it. That flow is cancelled so that it does not
    // stand in the way of the page, and the level is set to 1 for a known start.
    static PetData& Own(int id) {
        Pet(id).Unlock();
        Engine::Scene::FindFirst<PetsPopupSystem>()->CancelPlayUnlockPetFlow();
        Pet(id).SetLevel(1);
        return Pet(id);
    }
    static Page_Pets& ThePage() { return The<Page_Pets>("Page_Pets"); }

    template <class T>
    static T& Build(const std::string& name) {
        return Engine::Assets::Load<Engine::Template>(name).Instantiate<T>(ThePage().Owner());
    }
};

TEST_F(PetsPageTest, EachOrderBreaksItsTies) {
    // Two common dragons, an epic one, a common drake and a rare one.
    const PetDatas pets{Own(7), Own(5), Own(3), Own(1), Pet(0)};
    Pet(1).SetLevel(2);
    // A boost raises the level shown but not the level sorted by: pet 5 still comes last in the
    // order by level.
    Pet(5).EnableLevelBoost(9);
    const auto order = [&](PetOrder by) {
        std::vector<int> ids;
        for (const auto& pet : Sorted(pets, by))
            ids.push_back(pet->ID());
        return ids;
    };
    // Pet 1 leads with level 2. The rest share level 1 and go by falling rarity, the epic 3 and
    // then the rare 7, before the commons 0 and 5, which stand by id although 5 was given first.
    EXPECT_EQ(order(PetOrder::Level), (std::vector{1, 3, 7, 0, 5}));
    EXPECT_EQ(order(PetOrder::Family), (std::vector{0, 1, 3, 5, 7}));
    EXPECT_EQ(order(PetOrder::Rarity), (std::vector{0, 1, 5, 7, 3}));
    // Not the rising order reversed: the rarities turn round, but the commons 0, 1 and 5 keep
    // their rising ids.
    EXPECT_EQ(order(PetOrder::DescendingRarity), (std::vector{3, 7, 0, 1, 5}));
}

TEST_F(PetsPageTest, ASlotIsPaidForOnceAndItsPriceFollowsTheDiamonds) {
    const auto price = [](int slot) { return DesignData().GetGameParametersData()->GetPetSlotPrice(slot); };
    // With a free slot the payments below would prove nothing.
    ASSERT_GT(price(1), 0);
    Player().SetDiamonds(price(1));
    ThePage().UnlockPetSlot(1);
    EXPECT_EQ(Player().Diamonds(), 0);
    // Opening slot 1 makes slot 2 the next one for sale, while slot 3 stays fully locked behind
    // it.
    EXPECT_EQ(The<UICompanionSlot>("slot2").GetStatus(), UICompanionSlot::Status::Locked);
    EXPECT_EQ(The<UICompanionSlot>("slot3").GetStatus(), UICompanionSlot::Status::FullLock);
    // One diamond short, the price loses its white. With enough it turns white again, in both
    // cases from the change of diamonds alone.
    Player().SetDiamonds(price(2) - 1);
    EXPECT_NE(The<Engine::Label>("slot2/unlockPrice").color, Base::kWhite);
    Player().SetDiamonds(price(2) + 70);
    EXPECT_EQ(The<Engine::Label>("slot2/unlockPrice").color, Base::kWhite);

    ThePage().UnlockPetSlot(2);
    // The second call finds the slot open and takes nothing, so price + 70 - price leaves 70.
    ThePage().UnlockPetSlot(2);
    EXPECT_EQ(Player().Diamonds(), 70);

    // Short of diamonds at the moment of paying, nothing changes.
    Testing::ExpectError("Tried to unlock Pet Slot with insufficient diamonds.");
    ThePage().UnlockPetSlot(3);
    EXPECT_FALSE(Player().PetSlotIsUnlocked(3));
    EXPECT_EQ(Player().Diamonds(), 70);
}

TEST_F(PetsPageTest, ABadLoadoutLeavesTheDeckAlone) {
    Testing::ExpectError("There is no loadout 3");
    ThePage().SetCompanionsLoadout(3);
    // Slot 0 still holds pet 0, so the unknown loadout was turned down before the deck was
    // touched.
    EXPECT_EQ(Player().GetPetIDAtDeckSlot(0), 0);
}

TEST_F(PetsPageTest, AFrameFollowsItsPet) {
    const int price = Pet(0).GetEggPriceToLevelUp();
    // One egg more than the price: the gauge writes the real count instead of stopping at the
    // price, and the warning icon tells that a level can be bought.
    Pet(0).SetEggCount(price + 1);
    EXPECT_EQ(TextOf("deck0/frameEggGauge/label"), fmt::format("{} / {}", price + 1, price));
    EXPECT_TRUE(The<Engine::Image>("deck0/warningIcon").IsEnabled());
    Pet(0).EnableLevelBoost(7);
    // The pet's own level is 1. The label shows the boosted level in its place, in green.
    EXPECT_EQ(The<Engine::Label>("deck0/petLevel").Text(), "Lv. <color=green>7</color>");
}

TEST_F(PetsPageTest, APetAtItsLastLevelIsOfferedNoOther) {
    Pet(0).SetLevel(Pet(0).MaxLevel());
    // Plenty of eggs, so that the last level is the one reason left for not offering another.
    Pet(0).SetEggCount(100000);
    auto& details = PopupManager::Instance()->OpenPopup<Popup_PetDetails>();
    details.DisplayInventoryPet(Pet(0));
    EXPECT_FALSE(details.Owner().Find("levelUpButton")->IsActive());
    // The button is hidden, but the method behind it must hold the limit as well.
    details.LevelUp();
    EXPECT_EQ(Pet(0).Level(), Pet(0).MaxLevel());
}

TEST_F(PetsPageTest, ALockedPetIsSoughtOnTheTrackThenInTheCalendarThenInTheShop) {
    // The design's pets 5 (a milestone's), 2 (the calendar's second day) and 1 (neither).
    PopupManager& popups = *PopupManager::Instance();
    const std::tuple<int, PopupTypeEnum> found[] = {{5, PopupTypeEnum::Popup_Metagoal},
                                                    {2, PopupTypeEnum::Popup_Calendar}};
    for (const auto& [pet, where] : found) {
        SCOPED_TRACE(pet);
        auto& details = popups.OpenPopup<Popup_PetDetails>();
        details.DisplayInventoryPet(Pet(pet));
        // The popup gets time to open before it is used, and after the click the next one gets
        // time to take its place.
        RunSeconds(1);
        details.OnObtainButtonClicked();
        RunSeconds(1);
        EXPECT_TRUE(popups.IsPopupVisible(where));
        EXPECT_FALSE(popups.IsPopupVisible(PopupTypeEnum::Popup_PetDetails));
        // Leaves no popup up, so the next pass starts from the same state as the first.
        popups.CloseAllPopups();
        RunSeconds(1);
    }

    int shopFocused = 0;
    // Serves as the key under which the handler is added and removed. It has to be removed before
    // the test ends, because the event is static and the handler refers to a local counter.
    const Base::Object listener;
    Page_Shop::focusOnEggsOffers.Add(&listener, [&] { ++shopFocused; });
    auto& details = popups.OpenPopup<Popup_PetDetails>();
    details.DisplayInventoryPet(Pet(1));
    RunSeconds(1);
    details.OnObtainButtonClicked();
    RunSeconds(1);
    Page_Shop::focusOnEggsOffers.RemoveAll(&listener);
    // The shop is a page and not a popup, so the sign of success here is that no popup is left and
    // that the shop was asked once to show its egg offers.
    EXPECT_FALSE(popups.AnyPopupVisible());
    EXPECT_EQ(shopFocused, 1);
}

// The template's smoothing power is 1.2: a drag onward counts 1.2 times its length, one back 0.8 times.
TEST_F(PetsPageTest, TheInfoStripTurnsToThePageItWasDraggedNearLeaningTheWayOfTheDrag) {
    auto& details = PopupManager::Instance()->OpenPopup<Popup_PetDetails>();
    details.DisplayInventoryPet(Pet(0));
    RunSeconds(1);
    Engine::RectTransform& strip = details.Owner().Find("infosScrollRect")->Get<Engine::ScrollView>()->Content();
    // The strip holds three pages side by side and moves left to go onward, so page 1 stands at -1
    // page width and page 2 at -2.
    const float page = strip.Width() / 3;
    ASSERT_GT(page, 0);
    // In pages: where the drag began, where it is now, and the page it settles on.
    const std::tuple<float, float, int> drags[] = {
        {0, -0.45f, 1}, {-1, -0.55f, 0}, {-1, -1.2f, 1}, {0, -2.4f, 2}, {-2, -1.6f, 1}};
    // The results fit a factor applied to the place where the drag ends, measured from the strip's
    // start and rounded: 0.45 x 1.2 = 0.54 gives page 1, 0.55 x 0.8 = 0.44 gives 0, 1.2 x 1.2 =
    // 1.44 gives 1 and 1.6 x 0.8 = 1.28 gives 1. In the fourth drag 2.4 x 1.2 = 2.88 would round
    // to 3 and is held at the last page, 2.
    for (const auto& [from, to, expected] : drags) {
        strip.SetAnchoredPosition({from * page, strip.AnchoredPosition().y});
        // Must come between the two positions: it marks where the drag began, and from that the
        // direction is told.
        details.OnBeginDrag();
        strip.SetAnchoredPosition({to * page, strip.AnchoredPosition().y});
        EXPECT_EQ(details.GetCurrentPage(3), expected) << from << " to " << to;
    }
}

TEST_F(PetsPageTest, APetNotFoundShowsItsDetailsAndTheCountFitsWithoutABlank) {
    ThePage().OnPetNotFoundClicked(Pet(3));
    RunSeconds(1);
    ASSERT_TRUE(PopupManager::Instance()->IsPopupVisible(PopupTypeEnum::Popup_PetDetails));
    std::vector<std::string> texts;
    for (const auto& label :
         PopupManager::Instance()->GetPopup<Popup_PetDetails>().Owner().GetAllInChildren<Engine::Label>(false))
        texts.push_back(label->PlainText());
    // Compared without markup on both sides, since the pet's name may carry tags that the plain
    // text of a label lacks.
    EXPECT_THAT(texts, testing::Contains(QZR::Localization::RemoveHTML(Pet(3).GetPetGameData().PetName())));

    const size_t all = PetsList::Instance()->GetAllPetDatas().size();
    EXPECT_EQ(TextOf("numberOfPetsFound"), fmt::format("Found: 1/{}", all));
    // The number passed in is the one written, here 7 although a single pet is found.
    EXPECT_EQ(QZR::Localization::RemoveHTML(ThePage().GetNumberOfPetFound(7)), fmt::format("Found:7/{}", all));
}

TEST_F(PetsPageTest, TheLoadoutsMakeWayForASwitchAndDoNotComeBack) {
    PopupManager& popups = *PopupManager::Instance();
    popups.OpenPopup<Popup_CompanionsLoadouts>();
    RunSeconds(1);
    ThePage().EnableSwitchStatus(Own(1));
    RunSeconds(1);
    EXPECT_FALSE(popups.AnyPopupVisible());

    // The second way to lose the loadouts: another popup takes their place, and closing that one
    // must not bring them back as it would a popup that was merely pushed aside.
    popups.OpenPopup<Popup_CompanionsLoadouts>();
    RunSeconds(1);
    popups.OpenPopup<Popup_PetDetails>().DisplayInventoryPet(Pet(0));
    RunSeconds(1);
    popups.GetPopup<Popup_PetDetails>().HidePopup();
    RunSeconds(1);
    EXPECT_FALSE(popups.AnyPopupVisible());
}

TEST_F(PetsPageTest, TheEditingFrameOffersWhatTheDeckAllows) {
    auto& frame = Build<UIPetFrame>("DeckEditingFrame");
    const auto shows = [&](std::string_view name) { return frame.Owner().Find(name)->IsActive(); };
    frame.SetPetData(Own(1));
    // Comes after the pet is set, because the buttons offered depend on whether that pet is in the
    // deck.
    frame.PostInitAddRemoveCheck();
    EXPECT_FALSE(shows("addToDeckButton"));
    // Pet 0 makes room, and the frame of pet 1 offers to add it without a further call: it follows
    // changes of the deck made elsewhere.
    Pet(0).RemoveFromDeck();
    EXPECT_TRUE(shows("addToDeckButton"));
    frame.AddToDeck();
    EXPECT_FALSE(shows("addToDeckButton"));
    EXPECT_TRUE(shows("removeFromDeckButton"));
    for (const bool visible : {false, true}) {
        frame.SetLevelUpVFXVisibility(visible);
        EXPECT_EQ(shows("levelUpVFX"), visible);
    }
}

TEST_F(PetsPageTest, PanelsFadeWhatIsNotYetEarned) {
    auto& family = Build<UI_FamilyBonusPanel>("FamilyBonusPanel");
    EXPECT_EQ(family.Owner().Get<Engine::CanvasGroup>()->alpha, 1);
    // Level 0 is set first and the category events follow by hand. The one for drakes must leave
    // this panel as it is, and the one for dragons takes it out of the layout.
    Pet(0).SetLevel(0);
    family.OnPetsCategoryEffectValueChanged(PetCategory::Drake);
    EXPECT_EQ(family.Owner().Get<Engine::CanvasGroup>()->alpha, 1);
    family.OnPetsCategoryEffectValueChanged(PetCategory::Dragon);
    EXPECT_TRUE(family.Owner().Get<Engine::RectTransform>()->IgnoresLayout());

    auto& effect = Build<UIStatEffectPanel_Pet>("PetEffectPanel");
    // The 5 is the level at which the effect unlocks and false says that it has not, so the panel
    // names that level and fades to a quarter.
    effect.SetStatEffect(Pet(0).GetPetGameData().GetStatEffectAtActiveEffectsIndex(0), 5, false);
    EXPECT_EQ(effect.Owner().Find("unlockLevel")->Get<Engine::Label>()->Text(), "Lv. 5");
    EXPECT_EQ(effect.Owner().Get<Engine::CanvasGroup>()->alpha, 0.25f);

    // Emphasis pulses the frame, and the frame takes its own colour back when it ends.
    const Engine::Image& frame = *effect.Owner().Get<Engine::Image>();
    // A copy taken before the emphasis starts, while the frame is a reference that goes on
    // changing.
    const Base::Color plain = frame.GetColor();
    effect.SetEmphasis(true);
    // A set drops repeated colours. More than three different ones in six samples mean that the
    // colour keeps moving, where a single switch would give two at most.
    std::set<std::string> pulse;
    for (int step = 0; step < 6; ++step) {
        RunSeconds(0.1);
        pulse.insert(frame.GetColor().ToString());
    }
    EXPECT_GT(pulse.size(), 3);
    effect.SetEmphasis(false);
    RunSeconds(0.1);
    EXPECT_EQ(frame.GetColor(), plain);
}

}  // namespace
}  // namespace Game
