/*
 * Runs the popup's tabs, ribbons and warning dots, and keeps them in step with the game while it
 * is open. ShowPopup first has Initialize derive the view from player and statistics data, then
 * AddListeners subscribes the handlers that adjust it until HidePopup drops them. The open tab,
 * tabIndex, outlives a closing, so it steers both what HidePopup clears and what the next SetTab
 * has to do. Ribbon changes go through two setters, which also tell outside listeners whether a
 * ribbon is left. Rows are built once, a biome at a time ahead of need or in FirstInit.
 */
#include "Game/Popups/Statistics/Popup_Statistics.h"

#include "Base/Log.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEPhase.h"
#include "Game/Popups/Statistics/UIGlobalStatistic.h"
#include "Game/UI/Statistics/UIAchievement.h"
#include "Game/UI/Statistics/UIDailyMission.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_Statistics)

namespace {

// True during this one step only, whereas AchievementsUnlocked stays true for every later state
// too.
bool InTutorialStep() {
    return PlayerData::Instance()->CurrentFTUEState() == FTUEState::ClaimAchievement;
}

}  // namespace

bool Popup_Statistics::HasTimeTraveled() const {
    return StatisticsData::Instance()->TimeTravelsPerformed() > 0;
}

// Compares by order, so FTUEState must keep its steps in the order the player meets them.
// ReachTier8 itself still counts as locked.
bool Popup_Statistics::AchievementsUnlocked() const {
    return PlayerData::Instance()->CurrentFTUEState() > FTUEState::ReachTier8;
}

bool Popup_Statistics::DailyMissionsRibbonVisible() const {
    return dailyMissionsArrowFrame->IsActive();
}

bool Popup_Statistics::AchievementsRibbonVisible() const {
    return achievementsArrowFrame->IsActive();
}

bool Popup_Statistics::RibbonVisible() const {
    return DailyMissionsRibbonVisible() || AchievementsRibbonVisible();
}

bool Popup_Statistics::WarningVisible() const {
    return dailyMissionsWarningIcon->IsActive() || achievementsWarningIcon->IsActive();
}

// The design data is fetched on the first call and kept in _gameParametersData for the later ones.
const GameParametersData& Popup_Statistics::Parameters() {
    if (!_gameParametersData)
        _gameParametersData = DesignData().GetGameParametersData();
    return *_gameParametersData;
}

// A biome's rows a part.
bool Popup_Statistics::BuildAhead() {
    // True means there is more to build. The base popup's parts come first, and no biome row is
    // made until it reports that it has none left.
    if (Popup::BuildAhead())
        return true;
    return BuildBiomeRowObject();
}

void Popup_Statistics::FirstInit() {
    Popup::FirstInit();
    BuildBiomeRows();
    BindAchievementRows();
}

void Popup_Statistics::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    Initialize();
    AddListeners();
    // Both lists return to their starting position here as well as in SetTab, because SetTab
    // returns early when the popup reopens on the tab it was closed on. The focus arrows are
    // refreshed below for the same reason.
    achievementsScrollRect->SetVerticalNormalizedPosition(1);
    statisticsScrollRect->SetVerticalNormalizedPosition(1);
    RefreshFocusArrows();
}

void Popup_Statistics::HidePopup() {
    Popup::HidePopup();
    subscriptions.Clear();
    // Closing counts as leaving the open tab, so only that tab's ribbon goes. Closed from the
    // statistics tab, the missions ribbon stays up and the missions are not marked as seen.
    if (tabIndex == kAchievementsTab)
        SetAchievementsArrowFrameVisibility(false);
    else if (tabIndex == kMissionsTab)
        SetDailyMissionsArrowFrameVisibility(false);
}

