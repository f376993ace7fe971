/*
 * Hosts the chest popup: it takes the rewards and their snapshots, resets the view, starts the
 * chest once the popup is open and turns taps into state changes. `animatePopUp` marks a chest
 * that is loaded but not started, so the rewards may arrive before or after the opening ends and
 * the chest still starts once. The egg rewards, snapshots, new pets and current index are shared
 * with the reveal states, which read them as they advance. Subscriptions last from ShowPopup to
 * HidePopup and survive a temporary step aside.
 */
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Game/Pets/Reveal/Chest.h"
#include "Game/Pets/Reveal/ChestOpeningRewardCounter.h"
#include "Game/Pets/Reveal/PetRewardCard.h"
#include "Game/Pets/Reveal/PetsPopupSystem.h"
#include "Game/Pets/Reveal/Popup_Pet.h"
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"
#include "Game/Pets/Reveal/RevealSteps.h"
#include "Game/Pets/Reveal/RewardSummary.h"
#include "Game/Pets/World/PetView.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/UI/Pets/Page_Pets.h"

#include <cmath>

namespace Game {

using enum Popup_EggChestOpening::RewardStatus;

REGISTER(Popup_EggChestOpening)

// One that comes back from under another popup is there at once.
void Popup_EggChestOpening::FirstInit() {
    CheatSkippAllButton->SetActive(false);
    Popup::FirstInit();
}

void Popup_EggChestOpening::SkippAll() {
    CheatSkippAllButton->SetActive(false);
    onTriggerCancelPetUnlockFlow.Raise();
    onCancelBurst.Raise();
    // The reset keeps `eggRewards`, from which the summary is then built.
    ResetPopUpToFirstState();
    SetRewardStatus(Summary);
}

void Popup_EggChestOpening::ShowPopup(bool forceAnimation) {
    // Read ahead of the base call, so that it tells about earlier openings and not this one.
    const bool hasOpenedBefore = HasOpenedAtLeastOnce();
    Popup::ShowPopup(forceAnimation);
    // Coming back from a pet switch doesn't pass through HidePopup, so the old subscriptions are
    // still there and would be doubled.
    subscriptions.Clear();
    subscriptions.Add(Popup_PetUnlockFlow::onFlowIsOver, this, &Popup_EggChestOpening::TriggerSummary);
    subscriptions.Add(Popup_PetDetails::onPetSwitch, this, &Popup_EggChestOpening::OnPetSwitch);
    subscriptions.Add(Popup_Pet::onPetSwitch, this, &Popup_EggChestOpening::OnPetSwitch);
    if (hasOpenedBefore)
        EndShowPopup();
}

void Popup_EggChestOpening::EndShowPopup() {
    Popup::EndShowPopup();
    OnPopUpHasFinishedOpening();
}

void Popup_EggChestOpening::OnPopUpHasFinishedOpening() {
    if (animatePopUp)
        StartChest();
}

void Popup_EggChestOpening::HidePopup() {
    subscriptions.Clear();
    // Ended stops the pending timers, so no further state starts on a hidden popup.
    SetRewardStatus(Ended);
    Popup::HidePopup();
}

bool Popup_EggChestOpening::CanClosePopupFromCloseButton() const {
    // Keeps the popup open until the reveal is over. The comparison relies on the order of the
    // enum, with Summary after the reveal states.
    return Popup::CanClosePopupFromCloseButton() && (!rewardDisplay || rewardStatus >= Summary);
}

void Popup_EggChestOpening::PlayEggsRewards(std::vector<EggReward> rewards, std::vector<PetData::Snapshot> snapshots,
                                            int eggRewardIndex) {
    ResetPopUpToFirstState();
    rewardDisplay = true;
    eggRewards = std::move(rewards);
    petSnapshots = std::move(snapshots);
    chest->DisplayChest(Chest::TypeOfChest(eggRewardIndex));
    // A popup that is already open won't report the end of an opening, so the chest starts here.
    // Otherwise OnPopUpHasFinishedOpening starts it.
    if (HasOpenedAtLeastOnce() && !IsOpening())
        StartChest();
}

void Popup_EggChestOpening::ResetPopUpToFirstState() {
    animatePopUp = true;
    // Set directly, so no clip or timer starts yet; StartChest or SkippAll enters a state later.
    rewardStatus = ChestAppear;
    currentSnapshotID = -1;
    currentPetData = nullptr;
    petUnlocks.clear();
    chest->SetVisibility(false);
    rewardCounter->Owner().SetActive(false);
    ShowContinue(false);
    DeactivePet();
    summary->Hide();
    godRaysCanvasGroup->alpha = 0;
    whiteFadeCanvasGroup->alpha = 0;
    panelEdgeGlowCanvasGroup->alpha = 0;
    edgeGlowVFX->StopAndClear();
}

void Popup_EggChestOpening::StartChest() {
    animatePopUp = false;
    // A copy, as the list itself must stay with the system until TriggerUnlockFlow has it played.
    // Pets unlocked after this point are not in the counter or the summary.
    petUnlocks = Engine::Scene::FindFirst<PetsPopupSystem>()->GetPetUnlocksInWaitingListCopy();
    SetRewardStatus(ChestAppear);
}

void Popup_EggChestOpening::TriggerSummary() {
    // The end of a flow matters only while this popup waits for one. Once the fade has begun, a
    // second call does nothing.
    if (rewardStatus == TriggerUnlockFlow)
        SetRewardStatus(FadeOutSummary);
}

// It steps aside while the player chooses a place in the deck for a pet of the summary.
void Popup_EggChestOpening::OnPetSwitch() {
    subscriptions.Add(Page_Pets::onSwitchStatusChanged, this, &Popup_EggChestOpening::OnSwitchStatusChanged);
    // HidePopup would clear the subscription just added and set the status to Ended, so the
    // summary could not come back.
    EndHidePopup();
}

void Popup_EggChestOpening::OnSwitchStatusChanged(bool isSwitching) {
    if (!isSwitching)
        ShowPopup(true);
}

void Popup_EggChestOpening::Continue() {
    if (rewardStatus == ChestRewardSpit || rewardStatus == BurstOverIdle || rewardStatus == Hide)
        onCancelBurst.Raise();
    // A tap goes where the timer would have gone, only sooner. During the white fades, the unlock
    // flow and the summary it does nothing.
    switch (rewardStatus) {
    case ChestAppear: return SetRewardStatus(ChestIdle);
    case ChestIdle: return SetRewardStatus(ChestRewardSpit);
    case ChestRewardSpit: return SetRewardStatus(Burst);
    case Burst: return SetRewardStatus(BurstOverIdle);
    case BurstOverIdle: return SetRewardStatus(Hide);
    case Hide: return SetRewardStatus(StatusAfterHide());
    default: return;
    }
}

// The new pets count as rewards, after the eggs.
void Popup_EggChestOpening::UpdateCounter(int nextReward) {
    // `nextReward` is an index from 0. With 3 snapshots and a total of 4, index 1 leaves 3, and
    // index 3 leaves 1 and takes the new-pet branch below.
    const int left = std::max(GetTotalRewards() - nextReward, 0);
    if (nextReward < std::ssize(petSnapshots))
        rewardCounter->UpdateCounterDisplay(left, petSnapshots[nextReward].petData, false);
    else
        rewardCounter->UpdateCounterDisplay(left, petUnlocks.empty() ? nullptr : petUnlocks.front(), true);
}

void Popup_EggChestOpening::ShowContinue(bool visible) {
    buttonContinue->SetActive(visible);
    tapToContinue->SetActive(visible);
}

void Popup_EggChestOpening::SetLegendaryVFXVisibility(bool visible) {
    if (visible)
        edgeGlowVFX->Play();
    else
        edgeGlowVFX->StopAndClear();
    const Base::Curve& curve = visible ? legendaryOverlayFadeInCurve : legendaryOverlayFadeOutCurve;
    RestartRoutine(edgeFade, Reveal::Fade(curve, panelEdgeGlowCanvasGroup));
}

void Popup_EggChestOpening::ChangeEggMat(const PetData& pet) {
    Reveal::DressEgg(pet, *eggMeshRenderer, *eggOutlineRenderer);
}

void Popup_EggChestOpening::Update() {
    const auto wave = static_cast<float>(std::cos(Engine::Time::Elapsed() * edgeGlowWaveSpeed));
    // The cosine runs from -1 to 1, so alpha swings between 1 - 2 * amplitude and 1: an amplitude
    // of 0.25 gives 0.5 to 1.
    edgeGlow->SetAlpha(1 - edgeGlowWaveAmplitude * (1 - wave));
}

void Popup_EggChestOpening::TriggerBurst() {
    burstFVXEggBurst->Play();
    // The offset follows the anchor's scale: 2 units at a scale of 0.5 raise the origin by 1.
    const Base::Vec3 origin = petAnchor->Position() + Base::Vec3(0, petAnchorYOffset * petAnchor->WorldScale().y, 0);
    // Needs a current reward: before the first spit the index is -1 and at() throws.
    onChestEggBurst.Raise(origin, eggRewards.at(currentSnapshotID).eggCount, eggBurstTarget, currentPetData->EggIcon());
}

void Popup_EggChestOpening::TriggerStars() {
    legendaryStarsVFX->Play();
}

void Popup_EggChestOpening::ActivePet() {
    petView->Owner().SetActive(true);
}

void Popup_EggChestOpening::DeactivePet() {
    petView->Owner().SetActive(false);
}

void Popup_EggChestOpening::ActivateGiftBox() {
    chest->SetVisibility(true);
}

void Popup_EggChestOpening::DeactivateGiftBox() {
    chest->SetVisibility(false);
}

}  // namespace Game
