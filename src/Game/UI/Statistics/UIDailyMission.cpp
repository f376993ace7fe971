/*
 * Draws one daily mission tile and pays out its reward. Init binds the mission and its step, then
 * fills the tile in an order where later calls read what earlier ones set. After that the count
 * comes from the tracker for the mission's type, fetched anew whenever a progress event names that
 * type. rewardCollected chooses between the progress and complete layouts and, once true, stops
 * further counting and collecting. Deleting the statistics unbinds the tile, and most methods then
 * return early until the next Init.
 */
#include "Game/UI/Statistics/UIDailyMission.h"

#include "Base/Log.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Meta/Missions/DailyMissionTrackerSystem.h"
#include "Game/Meta/Rewards/MetaRewardAtlasSprites.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(UIDailyMission)

void UIDailyMission::Start() {
    eventSystem.Listen({this, &UIDailyMission::RefreshTitleText});
    RefreshTitleText();
}

void UIDailyMission::OnEnable() {
    StatisticsData::onStatisticsDataDeleted.Add(this, &UIDailyMission::OnStatisticsDataDeleted);
    InfoButton::onInfoButtonClicked.Add(this, &UIDailyMission::OnInfoButtonClicked);
    // A lambda drops the PetData argument, which RefreshAmountText does not take. The amounts are
    // read again from the rewards at each pet level change.
    PetData::onPetLevelChanged.Add(this, [this](PetData&) { RefreshAmountText(); });
    DailyMissionTracker::OnMissionProgress.Add(this, &UIDailyMission::OnMissionProgress);
}

void UIDailyMission::OnDisable() {
    StatisticsData::onStatisticsDataDeleted.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    PetData::onPetLevelChanged.RemoveAll(this);
    DailyMissionTracker::OnMissionProgress.RemoveAll(this);
}

void UIDailyMission::Init(Base::Ref<DailyMission> mission) {
    // Set first, because SetProgression and InfoButtonShouldBeVisible both depend on whether this
    // mission has been collected.
    SetRewardCollected(StatisticsData::Instance()->CheckDailyMissionRewardCollected(*mission));
    missionIcon->ShowSprite(mission->missionIcon);
    dailyMission = mission;
    step = &mission->GetStep();
    // Clears the count of the mission shown before. Starting from 0 also means that a mission
    // already at a positive goal counts as crossing it, so RefreshProgression below raises
    // onMissionCollectable.
    progression = 0;
    RefreshTitleText();

    const MetaReward* first = FirstReward();
    reward1->SetActive(first != nullptr);
    if (first)
        reward1Icon->ShowSprite(atlas ? atlas->GetRewardIcon(*first) : nullptr);
    // Must come before RefreshAmountText, which uses the reward index found here to fill the
    // second slot.
    SetTLEVisible(TLEManager::LootActive());
    RefreshAmountText();
    infoButton->Owner().SetActive(InfoButtonShouldBeVisible());

    if (!rewardCollected) {
        RefreshProgression();
        layoutMissionProgression->SetActive(true);
        layoutMissionComplete->SetActive(false);
    }
}

// Returns a pointer into the step's own list, or null when no step is bound or it has no rewards.
// The flag is mutable so that this const method can log the error just once for the tile.
const MetaReward* UIDailyMission::FirstReward() const {
    if (!step)
        return nullptr;
    if (step->Rewards().empty()) {
        // The tile then shows no reward; a mission without one is an error of the data, said once.
        if (!std::exchange(loggedMissingReward, true))
            Base::Log::Error("Daily mission {} has no reward.", dailyMission->ID);
        return nullptr;
    }
    return &step->Rewards().front();
}

void UIDailyMission::SetRewardCollected(bool collected) {
    rewardCollected = collected;
    layoutMissionComplete->SetActive(collected);
    layoutMissionProgression->SetActive(!collected);
}

void UIDailyMission::SetTLEVisible(bool visible) {
    if (!step)
        return;
    const auto& rewards = step->Rewards();
    const auto found =
        std::ranges::find_if(rewards, [](const MetaReward& reward) { return reward.Is(MetaRewardType::TLECurrency); });
    // The index is stored even when the slot is to stay hidden, so its amount text is kept up to
    // date. With event currency as the second of two rewards the index is 1; -1 means there is
    // none, and the slot is off whatever the caller asked.
    tleRewardIndex = found == rewards.end() ? -1 : static_cast<int>(found - rewards.begin());
    if (tleRewardIndex == -1) {
        reward2->SetActive(false);
        return;
    }
    reward2->SetActive(visible);
    if (visible)
        reward2Icon->ShowSprite(atlas ? atlas->GetRewardIcon(*found) : nullptr);
}

void UIDailyMission::RefreshAmountText() {
    if (!step)
        return;
    if (const MetaReward* first = FirstReward())
        reward1Amount->SetText(first->GetAmountText());
    if (tleRewardIndex != -1)
        reward2Amount->SetText(step->Rewards()[static_cast<size_t>(tleRewardIndex)].GetAmountText());
}

