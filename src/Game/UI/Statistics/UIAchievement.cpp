/*
 * Draws one achievement row from two inputs: the achievement's level, read by UpdateLevelValues,
 * and a counter handed to SetProgression. The level decides the stars, the layout, the reward and
 * the next goal; the counter is then measured against that goal to set the gauge and the collect
 * button. The goal is cached in nextLevelProgression, so the level has to be read before the
 * counter is applied. Collecting raises the achievement's level, and the level event sends the row
 * through both steps again with the counter it already has. Without an achievement, these methods
 * return early.
 */
#include "Game/UI/Statistics/UIAchievement.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Achievements/Achievement.h"
#include "Game/Meta/Rewards/MetaRewardAtlasSprites.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Game/World/Biomes/Biome.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(UIAchievement)

void UIAchievement::Start() {
    eventSystem.Listen({this, &UIAchievement::RefreshTitleText});
    RefreshTitleText();
}

void UIAchievement::OnEnable() {
    BaseAchievement::onAchievementLevelChanged.Add(this, &UIAchievement::OnAchievementLevelChanged);
    InfoButton::onInfoButtonClicked.Add(this, &UIAchievement::OnInfoButtonClicked);
}

void UIAchievement::OnDisable() {
    BaseAchievement::onAchievementLevelChanged.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
}

// UpdateLevelValues must run before SetProgression, which compares the counter with the goal
// cached there. A fresh row starts from a counter of 0, so one that is already past a positive
// goal raises onAchievementCollectable here.
void UIAchievement::Init(int progression) {
    InitStars();
    InitTitleAndIcon();
    UpdateLevelValues();
    SetProgression(progression);
}

void UIAchievement::InitStars() {
    if (!achievement)
        return;
    const size_t steps = achievement->Steps().size();
    // With 3 steps and 5 stars, the stars at 2 places, 3 and 4, are switched off. The list of
    // empty stars may be shorter than the filled one, hence the check inside.
    for (size_t i = steps; i < starsFilled.size(); ++i) {
        starsFilled[i]->Owner().SetActive(false);
        if (i < starsEmpty.size())
            starsEmpty[i]->Owner().SetActive(false);
    }
}

void UIAchievement::InitTitleAndIcon() {
    if (!achievement)
        return;
    RefreshTitleText();
    achievementIcon->ShowSprite(achievement->AchievementIcon());
}

void UIAchievement::RefreshTitleText() {
    if (!achievement)
        return;
    const std::string text =
        achievement->AchievementTitle() + "<br><size=75%>" + achievement->AchievementInfo() + "</size>";
    title->SetText(text);
    titleComplete->SetText(text);
}

std::string UIAchievement::Title() const {
    return achievement ? achievement->AchievementTitle() : std::string();
}

void UIAchievement::UpdateLevelValues() {
    if (!achievement)
        return;
    const int level = achievement->Level();
    for (size_t i = 0; i < starsFilled.size(); ++i) {
        const bool filled = static_cast<int>(i) < level;
        // Toggles the image, not its object, so stars that InitStars switched off stay off. At
        // level 2, places 0 and 1 are filled.
        starsFilled[i]->SetEnabled(filled);
        if (i < starsEmpty.size())
            starsEmpty[i]->SetEnabled(!filled);
    }

    if (achievement->IsMaxLevel()) {
        layoutAchievementProgression->SetActive(false);
        layoutAchievementComplete->SetActive(true);
        // nextLevelProgression keeps the last goal from here on, so readers of it have to check
        // IsMaxLevel themselves, as RewardIsReady does.
        return;
    }
    layoutAchievementProgression->SetActive(true);
    layoutAchievementComplete->SetActive(false);

    const auto& rewards = achievement->GetRewardsAtCurrentLevel();
    const bool hasReward = !rewards.empty();
    rewardIcon->Owner().SetActive(hasReward);
    rewardAmount->Owner().SetActive(hasReward);
    infoButton->Owner().SetActive(hasReward);
    if (!hasReward) {
        // Shown without a reward rather than not at all; said once, not at every counter change.
        if (!std::exchange(loggedMissingReward, true))
            Base::Log::Error("No reward for achievement {}", Title());
    } else {
        const MetaReward& reward = rewards.front();
        // For hard currency only the button's image is turned off; its object stays active.
        infoButtonImage->SetEnabled(!reward.Is(MetaRewardType::HardCurrency));
        rewardIcon->ShowSprite(atlas ? atlas->GetRewardIcon(reward) : nullptr);
        rewardAmount->SetText(reward.GetAmountText());
    }
    nextLevelProgression = achievement->GetNextLevelProgression();
}

