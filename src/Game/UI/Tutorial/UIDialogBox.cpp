/*
 * Drives the tutorial: it listens to the game's events, decides when the current step is done, and
 * moves ftueState on. Changes of step meet in SetFTUEState, which either restores a step quietly
 * after a load or a deletion, or makes a real move that announces unlocks, replays the box and
 * saves. TutorialRules supplies the rules for tiers and forced steps, and the display methods show
 * the result. Several handlers wait for `initialized`, because events can arrive before the saved
 * step has been restored.
 */
#include "Game/UI/Tutorial/UIDialogBox.h"

#include "Base/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetData.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Statistics/UIAchievement.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/TutorialRules.h"
#include "Game/World/Collectibles/CollectibleItem.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/WorldManager.h"
#include "QZR/Logging/Logger.h"

namespace Game {

using enum FTUEState;

namespace {

constexpr int kUpgradeLevelToReach = 3;
constexpr int kLastSwipeStatID = 2;
constexpr int kGoldForPetUpgrade = 100;

int TimeTravels() {
    return StatisticsData::Instance()->TimeTravelsPerformed();
}

}  // namespace

REGISTER(UIDialogBox)

bool UIDialogBox::IsFirstEggWorld() {
    const auto parameters = DesignData().GetGameParametersData();
    const WorldData& position = *WorldData::Instance();
    return position.WorldCount() == parameters->firstEggWorld && position.TierCount() == parameters->firstEggTier;
}

void UIDialogBox::OnEnable() {
    GameManager::onGameLoaded.Add(this, &UIDialogBox::OnGameLoaded);
    GameManager::onTimeTravel.Add(this, &UIDialogBox::OnTimeTravel);
    GameManager::onTimeTravelStarted.Add(this, &UIDialogBox::OnTimeTravelStarted);
    PlayerData::onPlayerDataDeleted.Add(this, &UIDialogBox::OnPlayerDataDeleted);
    PlayerData::OnUpdateFTUEState.Add(this, &UIDialogBox::OnUpdateFTUEState);
    StatisticsData::onBlocksDestroyedChanged.Add(this, &UIDialogBox::OnBlocksDestroyedChanged);
    WorldManager::onWorldCreated.Add(this, &UIDialogBox::OnWorldCreated);
    WorldData::onTierCountChanged.Add(this, &UIDialogBox::OnTierCountChanged);
    PlayerStat::onPlayerStatUpgraded.Add(this, &UIDialogBox::OnPlayerStatUpgraded);
    CollectibleItem::onCollectibleStartCollect.Add(this, &UIDialogBox::OnCollectibleStartCollect);
    PetData::onPetAddedToDeck.Add(this, &UIDialogBox::OnPetAddedToDeck);
    PetData::onPetLevelUpgraded.Add(this, &UIDialogBox::OnPetLevelUpgraded);
    PagesPanel::onShowPages.Add(this, &UIDialogBox::OnPageShown);
    // Opening the panel and switching pages within it both count as seeing a page, so they share a
    // handler.
    PagesPanel::onPageIndexChanged.Add(this, &UIDialogBox::OnPageShown);
    // The event comes for a single boost, but the step asks for all of them to be enabled.
    TempBoostsManager::onTempBoostEnabled.Add(this, [this] {
        if (TempBoostsManager::Instance()->AllBoostEnabled())
            OnAllTempBoostsEnabled();
    });
    GiftBox::onFTUERewardCollected.Add(this, [this](GiftBox&) { OnGiftBoxRewardCollected(); });
    UIAchievement::onRewardCollected.Add(this,
                                         [this](const MetaReward&, Base::Vec3) { OnAchievementRewardCollected(); });
    Page_Shop::onFTUEDailyDealPurchased.Add(this, [this](auto&&...) { OnDailyDealPurchased(); });
}

// The lambdas above were added under `this` as well, so RemoveAll finds them too. An event added
// to OnEnable needs its line here.
void UIDialogBox::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    PlayerData::OnUpdateFTUEState.RemoveAll(this);
    StatisticsData::onBlocksDestroyedChanged.RemoveAll(this);
    WorldManager::onWorldCreated.RemoveAll(this);
    WorldData::onTierCountChanged.RemoveAll(this);
    PlayerStat::onPlayerStatUpgraded.RemoveAll(this);
    CollectibleItem::onCollectibleStartCollect.RemoveAll(this);
    PetData::onPetAddedToDeck.RemoveAll(this);
    PetData::onPetLevelUpgraded.RemoveAll(this);
    PagesPanel::onShowPages.RemoveAll(this);
    PagesPanel::onPageIndexChanged.RemoveAll(this);
    TempBoostsManager::onTempBoostEnabled.RemoveAll(this);
    GiftBox::onFTUERewardCollected.RemoveAll(this);
    UIAchievement::onRewardCollected.RemoveAll(this);
    Page_Shop::onFTUEDailyDealPurchased.RemoveAll(this);
}

