/*
 * Boots the game and plays the popups and widgets that reveal pets and eggs, then judges them by
 * the texts on their labels, by which popup is visible and by the events raised. Pet 0 is owned at
 * level 1 from the start, while pet 5, recognised by the text "Flint", mostly stands for a new
 * one. Tests call PetsPopupSystem or open a popup themselves, then let the game run for a while
 * before they look, because openings, gauges and closings take time.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Bloom.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Stage.h"
#include "Game/Core/ProgramTest.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Meta/Rewards/UIMetaReward.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Reveal/PetsPopupSystem.h"
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"
#include "Game/Pets/Reveal/Popup_Pet.h"
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"
#include "Game/Pets/Reveal/UIEggReward.h"
#include "Game/Pets/Reveal/UIPetFrameReward.h"
#include "Game/Pets/Reveal/UI_EggAmountDisplay.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Pets/World/PetView.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Popup_PaymentConfirmation.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkipSummary.h"

#include <algorithm>
#include <optional>

namespace Game {
namespace {

using testing::Contains;

struct PetReveal : ProgramTest {
    PetReveal() {
        Boot();
        SkipTutorial();
        Pet(0).SetUnlocked(true);
        Pet(0).SetLevel(1);
    }

    static PetData& Pet(int id) { return *PetsList::Instance()->GetPetDataByID(id); }
    static PetsPopupSystem& System() { return *Engine::Scene::FindFirst<PetsPopupSystem>(); }
    static PopupManager& Popups() { return *PopupManager::Instance(); }

    template <class T>
    static T& Widget(std::string_view name) {
        // Placed under the popups' owner, the widget has its labels within reach of Texts.
        return Engine::Assets::Load<Engine::Template>(name).Instantiate<T>(Popups().Owner());
    }

    // Each label gives one entry, so Contains needs a label with exactly that text, and a count
    // tells how many labels show it.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& label : Popups().Owner().GetAllInChildren<Engine::Label>())
            texts.push_back(label->PlainText());
        return texts;
    }
};

TEST_F(PetReveal, APacksNewPetsHatchOnceAndThenItsEggsAreShownFromTheOldGauges) {
    const MetaRewardsContainer pack({{MetaRewardType::Eggs, Pet(0), 3}, {MetaRewardType::Eggs, Pet(5), 2}});
    int flowsOver = 0;
    Popup_PetUnlockFlow::onFlowIsOver.Add(&listener, [&] { ++flowsOver; });
    // The reveal has to begin before the pack is collected, while the egg gauges still have their
    // old values. Until EndPetPackReveal nothing may show, even though pet 5 is unlocked in
    // between.
    System().BeginPetPackReveal(pack);
    pack.EnsureNecessaryPetsAreUnlockedForEggsRewards();
    pack.CollectRewards(true, "test");
    EXPECT_FALSE(Popups().AnyPopupVisible());
    System().EndPetPackReveal();
    RunSeconds(1);
    EXPECT_THAT(Texts(), Contains("Flint"));

    Popups().GetVisiblePopup<Popup_PetUnlockFlow>()->TryClose();
    RunSeconds(1);
    EXPECT_EQ(flowsOver, 1);
    ASSERT_TRUE(Popups().IsPopupVisible<Popup_Pet>());
    // Pet 0 already holds the pack's 3 eggs by now, yet its gauge must still start from the 0 it
    // had before.
    EXPECT_THAT(Texts(), Contains(fmt::format("0/{}", Pet(0).GetEggPriceToLevelUp())));
    Popups().ClosePopup<Popup_Pet>();
    RunSeconds(1);
    EXPECT_FALSE(Popups().AnyPopupVisible());
}

TEST_F(PetReveal, AShortScreenGivesUpTheDescriptionAndMovesTheNameAndRarityIntoItsPlace) {
    constexpr int kLegendary = 44;
    const PetGameData& design = Pet(kLegendary).GetPetGameData();
    struct Case {
        std::optional<float> descriptionY;  // where the description's layout is moved, else the screen's own
        bool compact;
    };
    // The last two cases lie on either side of the limit: at -551 the description still fits, at
    // -549 it gives way.
    for (const auto [descriptionY, compact] : {Case{{}, false}, Case{-551.0f, false}, Case{-549.0f, true}}) {
        SCOPED_TRACE(descriptionY.value_or(0));
        auto& popup = Popups().OpenPopup<Popup_PetUnlockFlow>();
        // The layout must be moved before PlayUnlockFlow, so that the flow meets the new position
        // when it picks its arrangement.
        if (descriptionY)
            popup.Owner().Find("mainFrame/layoutPetDescription")->SetLocalPosition({0, *descriptionY, 0});
        popup.PlayUnlockFlow({&Pet(kLegendary)}, false);

        const auto texts = Texts();
        EXPECT_EQ(std::ranges::count(texts, design.PetName()), 1);
        // In the compact arrangement the subname stands on two labels, while the name stays on one
        // and the description on none.
        EXPECT_EQ(std::ranges::count(texts, design.PetSubname()), compact ? 2 : 1);
        EXPECT_EQ(std::ranges::count(texts, design.Description()), compact ? 0 : 1);
        const auto shown = popup.Owner().GetAllInChildren<Engine::Label>();
        const auto inDetails = std::ranges::count_if(shown, [&](const auto& label) {
            // The name's label counts as moved when the object two levels above its own is
            // "details". As the name is shown once in all, this also proves that it was moved and
            // not copied.
            return label->PlainText() == design.PetName() && label->Owner().Parent()->Parent()->Name() == "details";
        });
        EXPECT_EQ(inDetails, compact ? 1 : 0);
        // The two arrangements may differ in how they capitalise the rarity, so both spellings are
        // added up; exactly one label may show it.
        EXPECT_EQ(std::ranges::count(texts, "LEGENDARY") + std::ranges::count(texts, "Legendary"), 1);
        popup.TryClose();
        RunSeconds(1);
    }
}

TEST_F(PetReveal, AnEventsOfferShowsEggsForAnOwnedPetAndOneHatchingForANewOne) {
    // The system is told of the purchase before the pet changes, and what follows decides the
    // reveal: added eggs fill a gauge, an unlock plays the hatching.
    System().OnAboutToPurchaseTLEPet(0, 2);
    Pet(0).AddEggs(2, "test");
    RunSeconds(5);
    EXPECT_THAT(Texts(), Contains(fmt::format("2/{}", Pet(0).GetEggPriceToLevelUp())));
    Popups().CloseAllPopups();

    System().OnAboutToPurchaseTLEPet(5, 2);
    Pet(5).Unlock();
    RunSeconds(1);
    EXPECT_TRUE(Popups().IsPopupVisible<Popup_PetUnlockFlow>());
    // Nothing may be left waiting, or the same pet could hatch a second time later.
    EXPECT_FALSE(System().HasPetUnlocksInWaitingList());
}

TEST_F(PetReveal, APetTappedInATimeSkipSummaryOrOnARewardTileOpensItsDetails) {
    // Taps a button and reports whether the details of pet 5 came up. It closes everything again,
    // so that the second tap can't pass on the popup left by the first.
    const auto tapOpensDetails = [&](Engine::Button& button) {
        button.onClick.Raise();
        RunSeconds(0.5f);
        const bool opened = Popups().IsPopupVisible<Popup_PetDetails>();
        // Value turns the matcher into a plain bool, so a mismatch doesn't fail here and the
        // clean-up below still runs.
        const bool named = testing::Value(Texts(), Contains("Flint"));
        Popups().CloseAllPopups();
        RunSeconds(0.5f);
        return opened && named;
    };
    auto& row = Widget<UI_TimeSkipSummaryPet>("TimeSkipPetRow");
    row.Init(Pet(5), {}, {}, 3);
    EXPECT_TRUE(tapOpensDetails(*row.Owner().Get<Engine::Button>()));

    auto& tile = Widget<UIMetaReward>("RewardTile");
    tile.Init(MetaReward(MetaRewardType::UnlockPet, Pet(5), 1), true);
    EXPECT_TRUE(tapOpensDetails(*tile.Owner().Find("petArtButton")->Get<Engine::Button>()));
}

TEST_F(PetReveal, TheEggSwitchSilencesOnlyWhatComesWithoutAChest) {
    QZR::MessageBus::Send(PetEvents::SetVisualsShouldPlayEggsRewards(false));
    // The last argument tells the two calls apart: with 0 there is no chest and the switch keeps
    // the reveal away, with 2 the chest opening plays although the switch is still off.
    System().PlayEggsRewards({EggReward(Pet(0), 1)}, {Pet(0).GetSnapshot()}, 0);
    EXPECT_FALSE(Popups().AnyPopupVisible());
    System().PlayEggsRewards({EggReward(Pet(0), 1)}, {Pet(0).GetSnapshot()}, 2);
    EXPECT_TRUE(Popups().IsPopupVisible<Popup_EggChestOpening>());
}

// "New!" marks a pet that the player meets for the first time, in its reveal and in the summary after it; one hatched
// and seen before, still at level 1, is not new when more of its eggs come.
TEST_F(PetReveal, OnlyAPetNotSeenYetIsNewInItsRevealAndItsSummary) {
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "seen before" : "not seen yet");
        // Set anew in each round, as the reveal of the round before may have changed it. The pet's
        // level is 1 in both rounds, so only this mark can make the difference.
        Pet(0).SetCheck(seen);
        System().PlayEggsRewards({EggReward(Pet(0), 1)}, {Pet(0).GetSnapshot()});
        Popup_Pet& popup = *Popups().GetVisiblePopup<Popup_Pet>();
        RunSeconds(1);
        EXPECT_EQ(std::ranges::count(Texts(), "New!") > 0, !seen) << "in the reveal";
        // Six steps, a second apart, lead from the reveal to the summary. The ASSERT after them
        // matters: on a wrong screen without "New!", the round for a seen pet would pass for no
        // reason.
        for (int step = 0; step < 6; ++step) {
            popup.Continue();
            RunSeconds(1);
        }
        ASSERT_THAT(Texts(), Contains("Your rewards"));
        EXPECT_EQ(std::ranges::count(Texts(), "New!") > 0, !seen) << "in the summary";
        popup.HidePopup();
        // Gives the popup time to close, so that the next round finds its own and not this one.
        RunSeconds(1);
    }
}

TEST_F(PetReveal, APetRewardGlowsFromItsOpeningUntilItStartsToClose) {
    System().PlayEggsRewards({EggReward(Pet(0), 1)}, {Pet(0).GetSnapshot()});
    Popup_Pet& popup = *Popups().GetVisiblePopup<Popup_Pet>();
    // The bloom sits on the same object as the popup's stage. It is still off right after the call
    // and comes on within the first second.
    const Engine::Bloom& glow = *popup.Owner().GetInChildren<Engine::Stage>()->Owner().Get<Engine::Bloom>();
    EXPECT_FALSE(glow.IsEnabled());
    RunSeconds(1);
    EXPECT_TRUE(glow.IsEnabled());

    // Another popup over it leaves it as it is.
    Popups().OpenPopup<Popup_PaymentConfirmation>().Init(500);
    RunSeconds(1);
    EXPECT_TRUE(glow.IsEnabled());
    Popups().GetVisiblePopup<Popup_PaymentConfirmation>()->HidePopup();
    RunSeconds(1);
    EXPECT_TRUE(glow.IsEnabled());

    popup.HidePopup();
    // Checked without running any time, so the glow must go out in HidePopup itself and not at the
    // end of the closing.
    EXPECT_FALSE(glow.IsEnabled());
}

TEST_F(PetReveal, ARefusedLevelUpIsNotCelebrated) {
    int celebrations = 0;
    Popup_Pet::onPetLevelUpgraded.Add(&listener, [&] { ++celebrations; });
    Pet(0).SetLevel(Pet(0).MaxLevel());
    // With eggs in plenty, the maximum level is the only thing left that can refuse the level-up.
    Pet(0).SetEggCount(1'000'000);
    System().PlayEggsRewards({EggReward(Pet(0), 1)}, {Pet(0).GetSnapshot()});
    RunSeconds(5);
    EXPECT_THAT(Texts(), testing::Not(Contains("Level up")));
    // Called directly, so the refusal must come from the method and not just from a hidden button.
    // The listener has been counting since before the reveal, so a celebration during that would
    // show as well.
    Popups().GetVisiblePopup<Popup_Pet>()->LevelUp();
    EXPECT_EQ(celebrations, 0);
}

TEST_F(PetReveal, BrowsingFollowsThePetAndSwitchesItIntoAnOnlySlotInPlace) {
    Pet(5).SetUnlocked(true);
    Pet(5).SetLevel(1);
    auto& popup = Popups().OpenPopup<Popup_Pet>();
    const auto offers = [&](std::string_view button) { return popup.Owner().Find(button)->IsActive(); };
    popup.DisplayInventoryPet(Pet(0));
    EXPECT_TRUE(offers("assignButton"));
    popup.OnAssignButtonClicked();
    EXPECT_TRUE(offers("unassignButton"));
    EXPECT_FALSE(offers("levelUpButton"));
    Pet(0).AddEggs(Pet(0).GetEggPriceToLevelUp(), "test");
    // The button has to appear as soon as the eggs arrive, without the popup being opened again or
    // any time passing.
    EXPECT_TRUE(offers("levelUpButton"));

    popup.GoToNextPet();
    EXPECT_THAT(Texts(), Contains("Flint"));
    // Pet 0 holds the only slot, so pet 5 is offered a switch instead of an assignment.
    EXPECT_TRUE(offers("switchButton"));
    popup.OnSwitchButtonClicked();
    RunSeconds(1);
    // With a single slot there is nothing to choose: pet 5 takes the place of pet 0 at once, and
    // the popup stays open.
    EXPECT_EQ(Player().GetPetIDAtDeckSlot(0), 5);
    EXPECT_TRUE(Popups().IsPopupVisible<Popup_Pet>());
}

TEST_F(PetReveal, ThePetLeansByTheScreensShapeAndFacesTheFrontAtEachShowing) {
    struct Case {
        int width, height;
        float degrees;  // the template's tilt for that shape
    };
    // The narrower the screen, the stronger the tilt: a width of 0.75 of the height gives -10
    // degrees, 0.5625 gives -13.75 and 0.45 gives -15.
    for (const Case& shape : {Case{540, 960, -13.75f}, Case{600, 800, -10}, Case{540, 1200, -15}}) {
        SCOPED_TRACE(shape.height);
        Engine::Screen::SetSize(shape.width, shape.height);
        auto& popup = Popups().OpenPopup<Popup_Pet>();
        popup.DisplayInventoryPet(Pet(0));
        Engine::SceneObject& pet = popup.Owner().GetInChildren<PetView>(true)->Owner();
        // Turned well away from the front, so that only a reset in ShowPopup can bring it back to
        // zero.
        pet.SetLocalRotation(Base::FromEuler({0, 75, 0}));
        popup.ShowPopup(false);

        const Base::Quat lean = popup.Owner().Find("petStand")->LocalRotation();
        // A quaternion and its negative are the same rotation, so equal rotations have a dot
        // product of 1 or -1, hence the absolute value. The tolerance of 1e-6 lets through about
        // 0.16 degrees.
        EXPECT_NEAR(std::abs(glm::dot(lean, Base::FromEuler({shape.degrees, 0, 0}))), 1, 1e-6);
        EXPECT_NEAR(std::abs(glm::dot(pet.LocalRotation(), Base::FromEuler({0, 0, 0}))), 1, 1e-6);
        Popups().CloseAllPopups();
        RunSeconds(1);
    }
}

TEST_F(PetReveal, ARewardFrameRollsOverIntoEachLevelThatTheEggsBuy) {
    int levelUps = 0;
    UIPetFrameReward::onUIPetFrameRewardLevelUp.Add(&listener, [&] { ++levelUps; });
    const PetsList& pets = *PetsList::Instance();
    // Exactly the price of going from level 1 to 3, hence two level-ups. The pet itself never
    // receives these eggs, so both events come from the frame's animation.
    const int eggs = pets.GetEggPriceToLevelUpFromLevel(Pet(0), 1) + pets.GetEggPriceToLevelUpFromLevel(Pet(0), 2);
    auto& frame = Widget<UIPetFrameReward>("UIPetFrameReward");
    frame.SetEggsReward(EggReward(Pet(0), eggs), false);
    // The gauge starts from this snapshot, so it must be set before the animation is played.
    frame.snapshot = Pet(0).GetSnapshot();
    frame.PlayEggGaugeAnim(eggs, 0.5f);
    EXPECT_FALSE(frame.IsVisible());
    RunSeconds(2);
    EXPECT_TRUE(frame.IsVisible());
    EXPECT_EQ(levelUps, 2);
}

TEST_F(PetReveal, EggWidgetsWriteTheirAmountsAndShineByRarity) {
    Widget<UI_EggAmountDisplay>("UI_EggAmountDisplay").SetDisplay(1234567, Pet(0).EggIcon(), {});
    auto& egg = Widget<UIEggReward>("UIEggReward");
    // One widget shows both pets in turn, so Init has to set the rays again for each: none for pet
    // 3, rays for pet 4.
    for (const auto& [pet, hasRays] : {std::pair{3, false}, {4, true}}) {
        egg.Init(EggReward(Pet(pet), 7));
        egg.Show();
        EXPECT_EQ(egg.Owner().Find("godraysGroup")->IsActive(), hasRays);
    }
    // Thousands are set apart by spaces, and a reward's amount has an "x" before it. Other labels
    // may be present, so only these two are required.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"1 234 567", "x7"}));
}

}  // namespace
}  // namespace Game
