/*
 * Runs the reward display as a small state machine and holds the drawing that browsing shares with
 * it. PlayEggsRewards stores the rewards and enters Showing; each pet then passes through Showing,
 * EggGaugeFill if it has eggs to add, Waiting and Hiding, and the last one leads to Summary and
 * Ended. Timers drive the steps except out of Waiting, which needs Continue; a tap can also cut
 * the timed steps short. While rewardDisplay is set, OnPetChanged ignores changes to the pet, and
 * hiding the popup then raises the event that starts the unlock flow.
 */
#include "Game/Pets/Reveal/Popup_Pet.h"

#include "Base/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Input/Screen.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Reveal/PetRewardCard.h"
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"
#include "Game/Pets/Reveal/RarityBackdrop.h"
#include "Game/Pets/Reveal/RewardSummary.h"
#include "Game/Pets/World/PetView.h"
#include "Game/UI/Pets/APetStatViewController.h"

namespace Game {
namespace {

using enum Popup_Pet::RewardStatus;

// Seconds that a timed status lasts unless Continue ends it sooner.
constexpr float kShowDuration = 3;
constexpr float kHideDuration = 1;
constexpr float kSummaryDuration = 1;

}  // namespace

REGISTER(Popup_Pet)

void Popup_Pet::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    // Showing the popup again without a hide in between must not subscribe the handlers twice.
    subscriptions.Clear();
    subscriptions.Add(PetData::onPetLevelChanged, this, &Popup_Pet::OnPetChanged);
    subscriptions.Add(PetData::onEggCountChanged, this, &Popup_Pet::OnPetChanged);
    const float ratio = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    petAnchor->SetLocalRotation(Base::FromEuler({petAnchorXRotationByScreenRatio.Evaluate(ratio), 0, 0}));
    // A pet turned by the player in an earlier showing faces the front again.
    petView->Owner().SetLocalRotation(Base::FromEuler({0, 0, 0}));
    ambientDots->Play();
}

void Popup_Pet::HidePopup() {
    Popup::HidePopup();
    subscriptions.Clear();
    nextState.Stop();
    ftueHideEmphasis = false;
    ambientDots->StopAndClear();
    petView->Hide();
    petData = nullptr;
    currentSnapshotID = -1;
    // Raised last, when the popup's own state is reset, and with the flag already cleared, so a
    // second hide raises nothing. Browsing has the flag down and raises nothing either.
    if (std::exchange(rewardDisplay, false))
        Popup_EggChestOpening::onTriggerPetUnlockFlow.Raise();
}

void Popup_Pet::PlayEggsRewards(std::vector<EggReward> rewards, std::vector<PetData::Snapshot> snapshots) {
    rewardDisplay = true;
    eggRewards = std::move(rewards);
    petSnapshots = std::move(snapshots);
    currentSnapshotID = -1;
    summary->Hide();
    SetInventoryControlsVisible(false);
    SetRewardStatus(Showing);
}

void Popup_Pet::Continue() {
    if (!rewardDisplay)
        return;
    switch (rewardStatus) {
    // petData is null here when DisplayPetSnapshot refused the index, as with empty rewards. No
    // timer runs then, and a tap leads on to the summary.
    case Showing: return SetRewardStatus(petData ? StatusAfterShowing() : Summary);
    case EggGaugeFill: return SetRewardStatus(Waiting);
    case Waiting: return SetRewardStatus(Hiding);
    case Hiding: return SetRewardStatus(StatusAfterHiding());
    case Summary: return SetRewardStatus(Ended);
    case Ended: return;
    }
}

Popup_Pet::RewardStatus Popup_Pet::StatusAfterShowing() const {
    // A reward with no eggs to add skips the gauge.
    return card->EggsToAdd() < 1 ? Waiting : EggGaugeFill;
}

Popup_Pet::RewardStatus Popup_Pet::StatusAfterHiding() const {
    // With 3 snapshots, ID 1 gives 2 < 3 and another Showing; ID 2 gives 3 < 3, which is false, so
    // the summary follows.
    return currentSnapshotID + 1 < std::ssize(petSnapshots) ? Showing : Summary;
}

void Popup_Pet::SetRewardStatusAfter(float seconds, RewardStatus status) {
    RestartRoutine(nextState, CoSetRewardStatus(seconds, status));
}

Engine::Routine Popup_Pet::CoSetRewardStatus(float seconds, RewardStatus status) {
    co_await Seconds(seconds);
    SetRewardStatus(status);
}