void UIDailyMission::RefreshTitleText() {
    if (!dailyMission)
        return;
    title->SetText(dailyMission->MissionTitle());
    titleComplete->SetText(dailyMission->MissionTitle());
}

// Hard currency gets no info button, and neither does a collected mission or one without rewards.
bool UIDailyMission::InfoButtonShouldBeVisible() const {
    const MetaReward* first = FirstReward();
    return !rewardCollected && first && !first->Is(MetaRewardType::HardCurrency);
}

void UIDailyMission::RefreshProgression() {
    if (!dailyMission) {
        Base::Log::Error("Tried to refresh UIDailyMission with null daily mission.");
        return;
    }
    const DailyMissionTracker* tracker =
        DailyMissionTrackerSystem::Instance()->GetDailyMissionTracker(dailyMission->missionType);
    if (!tracker) {
        Base::Log::Error("Tried to refresh UIDailyMission with null daily mission tracker.");
        return;
    }
    SetProgression(tracker->CurrentProgression());
}

void UIDailyMission::SetProgression(int value) {
    if (rewardCollected || !dailyMission || !step)
        return;
    const int old = progression;
    progression = value;
    const int goal = step->StepValue();

    // Only the text is capped: a count of 12 with a goal of 10 is shown as 10, while progression
    // keeps 12.
    achievementProgression->SetText(Hollowpine::SpaceSeparate(std::to_string(std::min(progression, goal))) + " / " +
                                    Hollowpine::SpaceSeparate(std::to_string(goal)));
    // A goal of 0 or less gives a full gauge instead of a division by zero.
    const float ratio = goal > 0 ? static_cast<float>(progression) / static_cast<float>(goal) : 1.0f;
    gaugeFill->SetAnchorMax({std::min(ratio, 1.0f), 1});

    const bool reached = progression >= goal;
    gaugeGreen->SetEnabled(reached);
    button->SetInteractable(reached);
    buttonImage->SetColor(reached ? buttonGreenColor : buttonGrayColor);
    // Raised only when this update crosses the goal: with a goal of 10, 9 to 10 raises it and 10
    // to 11 does not.
    if (old < goal && reached)
        onMissionCollectable.Raise();
}

// Looks only at the count, so it stays true after the reward is collected. Warning also checks for
// that, and asks the mission rather than the tile's count.
bool UIDailyMission::RewardIsReady() const {
    return step && progression >= step->StepValue();
}

bool UIDailyMission::Warning() const {
    return !rewardCollected && dailyMission && dailyMission->IsReady();
}

void UIDailyMission::CollectReward() {
    // A second call after collecting does nothing, so the mission is not collected twice from this
    // tile.
    if (!dailyMission || rewardCollected)
        return;
    dailyMission->CollectReward();
    StatisticsData::Instance()->SaveData();
    SetRewardCollected(true);
    infoButton->Owner().SetActive(false);
    const bool lootIsRunning = TLEManager::LootActive();
    const Base::Vec3 from = rewardBurstPosition->Owner().Position();
    // Event currency is announced only while the event's loot runs: a mission with two rewards,
    // one of them event currency, raises two events then and one otherwise.
    for (const MetaReward& reward : step->Rewards())
        if (lootIsRunning || !reward.Is(MetaRewardType::TLECurrency))
            onRewardCollected.Raise(reward, from);
}

void UIDailyMission::OnStatisticsDataDeleted() {
    // Mission and step are set and cleared together; FirstReward relies on this when it reads the
    // mission's ID after checking only the step.
    dailyMission = nullptr;
    step = nullptr;
    layoutMissionProgression->SetActive(true);
    layoutMissionComplete->SetActive(false);
    rewardCollected = false;
}

void UIDailyMission::OnInfoButtonClicked(InfoButton& clicked) {
    // The click event is shared by all info buttons, so the tile answers only to its own.
    if (&clicked != infoButton.Get())
        return;
    if (const MetaReward* first = FirstReward())
        InfoPanel::Instance()->SetText(first->GetInfoText(false), Engine::Label::Align::Center);
}

// The event carries a type and no count, so a matching tile reads the current value from the
// tracker.
void UIDailyMission::OnMissionProgress(DailyMissionType type) {
    if (!dailyMission || rewardCollected || dailyMission->missionType != type)
        return;
    // A new day's trackers announce themselves while they are being made, before the tile has its new mission; the
    // popup binds it again once they are all there.
    if (DailyMissionTrackerSystem::Instance()->GetDailyMissionTracker(type))
        RefreshProgression();
}

void UIDailyMission::SetArrowFrameVisibility(bool visible) {
    arrowFrame->SetActive(visible);
}

bool UIDailyMission::ArrowFrameIsVisible() const {
    return arrowFrame->IsActive();
}

// The fill last drawn by SetProgression. Binding a mission that is already collected does not
// redraw the gauge, so the value can be that of an earlier mission.
float UIDailyMission::GaugeFill() const {
    return gaugeFill->AnchorMax().x;
}

bool UIDailyMission::ButtonIsOn() const {
    return button->IsInteractable();
}

}  // namespace Game
