#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

class MetaReward;
class Page_TimeTravel_MetagoalReward;
class MetagoalRewardFlowSequence;
class MetagoalRewardFlowTierIntroItem;
class MetagoalRewardSprites;
struct MetagoalRewardData;

// After the white of a time travel, the milestones claimed at its start are shown again, one by one: the tier's
// badge, then each reward in turn, counted "1/3", "2/3"; pets and eggs through their own popups. A summary of all of
// them ends it. A tap speeds up every step. It only shows: the rewards were granted at the start.
class MetagoalRewardFlowPopup : public Popup {
public:
    Base::Event<> OnComplete;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_MetagoalRewardFlow; }
    void FirstInit() override;
    void EndShowPopup() override;
    void EndHidePopup() override;

    // For the steps.
    void ClearReward();
    // Puts the element of one reward on the stage.
    void AddReward(const MetaReward& reward);
    void HandleBottomVFX(bool activate);
    void SetRewardCounter(int shown, int total);
    // The tier's badge; the step is told when it has landed.
    void AddTier(const MetagoalRewardData& metagoal, MetagoalRewardFlowSequence& step);
    void SkipTierIntro() { skipTierIntro = true; }
    void StartRewardShowTime(MetagoalRewardFlowSequence& step);
    void SkipRewardShowTime() { skipRewardShowTime = true; }
    void ShutDownShineVFX();

    void OnCloseButtonClicked() override;
    // A developer's control, behind a button that is hidden at the first init and that nothing shows: the summary at
    // once, its items in their places.
    void SkippAll();
    float RewardShowDuration() const { return _rewardShowDuration; }
    bool SummaryShown() const;
    int RewardsCount() const { return static_cast<int>(_rewards.size()); }

private:
    void OnDisable() override;
    void Update() override;
    void OnAnyPopupClosed(Popup& popup);

    Engine::Routine Sequence();
    Engine::Routine MetagoalRewardStep(const MetagoalRewardData* metagoal);
    Engine::Routine TierIntro(const MetagoalRewardData* metagoal, MetagoalRewardFlowSequence* step);
    Engine::Routine RewardShowTime(MetagoalRewardFlowSequence* step);
    Engine::Routine Fade(float from, float to, bool thenHide);
    void PlayHide();
    Engine::Routine SlideSummaryIn();
    Engine::Routine SlideTitleIn();
    Engine::Routine ScrollSummaryDown(float seconds);
    void HideElementForSummary();
    // One item a metagoal.
    void FillSummary();
    void FinishSummaryAtOnce();
    // The items stand in their places at once.
    void KillPanelsTween();

    float _fadeDuration = 0.25f;
    Engine::Ref<Engine::SceneObject> _rewardContainer;
    Engine::Ref<MetagoalRewardSprites> sprites;
    float runeScale = 1.6f;
    float diamondScale = 1.6f;
    float keyScale = 1.6f;
    float _rewardShowDuration = 2;
    Engine::Ref<Engine::SceneObject> _summaryGO;
    Engine::Ref<Engine::RectTransform> summaryTitle;
    Engine::Ref<Engine::SceneObject> _summaryContainer;
    Engine::Ref<Engine::Template> summaryItemTemplate;
    Engine::Ref<Engine::SceneObject> _summaryCloseButton_Object;
    Engine::Ref<Engine::CanvasGroup> summaryContentCanvasGroup;
    Engine::Ref<Engine::ScrollView> summaryScrollRect;
    float timeBetweenSummaryPanel = 1;
    Engine::Ref<Engine::SceneObject> _tierStrip;
    Engine::Ref<Engine::ScrollView> _tierScrollRect;
    Engine::Ref<Engine::SceneObject> _tierContainer;
    Engine::Ref<Engine::Template> tierBadgeTemplate;
    float _tierIntroScale = 1.5f;
    float _tierAnimationDuration = 0.5f;
    float _tierAnimationDelay = 1;
    float _tierAnimationDelayBeforeReplacing = 1;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _bottomVFXs;
    Engine::Ref<Engine::Label> RewardCounter;
    Engine::Ref<Engine::SceneObject> CheatSkippAllButton;

    std::vector<MetagoalRewardData*> _rewards;
    std::unique_ptr<MetagoalRewardFlowSequence> _currentSequence;
    // The animator of the reward element on the stage.
    Engine::OptionalRef<Engine::Animator> currentReward;
    Engine::OptionalRef<MetagoalRewardFlowTierIntroItem> currentVisualInstance;
    std::vector<Engine::Ref<Page_TimeTravel_MetagoalReward>> summaryItems;
    Engine::RoutineHandle sequence;
    Engine::RoutineHandle summarySlide;
    Engine::RoutineHandle titleSlide;
    Engine::RoutineHandle summaryScroll;
    bool skipTierIntro = false;
    bool skipRewardShowTime = false;
    bool closing = false;

    DESCRIBE(MetagoalRewardFlowPopup, Popup, _fadeDuration, _rewardContainer, sprites, runeScale, diamondScale,
             keyScale, _rewardShowDuration, _summaryGO, summaryTitle, _summaryContainer, summaryItemTemplate,
             _summaryCloseButton_Object, summaryContentCanvasGroup, summaryScrollRect, timeBetweenSummaryPanel,
             _tierStrip, _tierScrollRect, _tierContainer, tierBadgeTemplate, _tierIntroScale, _tierAnimationDuration,
             _tierAnimationDelay, _tierAnimationDelayBeforeReplacing, _bottomVFXs, RewardCounter, CheatSkippAllButton,
             OnCloseButtonClicked, SkippAll, SummaryShown, RewardsCount)
};

}  // namespace Game
