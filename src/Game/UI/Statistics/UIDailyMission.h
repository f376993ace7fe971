#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Meta/Missions/DailyMission.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class InfoButton;
class MetaRewardAtlasSprites;
class PetData;

// One of today's missions in the record book: its gauge, what it pays (event currency in a second slot while the
// event's loot runs) and the button that collects it. The statistics popup binds each tile to the mission of its place.
class UIDailyMission : public Engine::Behaviour {
public:
    static inline Base::Event<> onMissionCollectable;
    // For each reward paid, from the tile's burst point.
    static inline Base::Event<const MetaReward&, Base::Vec3> onRewardCollected;

    void Init(Base::Ref<DailyMission> mission);
    // Bound to the collect button, which is only on when the goal is reached.
    void CollectReward();
    // Ready and not yet collected.
    bool Warning() const;
    void SetTLEVisible(bool visible);
    void SetArrowFrameVisibility(bool visible);
    void SetRewardCollected(bool collected);
    void RefreshProgression();
    void SetProgression(int value);
    void RefreshAmountText();
    void RefreshTitleText();
    bool InfoButtonShouldBeVisible() const;

    Base::Ref<DailyMission> GetDailyMission() const { return dailyMission; }
    bool RewardIsReady() const;
    bool RewardCollected() const { return rewardCollected; }
    int Progression() const { return progression; }
    float GaugeFill() const;
    bool ButtonIsOn() const;
    bool ArrowFrameIsVisible() const;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStatisticsDataDeleted();
    void OnInfoButtonClicked(InfoButton& clicked);
    void OnMissionProgress(DailyMissionType type);
    const MetaReward* FirstReward() const;

    Engine::Ref<Engine::SceneObject> arrowFrame;
    Engine::Ref<Engine::Image> missionIcon;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> titleComplete;
    Engine::Ref<Engine::RectTransform> gaugeFill;
    Engine::Ref<Engine::Image> gaugeGreen;
    Engine::Ref<Engine::Label> achievementProgression;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;
    Base::Color buttonGrayColor;
    Base::Color buttonGreenColor;
    Engine::Ref<Engine::SceneObject> reward1;
    Engine::Ref<Engine::Image> reward1Icon;
    Engine::Ref<Engine::Label> reward1Amount;
    Engine::Ref<Engine::SceneObject> reward2;
    Engine::Ref<Engine::Image> reward2Icon;
    Engine::Ref<Engine::Label> reward2Amount;
    Engine::Ref<Engine::SceneObject> layoutMissionProgression;
    Engine::Ref<Engine::SceneObject> layoutMissionComplete;
    Engine::Ref<Engine::RectTransform> rewardBurstPosition;
    Engine::Ref<InfoButton> infoButton;
    Engine::Ref<Engine::Image> infoButtonImage;
    Base::OptionalRef<MetaRewardAtlasSprites> atlas;

    Base::OptionalRef<DailyMission> dailyMission;
    const AchievementStep* step = nullptr;  // of the mission's difficulty; the mission asset owns it
    int progression = 0;
    bool rewardCollected = false;
    int tleRewardIndex = -1;
    mutable bool loggedMissingReward = false;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(UIDailyMission, Engine::Behaviour, arrowFrame, missionIcon, title, titleComplete, gaugeFill, gaugeGreen,
             achievementProgression, button, buttonImage, buttonGrayColor, buttonGreenColor, reward1, reward1Icon,
             reward1Amount, reward2, reward2Icon, reward2Amount, layoutMissionProgression, layoutMissionComplete,
             rewardBurstPosition, infoButton, infoButtonImage, atlas, CollectReward, Warning, RewardIsReady,
             RewardCollected, Progression, GaugeFill, ButtonIsOn, ArrowFrameIsVisible)
};

}  // namespace Game
