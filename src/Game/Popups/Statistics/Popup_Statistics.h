#pragma once

#include "Base/Color.h"
#include "Base/Subscriptions.h"
#include "Game/Data/Statistics/Statistic.h"
#include "Game/Popups/Popup.h"

namespace Base {
class BigInteger;
}

namespace Engine {
class ScrollView;
}

namespace Game {

struct GameParametersData;
class UIAchievement;
class UIDailyMission;
class UIFocusArrow;
class UIGlobalStatistic;
class UIGlobalStatistic_BiomeFound;
enum class TLEPhase;

// The player's record book, from the HUD's statistics button. Three tabs: today's missions with the reward for doing
// them all, the achievements with the ready ones first, and the lifetime counters. Dots and ribbons on the tabs point
// at what is new. Everything it shows follows the counters live while it is up.
//
// Popup_Statistics.cpp holds the tabs and the life of the popup, .Missions.cpp the missions tab and .Rows.cpp the rows
// of the other two.
class Popup_Statistics : public Popup {
public:
    enum Tab { kMissionsTab = 0, kAchievementsTab = 1, kStatisticsTab = 2 };

    static inline Base::Event<bool> onRibbonVisibilityChanged;
    static inline Base::Event<Base::Vec3> onDailyMissionsGlobalRewardCollected;
    static inline Base::Event<Base::Vec3, int> onDailyMissionsGlobalTleRewardCollected;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Statistics; }
    bool BuildAhead() override;
    void FirstInit() override;
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

    bool HasTimeTraveled() const;
    bool AchievementsUnlocked() const;
    bool RibbonVisible() const;
    bool WarningVisible() const;
    int TabIndex() const { return tabIndex; }

    void SetTab(int tab);
    void CollectDailyMissionsGlobalReward();
    void SetDailyMissionsArrowFrameVisibility(bool visible);
    void SetAchievementsArrowFrameVisibility(bool visible);
    void SetDailyMissionButtonsVisibility(bool visible);
    void SetAchievementsButtonsVisibility(bool visible);
    void NewDailyMissions();
    void InitUIDailyMissions();
    void RefreshDailyMissionsGlobalProgression();
    void SetDailyMissionsTLEVisible(bool visible);
    bool AnyDailyMissionWarningVisible() const;

    void RefreshAllStatistics();
    void SortAchievements();
    void SetEggsLayoutVisibility(bool visible);
    void SetTimeTravelLayoutVisibility(bool visible);
    void SetDailyStuffLayoutVisibility(bool visible);
    void UpdatePlayTimeText();

    // For tests and scripts: the rows as they stand.
    const UIGlobalStatistic& ValueRow(int source) const;
    UIAchievement& AchievementRow(Statistic counter) const;
    std::vector<Base::Ref<UIAchievement>> AchievementsInOrder() const;
    // Of the rows on show, the one at the top.
    bool FirstAchievementIsReady() const;
    // The mission tiles that show a mission of today.
    int DailyMissionsShown() const;
    const std::vector<Base::Ref<UIDailyMission>>& MissionRows() const { return UIDailyMissions; }

protected:
    void OnLocalizationChanged() override;

private:
    void Initialize();
    void AddListeners();
    const GameParametersData& Parameters();
    bool DailyMissionsRibbonVisible() const;
    bool AchievementsRibbonVisible() const;
    void RefreshFocusArrows();
    void RebuildLayout();
    void OnNewConnectionDay();
    void OnTimeTravel();
    void OnSecondsBeforeNextDayRefreshed(int seconds);
    void OnAchievementCollectable();
    void OnAchievementRewardCollected();
    void OnMissionCollectable();
    void OnMissionRewardCollected();
    void OnStatisticsDataDeleted();
    void OnTempBoostUnlock();
    void OnAchievementsUnlock();
    void OnTLEStart(TLEPhase phase);
    void OnTLEEndLoot();

    // Rows
    void BuildBiomeRows();
    // An achievement and a count for each biome, not yet given their biome.
    void BuildBiomeRowObjects();
    // Those of the next biome, after the ones built so far; says whether any biome is left.
    bool BuildBiomeRowObject();
    void BindAchievementRows();
    void SetAchievementRowsVisibility();
    void OnCounterChanged(Statistic counter, int value);
    void OnBigCounterChanged(int source, const Base::BigInteger& value);
    void OnBiomesFoundChanged(int biomeID, int value);
    // The biome's count and achievement, without laying the lists out again.
    void ShowBiomeFound(int biomeID, int value);
    void ResetRows();
    Engine::Routine PlayTime();
    UIGlobalStatistic& Row(int source) const;
    Base::Ref<UIAchievement> AchievementFor(Statistic counter) const;

    // Tabs
    std::vector<Engine::Ref<Engine::Image>> tabButtonsEnabled;
    std::vector<Engine::Ref<Engine::Image>> tabButtonsDisabled;
    std::vector<Engine::Ref<Engine::Label>> tabButtonsTexts;
    Base::Color tabTextColorSelected;
    Base::Color tabTextColor;
    std::vector<Engine::Ref<Engine::RectTransform>> tabsTransform;
    std::vector<Engine::Ref<Engine::CanvasGroup>> tabsCanvasGroup;
    std::vector<Engine::Ref<Engine::SceneObject>> dailyMissionButtons;
    std::vector<Engine::Ref<Engine::SceneObject>> achievementsButtons;
    Engine::Ref<Engine::ScrollView> achievementsScrollRect;
    Engine::Ref<Engine::ScrollView> statisticsScrollRect;
    Engine::Ref<Engine::SceneObject> separatorTop;
    Engine::Ref<Engine::SceneObject> separatorBottom;