void UIAchievement::SetProgression(int progression) {
    if (!achievement || achievement->IsMaxLevel())
        return;
    const int old = currentProgression;
    const int goal = nextLevelProgression;
    currentProgression = progression;

    // The text shows the counter uncapped while the gauge stops at full: 150 of 100 reads as 150
    // against 100 with a fill of 1.
    achievementProgression->SetText(Hollowpine::SpaceSeparate(std::to_string(progression)) + " / " +
                                    Hollowpine::SpaceSeparate(std::to_string(goal)));
    if (goal != 0)
        gaugeFill->SetAnchorMax({std::min(static_cast<float>(progression) / static_cast<float>(goal), 1.0f), 1});

    const bool reached = goal <= progression;
    gaugeGreen->SetEnabled(reached);
    button->SetInteractable(reached);
    buttonImage->SetColor(reached ? buttonGreenColor : buttonGrayColor);

    if (progression >= 1 && IsHidden())
        Show();
    // Raised on crossing the goal, not while above it: with a goal of 100, going from 90 to 100
    // raises it and from 100 to 110 does not.
    if (reached && old < goal)
        onAchievementCollectable.Raise();
}

void UIAchievement::GetBiomeFoundAchievement(Base::Ref<Biome> biome) {
    achievement = StatisticsData::Instance()->GetBiomeFoundAchievement(biome);
    if (!achievement) {
        Base::Log::Error("No achievement follows biome {}.", biome->biomeID);
        Hide();
        return;
    }
    InitTitleAndIcon();
    // Must follow InitTitleAndIcon, which puts the achievement's own icon in the same image.
    achievementIcon->ShowSprite(biome->worldIcon);
    UpdateLevelValues();
    // SetProgression shows the row again once the counter is 1 or more.
    if (achievement->Level() == 0)
        Hide();
}

void UIAchievement::CollectReward() {
    if (!achievement)
        return;
    // The level moves on below, so the list is copied first.
    const MetaRewards rewards = achievement->GetRewardsAtCurrentLevel();
    // Collecting acts on the current level, so it comes before the increase, and saving after both
    // keeps them in the same save.
    achievement->CollectRewardsAtCurrentLevel();
    achievement->IncreaseLevel();
    StatisticsData::Instance()->SaveData();
    const Base::Vec3 from = rewardBurstPosition->Owner().Position();
    for (const MetaReward& reward : rewards)
        onRewardCollected.Raise(reward, from);
}

void UIAchievement::OnAchievementLevelChanged(BaseAchievement& changed) {
    // The event is static and reaches every enabled row, so each one picks out its own
    // achievement.
    if (&changed != achievement.Get())
        return;
    // The same counter is measured against the new goal: 120 with a goal moving from 100 to 500
    // drops the gauge to 0.24 and turns the button off.
    UpdateLevelValues();
    SetProgression(currentProgression);
}

void UIAchievement::OnInfoButtonClicked(InfoButton& clicked) {
    if (&clicked != infoButton.Get() || !achievement || achievement->IsMaxLevel())
        return;
    const auto& rewards = achievement->GetRewardsAtCurrentLevel();
    if (!rewards.empty())
        InfoPanel::Instance()->SetText(rewards.front().GetInfoText(false), Engine::Label::Align::Center);
}

// Call this while the row is in its own place; after CheckSetSorting has moved it to the front, it
// would record 0.
void UIAchievement::AutoGetSortingIndex() {
    sortingIndex = Owner().SiblingIndex();
}

bool UIAchievement::RewardIsReady() const {
    return achievement && !achievement->IsMaxLevel() && currentProgression >= nextLevelProgression;
}

void UIAchievement::CheckSetSorting() {
    Owner().SetSiblingIndex(RewardIsReady() ? 0 : sortingIndex);
}

// The object stays active, so the row still hears events. The layout flag doubles as the hidden
// state that IsHidden reads.
void UIAchievement::Hide() {
    if (IsHidden())
        return;
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    layoutElement->SetIgnoreLayout(true);
}

void UIAchievement::Show() {
    if (!IsHidden())
        return;
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
    layoutElement->SetIgnoreLayout(false);
}

bool UIAchievement::IsHidden() const {
    return layoutElement->IgnoresLayout();
}

// Both tests are needed: UpdateLevelValues switches the images and InitStars switches the objects.
int UIAchievement::FilledStars() const {
    return static_cast<int>(std::ranges::count_if(
        starsFilled, [](const auto& star) { return star->IsEnabled() && star->Owner().IsActive(); }));
}

float UIAchievement::GaugeFill() const {
    return gaugeFill->AnchorMax().x;
}

bool UIAchievement::ButtonIsOn() const {
    return button->IsInteractable();
}

}  // namespace Game