void Popup_Pet::SetRewardStatus(RewardStatus status) {
    // A tap can arrive while a timed change is pending; without this stop the old timer would
    // later force its own status over the new one.
    nextState.Stop();
    rewardStatus = status;
    levelUpButton->SetActive(false);
    switch (status) {
    case Showing: return DisplayPetSnapshot(currentSnapshotID + 1);
    case EggGaugeFill: return EnterEggGaugeFill();
    case Waiting: return EnterWaiting();
    case Hiding: return EnterHiding();
    // Ended shows the same summary with its clip at the end, so a tap during Summary simply
    // completes the animation.
    case Summary: SetRewardStatusAfter(kSummaryDuration, Ended); return ShowSummary(0);
    case Ended: return ShowSummary(1);
    }
}

void Popup_Pet::DisplayPetSnapshot(int index) {
    // Cleared first, so that a refused index leaves no pet behind for Continue to find.
    petData = nullptr;
    if (index >= std::ssize(eggRewards) || index >= std::ssize(petSnapshots)) {
        return Base::Log::Error(
            "Tried to display Pet Snapshot ID {} which is invalid (eggRewards: {}, petSnapshots: {}).", index,
            eggRewards.size(), petSnapshots.size());
    }
    currentSnapshotID = index;
    PetData::Snapshot& snapshot = petSnapshots[index];
    petData = snapshot.petData;
    const PetRarity rarity = petData->GetRarity();
    onRarityDisplay.Raise(rarity);
    if (index == 0)
        backdrop->Set(rarity);
    else
        backdrop->BlendTo(rarity);
    backdrop->TintShine(rarity);

    // Must precede StatusAfterShowing below, which asks the card how many eggs it has to add.
    card->ShowReward(eggRewards[index], snapshot);
    ribbonNew->SetActive(snapshot.IsNew());
    petData->SetCheck(true);
    UpdateBaseInfos();
    RefreshStats();
    animator->Play("Show");
    SetRewardStatusAfter(kShowDuration, StatusAfterShowing());
}

void Popup_Pet::UpdateBaseInfos() {
    petView->SetPetData(petData, false);
    // Numbers shown start at 1 and have at least two digits: ID 4 reads #05.
    petNumber->SetText(fmt::format("#{:02}", petData->ID() + 1));
    petDescription->SetText(petData->GetPetGameData().Description());
}

void Popup_Pet::EnterEggGaugeFill() {
    animator->Play("GaugeFill");
    SetRewardStatusAfter(card->FillDuration(), Waiting);
    card->StartFill(0);
    petView->HandleLegendaryVFX(petData->GetRarity() == PetRarity::Legendary);
}

void Popup_Pet::EnterWaiting() {
    // Jumps to the end of the clip, because a tap may have cut the filling short, or the gauge was
    // skipped. No timer is set here.
    animator->Play("GaugeFill", 1);
    if (card->EndFill())
        onEggGaugeFilled.Raise();
    RefreshLevelUpButton();
}

void Popup_Pet::EnterHiding() {
    animator->Play("Hide");
    petView->HandleLegendaryVFX(false);
    backdrop->StopShine();
    SetRewardStatusAfter(kHideDuration, StatusAfterHiding());
}

void Popup_Pet::ShowSummary(float normalizedTime) {
    std::vector<RewardSummary::Entry> entries;
    for (size_t index = 0; index < eggRewards.size(); ++index) {
        // A reward without a matching snapshot is listed as not new.
        const bool isNew = index < petSnapshots.size() && petSnapshots[index].IsNew();
        entries.push_back({eggRewards[index].petData, eggRewards[index].eggCount, isNew});
    }
    summary->Show(entries);
    tapToContinue->SetActive(false);
    animator->Play("Summary", normalizedTime);
}

void Popup_Pet::RefreshLevelUpButton() {
    levelUpButton->SetActive(petData->CanLevelUp() && !ftueHideEmphasis);
}

void Popup_Pet::RefreshStats() {
    for (const auto& stat : _petStats)
        stat->SetPetData(petData);
}

void Popup_Pet::LevelUp() {
    if (!petData || !petData->CanLevelUp())
        return;
    petData->LevelUp();
    PlayerData::Instance()->SaveData();
    burstFVXPetName->Play();
    onPetLevelUpgraded.Raise();
    // Refreshed directly, because OnPetChanged ignores changes during a reward display.
    RefreshPet();
}

void Popup_Pet::RefreshPet() {
    card->ShowPet(*petData);
    RefreshStats();
    RefreshLevelUpButton();
}

}  // namespace Game