void Popup_Statistics::Initialize() {
    // Before the game is ready nothing is refreshed, and tabs, ribbons and rows keep their former
    // state.
    if (!GameManager::Instance()->GameInitialized()) {
        Base::Log::Error("Game must be initialized.");
        return;
    }
    SetAchievementRowsVisibility();

    const bool traveled = HasTimeTraveled();
    const bool unlocked = AchievementsUnlocked();
    // The tutorial step or locked achievements win over everything else and open the statistics
    // tab; in the tutorial this lets the first focus arrow lead the player to the achievements.
    // Otherwise a player with one time travel lands on the missions, and one with none on the
    // achievements.
    const int defaultTab = InTutorialStep() || !unlocked ? kStatisticsTab : traveled ? kMissionsTab : kAchievementsTab;
    SetTab(defaultTab);
    SetDailyMissionButtonsVisibility(traveled);
    SetAchievementsButtonsVisibility(unlocked);
    dailyMissionGlobalRewardAmount->SetText(std::to_string(Parameters().dailyMissionsGlobalReward));

    SortAchievements();
    RefreshAllStatistics();
    Hollowpine::StopAndStartCoroutine(this, playTime, PlayTime());

    // Ribbons are set after SetTab, which takes down the ribbon of the tab it leaves and would
    // undo them.
    SetDailyMissionsArrowFrameVisibility(traveled && !PlayerData::Instance()->DailyMissionsCheck());
    SetAchievementsArrowFrameVisibility(InTutorialStep());

    InitUIDailyMissions();
    SetDailyMissionsTLEVisible(TLEManager::LootActive());
    const bool collected = StatisticsData::Instance()->DailyMissionsGlobalRewardCollected();
    // Exactly one of the two layouts is on: the progression until the global reward is collected,
    // the complete one afterwards.
    dailyMissionGlobalLayoutProgression->SetActive(!collected);
    dailyMissionGlobalLayoutComplete->SetActive(collected);
    RefreshDailyMissionsGlobalProgression();
    // Calls the event's handler by hand, so the countdown is right at once and need not wait for
    // the next event.
    OnSecondsBeforeNextDayRefreshed(GameManager::Instance()->SecondsBeforeNextDay());

    dailyMissionsWarningIcon->SetActive(AnyDailyMissionWarningVisible());
    // A reward can be ready while achievements are still locked; the dot then stays off, as it
    // does in OnAchievementCollectable.
    achievementsWarningIcon->SetActive(unlocked && StatisticsData::Instance()->AnyAchievementRewardIsReady());
}

void Popup_Statistics::AddListeners() {
    // Clearing first keeps a second ShowPopup without a HidePopup between them from subscribing
    // every handler twice.
    subscriptions.Clear();
    const auto listen = [this](auto& event, auto listener) { subscriptions.Add(event, this, listener); };
    listen(GameManager::onNewConnectionDay, &Popup_Statistics::OnNewConnectionDay);
    listen(GameManager::onTimeTravel, &Popup_Statistics::OnTimeTravel);
    listen(GameManager::onSecondsBeforeNextDayRefreshed, &Popup_Statistics::OnSecondsBeforeNextDayRefreshed);
    listen(UIAchievement::onAchievementCollectable, &Popup_Statistics::OnAchievementCollectable);
    // The reward and its position are dropped here, since the handler reads what it needs from the
    // statistics data.
    listen(UIAchievement::onRewardCollected, [this](const MetaReward&, Base::Vec3) { OnAchievementRewardCollected(); });
    listen(UIDailyMission::onMissionCollectable, &Popup_Statistics::OnMissionCollectable);
    listen(UIDailyMission::onRewardCollected, [this](const MetaReward&, Base::Vec3) { OnMissionRewardCollected(); });
    listen(StatisticsData::onStatisticsDataDeleted, &Popup_Statistics::OnStatisticsDataDeleted);
    listen(FTUE::onTempBoostUnlock, &Popup_Statistics::OnTempBoostUnlock);
    listen(FTUE::onAchievementsUnlock, &Popup_Statistics::OnAchievementsUnlock);
    listen(TLEManager::onTLEStart, &Popup_Statistics::OnTLEStart);
    listen(TLEManager::onTLEEndLoot, &Popup_Statistics::OnTLEEndLoot);

    // The counters that a row shows, each once.
    std::vector<Statistic> counters;
    // A counter listed twice would run OnCounterChanged twice for each change, so the three added
    // below must not be among the counter achievements.
    for (const auto& row : StatisticsData::CounterAchievements())
        counters.push_back(row.statistic);
    for (const Statistic counter : {Statistic::BlocksHit, Statistic::PlanetsDestroyed, Statistic::TotalRuneLevels})
        counters.push_back(counter);
    // The counter is captured by value because the listener runs long after this loop and its
    // vector are gone.
    for (const Statistic counter : counters)
        listen(StatisticsData::ChangeEvent(counter), [this, counter](int value) { OnCounterChanged(counter, value); });
    using enum UIGlobalStatistic::Source;
    listen(StatisticsData::onTotalDamageChanged,
           [this](const Base::BigInteger& value) { OnBigCounterChanged(static_cast<int>(TotalDamage), value); });
    listen(StatisticsData::onOverallGoldEarnedChanged,
           [this](const Base::BigInteger& value) { OnBigCounterChanged(static_cast<int>(OverallGoldEarned), value); });
    listen(StatisticsData::onOverallTesseractsEarnedChanged, [this](const Base::BigInteger& value) {
        OnBigCounterChanged(static_cast<int>(OverallTesseractsEarned), value);
    });
    listen(StatisticsData::onBiomesFoundChanged, &Popup_Statistics::OnBiomesFoundChanged);
}

