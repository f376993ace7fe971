#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class BaseAchievement;
class Biome;
class InfoButton;
class MetaReward;
class MetaRewardAtlasSprites;

// One achievement in the record book: a star for each step, a gauge towards the next goal, the first thing that goal
// pays, and the button that collects it once the goal is reached. The statistics popup feeds it the counter.
class UIAchievement : public Engine::Behaviour {
public:
    static inline Base::Event<> onAchievementCollectable;
    // Once for each reward of the step collected, from the row's burst point.
    static inline Base::Event<const MetaReward&, Base::Vec3> onRewardCollected;

    void Init(int progression);
    // Switches off the stars beyond the achievement's steps.
    void InitStars();
    void InitTitleAndIcon();
    void RefreshTitleText();
    void UpdateLevelValues();
    // Ignored once every step is collected.
    void SetProgression(int progression);
    // Binds the row to that biome's achievement, with the biome's icon. A level 0 row starts hidden.
    void GetBiomeFoundAchievement(Base::Ref<Biome> biome);
    // Bound to the collect button, which is only on when the goal is reached.
    void CollectReward();

    void SetSortingIndex(int index) { sortingIndex = index; }
    void AutoGetSortingIndex();
    // A ready row goes first among its siblings; any other back to its own place.
    void CheckSetSorting();

    // A hidden row keeps its values, takes no touch and no room.
    void Hide();
    void Show();
    void SetVisibility(bool visible) { visible ? Show() : Hide(); }
    bool IsHidden() const;

    Base::Ref<BaseAchievement> GetAchievement() const { return achievement; }
    int CurrentProgression() const { return currentProgression; }
    int NextLevelProgression() const { return nextLevelProgression; }
    // A row whose every step is collected is never ready.
    bool RewardIsReady() const;
    int SortingIndex() const { return sortingIndex; }
    int FilledStars() const;
    float GaugeFill() const;
    bool ButtonIsOn() const;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAchievementLevelChanged(BaseAchievement& changed);
    void OnInfoButtonClicked(InfoButton& clicked);
    std::string Title() const;

    Base::OptionalRef<BaseAchievement> achievement;
    int sortingIndex = 0;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> layoutElement;
    Engine::Ref<Engine::Image> achievementIcon;
    std::vector<Engine::Ref<Engine::Image>> starsEmpty;
    std::vector<Engine::Ref<Engine::Image>> starsFilled;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> titleComplete;
    Engine::Ref<Engine::RectTransform> gaugeFill;
    Engine::Ref<Engine::Image> gaugeGreen;
    Engine::Ref<Engine::Label> achievementProgression;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;
    Base::Color buttonGrayColor;
    Base::Color buttonGreenColor;
    Engine::Ref<Engine::Image> rewardIcon;
    Engine::Ref<Engine::Label> rewardAmount;
    Engine::Ref<Engine::SceneObject> layoutAchievementProgression;
    Engine::Ref<Engine::SceneObject> layoutAchievementComplete;
    Engine::Ref<Engine::RectTransform> rewardBurstPosition;
    Engine::Ref<InfoButton> infoButton;
    Engine::Ref<Engine::Image> infoButtonImage;
    Base::OptionalRef<MetaRewardAtlasSprites> atlas;

    int currentProgression = 0;
    int nextLevelProgression = 0;
    bool loggedMissingReward = false;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(UIAchievement, Engine::Behaviour, achievement, sortingIndex, canvasGroup, layoutElement, achievementIcon,
             starsEmpty, starsFilled, title, titleComplete, gaugeFill, gaugeGreen, achievementProgression, button,
             buttonImage, buttonGrayColor, buttonGreenColor, rewardIcon, rewardAmount, layoutAchievementProgression,
             layoutAchievementComplete, rewardBurstPosition, infoButton, infoButtonImage, atlas, CollectReward,
             CurrentProgression, NextLevelProgression, RewardIsReady, IsHidden, FilledStars, GaugeFill, ButtonIsOn)
};

}  // namespace Game
