/*
 * Runs the whole game past its tutorial and checks the developer controls inside the ordinary
 * screens. The tests open a screen through the popup manager or find it in the scene, confirm that
 * the control is hidden, then call its method or raise its button's click directly, since a hidden
 * button cannot be tapped. Results are read back from the game's shared data, such as the player,
 * the pets and the timed boosts, so each scenario first sets up the state that its control is
 * meant to change.
 */
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Pointer.h"
#include "Game/Core/ProgramTest.h"
#include "Game/Data/Design/OnlineServiceInterface.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Debug/DebugComponents.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Pets/Reveal/PetsPopupSystem.h"
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Settings/Popup_Settings.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

// The developer controls that the game's own screens keep: each is hidden, and does its work when called.
struct DeveloperControls : ProgramTest {
    DeveloperControls() {
        Boot();
        SkipTutorial();
    }

    // The lookup is dereferenced unchecked, so the id must be one that the pets list knows; the
    // tests here use 0 and 5.
    static PetData& Pet(int id) { return *PetsList::Instance()->GetPetDataByID(id); }
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    static bool IsShown(const Popup& popup, std::string_view name) { return popup.Owner().Find(name)->IsActive(); }
};

TEST_F(DeveloperControls, TheEggOfferTimerReadOutIsGoneOnceTheGameHasStarted) {
    EXPECT_EQ(Engine::Scene::Count<CustomEggsOfferTimerDebugText>(), 0u);
}

// The game scene holds the cheat menu as it stands: switched off, hidden, and the screens keep their input.
TEST_F(DeveloperControls, TheGameSceneHoldsACheatMenuThatNeitherShowsNorListens) {
    ASSERT_EQ(Engine::Scene::Count<QXCheatsManager>(), 1u);
    const QXCheatsManager& menu = *Engine::Scene::FindFirst<QXCheatsManager>();
    // The key press and the two frames give the menu a chance to react. Without them the checks
    // below would only describe its starting state.
    Engine::Input::Feed::KeyPress(Engine::Key::F12);
    RunFrames(2);
    EXPECT_FALSE(menu.IsEnabled());
    EXPECT_FALSE(menu.IsListeningInputs());
    EXPECT_FALSE(menu.Show());
    EXPECT_TRUE(Engine::Pointer::UiInputEnabled());
}

TEST_F(DeveloperControls, TheCheatManagersAccessorsReachTheGamesOwn) {
    EXPECT_EQ(QXCheatsManager::GetWorldManager(), WorldManager::Instance());
    auto& service = OnlineServiceInterface::Instance()->GetOrbixGameDataService();
    EXPECT_EQ(&QXCheatsManager::GetOrbixGameDataService(), &service);
    // Checked before the comparison, because two null results would compare equal and hide a
    // missing object. The same holds for the two pairs below.
    ASSERT_TRUE(QXCheatsManager::GetGameParametersData());
    EXPECT_EQ(QXCheatsManager::GetGameParametersData(), service.GetGameParametersData());
    ASSERT_TRUE(QXCheatsManager::GetGameProgressionData());
    EXPECT_EQ(QXCheatsManager::GetGameProgressionData(), service.GetGameProgression());
    ASSERT_TRUE(QXCheatsManager::GetMetagoalRewardDataContainer());
    EXPECT_EQ(QXCheatsManager::GetMetagoalRewardDataContainer(), service.GetMetagoalRewardDataContainer());
}

// The skip-all drops the pets that wait to hatch and goes straight to the summary, which may then be closed.
TEST_F(DeveloperControls, TheChestsSkipAllEndsInTheSummaryWithNoPetHatching) {
    Pet(0).SetUnlocked(true);
    Engine::Scene::FindFirst<PetsPopupSystem>()->PlayEggsRewards({EggReward(Pet(0), 2)}, {Pet(0).GetSnapshot()}, 2);
    Pet(5).Unlock();  // waits for the chest to end
    RunSeconds(1);
    auto& chest = *Popups().GetVisiblePopup<Popup_EggChestOpening>();
    // Proves that the unlock of pet 5 is really queued behind the chest; otherwise the empty list
    // after the skip would show nothing.
    ASSERT_TRUE(Engine::Scene::FindFirst<PetsPopupSystem>()->HasPetUnlocksInWaitingList());
    EXPECT_FALSE(IsShown(chest, "CheatSkippAllButton"));
    EXPECT_FALSE(chest.CanClosePopupFromCloseButton());
    int burstsCancelled = 0;
    Popup_EggChestOpening::onCancelBurst.Add(&listener, [&] { ++burstsCancelled; });

    chest.SkippAll();
    EXPECT_EQ(burstsCancelled, 1);
    EXPECT_FALSE(Engine::Scene::FindFirst<PetsPopupSystem>()->HasPetUnlocksInWaitingList());
    EXPECT_TRUE(chest.CanClosePopupFromCloseButton());
    // Three seconds leave time for an unlock popup to open, had the waiting pet survived the skip.
    RunSeconds(3);
    EXPECT_FALSE(Popups().IsPopupVisible<Popup_PetUnlockFlow>());
    chest.TryClose();
    RunSeconds(1);
    EXPECT_FALSE(Popups().AnyPopupVisible());
}