void Popup_Statistics::OnLocalizationChanged() {
    Popup::OnLocalizationChanged();
    if (!readyInKeyID.empty())
        readyInLocaText = QZR::Localization::Localize(readyInKeyID);
    // A row's position in biomesFound is its biome's ID, so the rows must stay in ID order. Only
    // rows already built are renamed.
    for (size_t id = 0; id < biomesFound.size(); ++id)
        biomesFound[id]->SetStatName(BiomesList::Instance()->GetBiomeByID(static_cast<int>(id))->BiomeName());
}

// ---- Tabs ----------------------------------------------------------------------------------------------------------

void Popup_Statistics::SetTab(int tab) {
    // tabIndex starts at -1, so the first call always gets past this check and sets up every tab.
    if (tab == tabIndex)
        return;
    if (tabIndex == kAchievementsTab)
        SetAchievementsArrowFrameVisibility(false);
    else if (tabIndex == kMissionsTab)
        SetDailyMissionsArrowFrameVisibility(false);
    // Must be set before RefreshFocusArrows, which picks its arrow from tabIndex.
    tabIndex = tab;
    RefreshFocusArrows();

    // The button, text and canvas vectors run parallel to tabsTransform and need an entry for each
    // tab, in the order of the Tab enum. With tab 2, entry 2 gets alpha 1 and takes input, while 0
    // and 1 get alpha 0 and take none.
    for (size_t i = 0; i < tabsTransform.size(); ++i) {
        const bool selected = static_cast<int>(i) == tab;
        tabButtonsEnabled[i]->SetEnabled(selected);
        tabButtonsDisabled[i]->SetEnabled(!selected);
        tabButtonsTexts[i]->SetColor(selected ? tabTextColorSelected : tabTextColor);
        tabsCanvasGroup[i]->alpha = selected ? 1.0f : 0.0f;
        // Alpha only hides a tab. Without these two flags an invisible tab could still catch
        // clicks meant for the one on show.
        tabsCanvasGroup[i]->blocksRaycasts = selected;
        tabsCanvasGroup[i]->interactable = selected;
    }
    separatorTop->SetActive(tab != kMissionsTab);
    separatorBottom->SetActive(tab != kMissionsTab);
    achievementsScrollRect->SetVerticalNormalizedPosition(1);
    statisticsScrollRect->SetVerticalNormalizedPosition(1);
    Engine::Layout::RebuildNow(*tabsTransform[static_cast<size_t>(tab)]);
}

void Popup_Statistics::RefreshFocusArrows() {
    if (!InTutorialStep())
        return;
    // During the step one arrow shows at a time: the first until the achievements tab is open, the
    // second once it is.
    ftueFocusArrowAchievements01->SetVisibility(tabIndex != kAchievementsTab);
    ftueFocusArrowAchievements02->SetVisibility(tabIndex == kAchievementsTab);
}

void Popup_Statistics::RebuildLayout() {
    Engine::Layout::RebuildNow(achievementsScrollRect->Content());
    Engine::Layout::RebuildNow(statisticsScrollRect->Content());
}

// ---- Ribbons and dots ----------------------------------------------------------------------------------------------

void Popup_Statistics::SetDailyMissionsArrowFrameVisibility(bool visible) {
    dailyMissionsArrowFrame->SetActive(visible);
    for (const auto& row : UIDailyMissions)
        row->SetArrowFrameVisibility(visible);
    dailyMissionGlobalArrowFrame->SetActive(visible);
    // Hidden, the day's missions count as seen; the game clears this at each new day.
    if (!visible)
        PlayerData::Instance()->SetDailyMissionsCheck(true);
    // Raised last, with the state of both ribbons together: hiding this one while the achievements
    // ribbon is up still sends true.
    onRibbonVisibilityChanged.Raise(RibbonVisible());
}