void UIDialogBox::OnDestroy() {
    currentDisplay = Display::None;
    isInRuneFTUE = false;
}

void UIDialogBox::Start() {
    eventSystem.Listen({this, &UIDialogBox::OnLocalizationChanged});
    OnLocalizationChanged();
}

void UIDialogBox::OnLocalizationChanged() {
    // Before the load there is no restored step to show. At Complete a refresh would lock the
    // bottom bar again and bring back the closing prompt.
    if (initialized && ftueState != Complete && !IsInFTUEEnd())
        RefreshDisplay();
}

void UIDialogBox::OnGameLoaded() {
    if (!GameManager::Instance()->dialogBoxEnabled) {
        // The box is hidden before its animator and object are switched off, since a disabled
        // animator could not play the hide.
        HideAtOnce();
        animator->SetEnabled(false);
        SetEnabled(false);
        Owner().SetActive(false);
        return;
    }
    const PlayerData& player = *PlayerData::Instance();
    // An unfinished tutorial is normal before the first time travel; after one, it is repaired.
    if (TimeTravels() < 1 || player.IsFTUECompleted()) {
        SetSimpleFrameYPos(SimpleFrameYPos(WorldData::Instance()->IsWorldBoss()));
        // The clamp brings a stored number outside the known steps back to the nearest end.
        SetFTUEState(std::clamp(player.CurrentFTUEState(), Welcome, Complete), true);
    } else {
        RepairUnfinishedTutorial();
    }
    // Set last, so that the handlers that check it ignore what is raised while the step is being
    // restored.
    initialized = true;
}

// A time travel ends the tutorial, so a profile that has made one must not be led through it again.
void UIDialogBox::RepairUnfinishedTutorial() {
    Base::Log::Error("FTUE is in a weird state.");
    // The load path neither stores nor announces anything, so the lines below do both by hand
    // before saving.
    SetFTUEState(Complete, true);
    SetDisplay(Display::None, "");
    displayChange.Stop();

    PlayerData& player = *PlayerData::Instance();
    player.SetFTUEState(static_cast<int>(Complete));
    player.SetPageTimeTravelCheck(true);
    player.SetPageRunesCheck(true);
    player.SetPageRunesUnlocked(true);
    player.SetPageUpgradesCheck(true);
    player.SetPetsUpgradesCheck(true);
    TutorialRules::AnnounceEveryUnlock();
    player.SaveData();
}

void UIDialogBox::OnPlayerDataDeleted() {
    // During the boot, the tap on the agreement would count as the one on the welcome.
    if (!initialized)
        return;
    timeTravelMenuCheck = false;
    // Its listeners and page locks would otherwise outlive the profile they were meant for.
    if (isInRuneFTUE)
        StopRuneTutorial();
    // A display change or clearing still waiting would hide or blank the welcome.
    displayChange.Stop();
    displayClearing.Stop();
    SetFTUEState(Welcome, true);
}

// With gameLoad the step is taken over and shown without unlock events, a save or
// onFTUEStateChanged. Otherwise the order matters: unlocks, the new step, the display, the save,
// and last the event, whose listeners find the step already stored.
void UIDialogBox::SetFTUEState(FTUEState newState, bool gameLoad) {
    if (gameLoad) {
        ftueState = newState;
        if (ftueState == Complete) {
            // A finished tutorial has nothing to display, so RefreshDisplay and its bottom bar
            // lock are passed over.
            HideAtOnce();
            return;
        }
        QZR::Logger::Log(fmt::format("RefreshDisplay from setFTUEState : {}", Base::EnumName(ftueState)));
        RefreshDisplay();
        if (StandsAsideForTheStone())
            HideAtOnce();
        else
            animator->Play("Show");
        return;
    }
    // Callers such as CheckTier may pass the current step; nothing is replayed or saved for it.
    if (newState == ftueState)
        return;

    // Needs the old step as the start of the range, so it comes before the assignment.
    TutorialRules::UnlockBetween(ftueState, newState);
    ftueState = newState;
    // Set before the replay, because ShowStep and ChangeDisplay read it to leave out the tap
    // prompt and to start the rune tutorial.
    if (ftueState == Complete && TimeTravels() == 1 && !IsInFTUEEnd())
        isInRuneFTUE = true;
    ReplayDisplay();
    PlayerData::Instance()->SetFTUEState(static_cast<int>(ftueState));
    PlayerData::Instance()->SaveData();
    FTUE::onFTUEStateChanged.Raise(ftueState);
}

void UIDialogBox::GoToNextFTUEState() {
    // The step after is the next number, so the values of FTUEState must follow each other without
    // gaps.
    if (ftueState < Complete)
        SetFTUEState(static_cast<FTUEState>(static_cast<int>(ftueState) + 1), false);
}