    // Ribbons, dots and the tutorial's arrows
    Engine::Ref<Engine::SceneObject> dailyMissionsArrowFrame;
    Engine::Ref<Engine::SceneObject> dailyMissionsWarningIcon;
    Engine::Ref<Engine::SceneObject> achievementsArrowFrame;
    Engine::Ref<Engine::SceneObject> achievementsWarningIcon;
    Engine::Ref<UIFocusArrow> ftueFocusArrowAchievements01;
    Engine::Ref<UIFocusArrow> ftueFocusArrowAchievements02;

    // Missions
    std::vector<Engine::Ref<UIDailyMission>> UIDailyMissions;
    Engine::Ref<Engine::SceneObject> dailyMissionGlobalArrowFrame;
    Engine::Ref<Engine::RectTransform> dailyMissionsGlobalGaugeFill;
    Engine::Ref<Engine::Image> dailyMissionsGlobalGaugeFillGreen;
    Engine::Ref<Engine::Label> dailyMissionsGlobalProgression;
    Engine::Ref<Engine::Button> dailyMissionGlobalButton;
    Engine::Ref<Engine::Image> dailyMissionGlobalButtonImage;
    Base::Color buttonGrayColor;
    Base::Color buttonGreenColor;
    Engine::Ref<Engine::Label> dailyMissionGlobalRewardAmount;
    Engine::Ref<Engine::Label> dailyMissionGlobalTLERewardAmount;
    Engine::Ref<Engine::RectTransform> dailyMissionGlobalRewardAnchor;
    Engine::Ref<Engine::RectTransform> dailyMissionGlobalTLERewardAnchor;
    Engine::Ref<Engine::SceneObject> dailyMissionGlobalLayoutProgression;
    Engine::Ref<Engine::SceneObject> dailyMissionGlobalLayoutComplete;
    Engine::Ref<Engine::Label> nextDailyMissionsTimer;
    std::string readyInKeyID;

    // Rows
    Engine::Ref<Engine::SceneObject> globalStatisticsEggsLayout;
    Engine::Ref<Engine::SceneObject> globalStatisticsTimeTravelLayout;
    Engine::Ref<Engine::SceneObject> globalStatisticsDailyStuffLayout;
    std::vector<Engine::Ref<UIGlobalStatistic>> valueRows;    // in any order: each names what it shows
    std::vector<Engine::Ref<UIAchievement>> achievementRows;  // the sixteen, each with its achievement
    Engine::Ref<Engine::SceneObject> biomeStatisticsLayout;   // where the biome value rows go
    Engine::Ref<Engine::Template> biomeStatisticTemplate;
    Engine::Ref<Engine::Template> biomeAchievementTemplate;

    int tabIndex = -1;
    std::string readyInLocaText;
    Base::OptionalRef<GameParametersData> _gameParametersData;
    std::vector<Base::Ref<UIGlobalStatistic>> rowsBySource;   // by Source
    std::vector<Base::Ref<UIAchievement>> fixedAchievements;  // in the order of StatisticsData::CounterAchievements
    std::vector<Base::Ref<UIGlobalStatistic_BiomeFound>> biomesFound;
    std::vector<Base::Ref<UIAchievement>> biomesFoundAchievements;
    Engine::RoutineHandle playTime;
    bool loggedUnknownBiome = false;
    Base::Subscriptions subscriptions;

    DESCRIBE(Popup_Statistics, Popup, tabButtonsEnabled, tabButtonsDisabled, tabButtonsTexts, tabTextColorSelected,
             tabTextColor, tabsTransform, tabsCanvasGroup, dailyMissionButtons, achievementsButtons,
             achievementsScrollRect, statisticsScrollRect, separatorTop, separatorBottom, dailyMissionsArrowFrame,
             dailyMissionsWarningIcon, achievementsArrowFrame, achievementsWarningIcon, ftueFocusArrowAchievements01,
             ftueFocusArrowAchievements02, UIDailyMissions, dailyMissionGlobalArrowFrame, dailyMissionsGlobalGaugeFill,
             dailyMissionsGlobalGaugeFillGreen, dailyMissionsGlobalProgression, dailyMissionGlobalButton,
             dailyMissionGlobalButtonImage, buttonGrayColor, buttonGreenColor, dailyMissionGlobalRewardAmount,
             dailyMissionGlobalTLERewardAmount, dailyMissionGlobalRewardAnchor, dailyMissionGlobalTLERewardAnchor,
             dailyMissionGlobalLayoutProgression, dailyMissionGlobalLayoutComplete, nextDailyMissionsTimer,
             readyInKeyID, globalStatisticsEggsLayout, globalStatisticsTimeTravelLayout,
             globalStatisticsDailyStuffLayout, valueRows, achievementRows, biomeStatisticsLayout,
             biomeStatisticTemplate, biomeAchievementTemplate, SetTab, CollectDailyMissionsGlobalReward, TabIndex,
             HasTimeTraveled, AchievementsUnlocked, RibbonVisible, WarningVisible, FirstAchievementIsReady,
             DailyMissionsShown)
};

}  // namespace Game