void Popup_Statistics::SetAchievementsArrowFrameVisibility(bool visible) {
    // Unlike the missions ribbon, this one leaves no mark in the player data when it is hidden.
    achievementsArrowFrame->SetActive(visible);
    onRibbonVisibilityChanged.Raise(RibbonVisible());
}

void Popup_Statistics::SetDailyMissionButtonsVisibility(bool visible) {
    for (const auto& access : dailyMissionButtons)
        access->SetActive(visible);
    tabButtonsTexts[kMissionsTab]->Owner().SetActive(visible);
}

void Popup_Statistics::SetAchievementsButtonsVisibility(bool visible) {
    for (const auto& access : achievementsButtons)
        access->SetActive(visible);
    tabButtonsTexts[kAchievementsTab]->Owner().SetActive(visible);
}

void Popup_Statistics::OnAchievementCollectable() {
    achievementsWarningIcon->SetActive(AchievementsUnlocked());
    SortAchievements();
}

// With nothing left to claim, the tab's ribbon has nothing to ask for either.
void Popup_Statistics::OnAchievementRewardCollected() {
    // Asks the data again because several rewards may be waiting. With two ready, the first claim
    // leaves dot and ribbon alone and the second takes both down.
    const bool anyReady = StatisticsData::Instance()->AnyAchievementRewardIsReady();
    achievementsWarningIcon->SetActive(anyReady);
    if (!anyReady)
        SetAchievementsArrowFrameVisibility(false);
    SortAchievements();
}

void Popup_Statistics::OnMissionCollectable() {
    dailyMissionsWarningIcon->SetActive(true);
}

void Popup_Statistics::OnMissionRewardCollected() {
    // Recomputed rather than switched off, as another mission may still have something to claim.
    dailyMissionsWarningIcon->SetActive(AnyDailyMissionWarningVisible());
    RefreshDailyMissionsGlobalProgression();
}

// ---- Other events --------------------------------------------------------------------------------------------------

void Popup_Statistics::OnTimeTravel() {
    // Brings in the rows about daily missions and rewards while the popup is open, with no need to
    // reopen it.
    SetDailyStuffLayoutVisibility(true);
    AchievementFor(Statistic::DailyMissionsCompleted)->Show();
    AchievementFor(Statistic::DailyRewardsCollected)->Show();
}

void Popup_Statistics::OnTempBoostUnlock() {
    AchievementFor(Statistic::TempBoostsActivated)->Show();
}

void Popup_Statistics::OnAchievementsUnlock() {
    // Does live what Initialize does at opening, but raises the ribbon without asking for the
    // tutorial step.
    SetAchievementsButtonsVisibility(true);
    SetAchievementsArrowFrameVisibility(true);
}

void Popup_Statistics::OnTLEStart(TLEPhase phase) {
    // Only the loot phase shows the event's extra on the missions; a start in any other phase
    // hides it.
    SetDailyMissionsTLEVisible(phase == TLEPhase::LOOT);
}

void Popup_Statistics::OnTLEEndLoot() {
    SetDailyMissionsTLEVisible(false);
}

void Popup_Statistics::OnStatisticsDataDeleted() {
    SetDailyMissionButtonsVisibility(false);
    SetAchievementsButtonsVisibility(false);
    dailyMissionsWarningIcon->SetActive(false);
    achievementsWarningIcon->SetActive(false);
    SetDailyMissionsArrowFrameVisibility(false);
    SetAchievementsArrowFrameVisibility(false);
    // The buttons of the other two tabs have just been hidden, so the statistics tab is the one
    // left to stand on.
    SetTab(kStatisticsTab);
    ResetRows();
    dailyMissionGlobalLayoutProgression->SetActive(true);
    dailyMissionGlobalLayoutComplete->SetActive(false);
    RefreshDailyMissionsGlobalProgression();
    // Sorting follows ResetRows so that it works on the reset rows, and the layout is rebuilt
    // last, once visibility and order are settled.
    SortAchievements();
    statisticsScrollRect->SetVerticalNormalizedPosition(1);
    RebuildLayout();
}

}  // namespace Game