TEST_F(DeveloperControls, TheUnlockFlowsSkipHidesAShowingPetAndShowsTheNextStep) {
    Pet(5).Unlock();
    RunSeconds(1);
    auto& flow = *Popups().GetVisiblePopup<Popup_PetUnlockFlow>();
    EXPECT_FALSE(IsShown(flow, "cheatsParent"));
    // The status values are compared by their order: anything below Hiding means that the pet has
    // not begun to leave, which is the state the first skip needs.
    ASSERT_LT(flow.Status(), Popup_PetUnlockFlow::FlowStatus::Hiding);
    flow.Cheat_Skip();
    EXPECT_EQ(flow.Status(), Popup_PetUnlockFlow::FlowStatus::Hiding);
    // One skip goes only as far as Hiding, and the second brings on the next Showing. No frame
    // runs between the two calls, so the status changes within Cheat_Skip itself.
    flow.Cheat_Skip();
    EXPECT_EQ(flow.Status(), Popup_PetUnlockFlow::FlowStatus::Showing);
}

TEST_F(DeveloperControls, TheShopsDiamondCheatPaysSavesAndSaysSoAsABoughtPackWould) {
    Page_Shop& shop = *Engine::Scene::FindFirst<Page_Shop>();
    EXPECT_FALSE(shop.Owner().Find("diamondsCheatsLayout")->IsActive());
    // The starting balance is read rather than assumed, so the check holds whatever the player
    // begins with.
    const int before = PlayerData::Instance()->Diamonds();
    int announced = 0;
    Shop::onAnyDiamondsOfferPurchased.Add(&listener, [&] { ++announced; });

    shop.CheatPurchaseDiamondsPack(12500);
    EXPECT_EQ(PlayerData::Instance()->Diamonds(), before + 12500);
    EXPECT_EQ(announced, 1);
    // The purchase is announced at once, but the overlay's label is looked for only after two
    // frames. Its amount is written with a space between the thousands, so 12500 reads as 12 500.
    RunFrames(2);
    std::vector<std::string> shown;
    for (const auto& label : Engine::Scene::FindFirst<OverlayText>()->Owner().GetAllInChildren<Engine::Label>())
        shown.push_back(label->PlainText());
    EXPECT_THAT(shown, testing::Contains("+12 500 diamonds"));
}

// Hidden at every show, and bound: each button of the area does its developer operation, arguments and all.
TEST_F(DeveloperControls, TheSettingsDeveloperAreaIsHiddenAndEachButtonDoesItsOperation) {
    PlayerData& player = *PlayerData::Instance();
    // A claimed code has to exist first, or its absence after the clicks would prove nothing.
    ASSERT_TRUE(player.AddClaimedPromoCode("STARDUST"));
    player.SetTimeLimitedStarterPackShown_Internal(true);  // its timer runs from then
    auto& settings = Popups().OpenPopup<Popup_Settings>();
    RunSeconds(0.5);
    Engine::SceneObject& area = *settings.Owner().Find("cheatsLayout");
    EXPECT_FALSE(area.IsActive());
    // The flag takes in inactive objects. The area is hidden, so its buttons have to be searched
    // for this way.
    const auto buttons = area.GetAllInChildren<Engine::Button>(true);
    ASSERT_EQ(buttons.size(), 8u);
    // All eight are raised in one go, so the checks that follow see their combined result and no
    // button may undo what another did.
    for (const auto& button : buttons)
        button->onClick.Raise();
    EXPECT_FALSE(player.HasClaimedPromoCode("STARDUST"));
    EXPECT_TRUE(TimeData::Instance()->TempBoostGoldIsEnabled());
    EXPECT_TRUE(TimeData::Instance()->TempBoostDamageIsEnabled());
    const double starterPackSeconds = player.GetRemainingTimeToBuyTimeLimitedStarterPack().TotalSeconds();
    // The remaining time is cut to a minute; the tolerance of one second allows for the time that
    // passes before it is read.
    EXPECT_NEAR(starterPackSeconds, 60, 1);
    // One second more than the boost's minute, so that it has surely run out when it is looked at
    // again.
    RunSeconds(61);
    EXPECT_FALSE(TimeData::Instance()->TempBoostGoldIsEnabled()) << "A minute's boost.";
}

TEST_F(DeveloperControls, ThePetDetailsDeveloperButtonsChangeTheShownPetsLevel) {
    Pet(0).SetUnlocked(true);
    Pet(0).SetLevel(3);
    auto& details = Popups().OpenPopup<Popup_PetDetails>();
    // The level buttons act on the pet shown here, so it has to be handed over before they are
    // clicked.
    details.DisplayInventoryPet(Pet(0));
    RunSeconds(0.5);
    Engine::SceneObject& area = *details.Owner().Find("cheatsLayout");
    EXPECT_FALSE(area.IsActive());
    const auto buttons = area.GetAllInChildren<Engine::Button>(true);
    ASSERT_EQ(buttons.size(), 2u);
    // The order of the buttons in the area matters: the first raises the level and the second
    // lowers it. From 3 the level goes to 4, then two clicks on the second bring it to 2.
    buttons[0]->onClick.Raise();
    EXPECT_EQ(Pet(0).Level(), 4);
    buttons[1]->onClick.Raise();
    buttons[1]->onClick.Raise();
    EXPECT_EQ(Pet(0).Level(), 2);
}

}  // namespace
}  // namespace Game