void UIDialogBox::GoToPreviousFTUEState() {
    if (ftueState > Welcome)
        SetFTUEState(static_cast<FTUEState>(static_cast<int>(ftueState) - 1), false);
}

// An event for a step that has passed, or has not come yet, changes nothing.
void UIDialogBox::Finish(FTUEState step) {
    if (ftueState == step)
        GoToNextFTUEState();
}

void UIDialogBox::OnUpdateFTUEState(int state) {
    SetFTUEState(std::clamp(static_cast<FTUEState>(state), Welcome, Complete), false);
}

void UIDialogBox::OnBlocksDestroyedChanged() {
    // The count goes on rising after this step, and must not push later steps along.
    if (!initialized || ftueState > DestroyBlocks)
        return;
    RefreshGauge();
    if (StatisticsData::Instance()->BlocksDestroyed() >= TutorialRules::kBlocksToDestroy)
        GoToNextFTUEState();
}

void UIDialogBox::OnTierCountChanged() {
    if (!GameManager::Instance()->GameInitialized())
        return;
    RefreshGauge();
    CheckTier();
}

void UIDialogBox::CheckTier() {
    const int timeTravelTier = DesignData().GetGameProgression()->timeTravelTier;
    // StepAtTier does not go below the current step, so falling back to tier 1 after a time travel
    // does not take the tutorial back.
    SetFTUEState(TutorialRules::StepAtTier(ftueState, WorldData::Instance()->TierCount(), timeTravelTier), false);
}

void UIDialogBox::OnPlayerStatUpgraded(const PlayerStat& stat, int, bool, const std::string&) {
    if (ftueState == PurchaseUpgrade) {
        // The stat has to reach level 3. An upgrade to level 2 on a forced step brings the gold up
        // to the next price, as none can be earned behind the cover.
        if (stat.Level() >= kUpgradeLevelToReach)
            GoToNextFTUEState();
        else if (IsStepForced())
            AffordForcedUpgrade();  // the step may take more than the one level that was paid for
    } else if (ftueState == UpgradeCompanion) {
        // An upgrade of a stat with an ID of 2 or less does not finish this step. As it may have
        // used up the gold, the player is brought back to at least 100.
        if (stat.ID > kLastSwipeStatID)
            GoToNextFTUEState();
        else
            TopUpGold(kGoldForPetUpgrade);
    }
}

// `least` is a floor and not a gift: 40 gold with a floor of 100 becomes 100, while 250 stays 250.
void UIDialogBox::TopUpGold(const Base::BigInteger& least) {
    if (PlayerData& player = *PlayerData::Instance(); player.Gold() < least)
        player.SetGold(least);
}

void UIDialogBox::OnCollectibleStartCollect(CollectibleItem& item) {
    if (item.CollectibleType() == CollectibleItem::CollectibleTypeEnum::Egg && ftueState <= FindEgg)
        GoToNextFTUEState();
}

void UIDialogBox::OnTimeTravelStarted() {
    // The replay hides the box, and ChangeDisplay leaves it hidden while the player data reports a
    // time travel.
    if (ftueState == PerformTimeTravel)
        ReplayDisplay();
}

void UIDialogBox::OnPageShown(int pageIndex) {
    if (pageIndex != PagesPanel::kTimeTravelPage || ftueState != PerformTimeTravel || timeTravelMenuCheck)
        return;
    // Remembered so that later visits to the page do not replay the box; a deleted profile clears
    // it.
    timeTravelMenuCheck = true;
    ReplayDisplay();
}

// The replay is what turns a step into its forced variant.
void UIDialogBox::OnWorldCreated(WorldManager& world) {
    if (!initialized || ftueState == Complete)
        return;
    // The frame has one height for boss worlds and another for the rest, and moves even if the
    // text stays the same.
    RestartRoutine(frameMove, MoveSimpleFrame(SimpleFrameYPos(world.IsBoss())));

    if (!world.IsBoss()) {
        const bool startsTier = WorldData::Instance()->WorldCount() == 1;
        // Away from a boss, these are the two steps whose display depends on the place: the daily
        // deal in the first world of its tier, and the egg in the world that holds it.
        if ((ftueState == DailyDeal && startsTier) || (ftueState == FindEgg && IsFirstEggWorld()))
            ReplayDisplay();
    } else if (IsStepForced()) {
        ReplayDisplay();
        // Such a step is done through its button over the cover, so open pages are closed and the
        // bottom bar is locked.
        if (TutorialRules::HasStandIn(ftueState)) {
            PagesPanel::Instance()->HidePages(false);
            BottomBarSlot::LockAll();
        }
    }
}

// Worked out afresh from the current place at each call, so the same step can be a request in one
// world and forced in the next.
bool UIDialogBox::IsStepForced() const {
    const WorldData& position = *WorldData::Instance();
    return TutorialRules::IsForced(ftueState, {position.TierCount(), position.WorldCount(), position.IsWorldBoss()});
}

}  // namespace Game
