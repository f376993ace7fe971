/*
 * Runs the chest reveal as a state machine, where each state starts its clips and effects and most
 * schedule the next with a timer. After the chest has appeared, spit, burst, idle and hide repeat
 * for each reward; then comes the summary, reached through a white fade and the unlock flow if
 * there are new pets. Transitions go through SetRewardStatus, which stops pending timers first, so
 * a tap can move on early without an old timer firing later. The two idle states wait for a tap.
 */
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Game/Pets/Reveal/Chest.h"
#include "Game/Pets/Reveal/ChestOpeningRewardCounter.h"
#include "Game/Pets/Reveal/PetRewardCard.h"
#include "Game/Pets/Reveal/RevealSteps.h"
#include "Game/Pets/Reveal/RewardSummary.h"
#include "Game/Pets/World/PetView.h"
#include "Game/Popups/PopupManager.h"

namespace Game {
namespace {

using enum Popup_EggChestOpening::RewardStatus;
using ChestAnim = Chest::ChestAnim;

// Delay before the first spit clip, while the chest plays its opening.
constexpr float kLidSeconds = 1.267f;
constexpr float kSecondsBeforeFill = 1;

// Null gives false, which EnterHide relies on for a chest that had no rewards.
bool IsLegendary(const Base::Ref<PetData>& pet) {
    return pet && pet->GetRarity() == PetRarity::Legendary;
}

}  // namespace

void Popup_EggChestOpening::SetRewardStatus(RewardStatus status) {
    // Stored before the state is entered, because entering can change it again at once: a spit
    // with nothing left moves on to Hide. `edgeFade` is not among the routines stopped here, so
    // the legendary glow keeps fading across states.
    rewardStatus = status;
    for (Engine::RoutineHandle* routine : {&nextState, &delayedClip, &whiteFade, &godRaysFade})
        routine->Stop();
    card->StopFill();
    whiteFadeCanvasGroup->alpha = 0;

    switch (status) {
    case ChestAppear: return EnterChestAppear();
    case ChestIdle: return EnterChestIdle();
    case ChestRewardSpit: return EnterChestRewardSpit();
    case Burst: return EnterBurst();
    case BurstOverIdle: return EnterBurstOverIdle();
    case Hide: return EnterHide();
    case TransistionToUnlockFlow: return FadeWhite(whiteFadeIn, TriggerUnlockFlow);
    case TriggerUnlockFlow: return EnterTriggerUnlockFlow();
    case FadeOutSummary: return FadeWhite(whiteFadeOut, Summary);
    case Summary: return EnterSummary();
    case Ended: return ShowContinue(false);
    }
}

void Popup_EggChestOpening::SetRewardStatusAfter(float seconds, RewardStatus status) {
    RestartRoutine(nextState, CoSetRewardStatus(seconds, status));
}

Engine::Routine Popup_EggChestOpening::CoSetRewardStatus(float seconds, RewardStatus status) {
    co_await Seconds(seconds);
    SetRewardStatus(status);
}

float Popup_EggChestOpening::PlayClip(std::string_view clip) {
    animator->Play(clip);
    return animator->ClipLength(clip);
}

Engine::Routine Popup_EggChestOpening::PlayClipAfter(float seconds, std::string clip) {
    co_await Seconds(seconds);
    PlayClip(clip);
}

void Popup_EggChestOpening::EnterChestAppear() {
    chest->SetVisibility(true);
    chest->PlayAnim(ChestAnim::Landing);
    // Taps already count during the landing, but `tapToContinue` stays hidden until ChestIdle.
    buttonContinue->SetActive(true);
    SetRewardStatusAfter(PlayClip("Anim_Chest_Appear"), ChestIdle);
}

void Popup_EggChestOpening::EnterChestIdle() {
    PlayClip("Anim_Chest_Idle");
    chest->PlayAnim(ChestAnim::Idle);
    UpdateCounter(0);
    ShowContinue(true);
}

void Popup_EggChestOpening::EnterChestRewardSpit() {
    if (!HasMoreSnapshots())
        return SetRewardStatus(Hide);
    onCancelBurst.Raise();
    tapToContinue->SetActive(false);
    godRaysCanvasGroup->alpha = 0;
    // The index starts at -1, so the first spit takes reward 0.
    currentPetData = petSnapshots[++currentSnapshotID].petData;
    const bool isFirst = currentSnapshotID == 0;
    // Reward 0 is on its way out, so the counter already points at reward 1. Later rewards had
    // this done in EnterHide.
    if (isFirst)
        UpdateCounter(1);
    chest->PlayAnim(isFirst ? ChestAnim::Opening : ChestAnim::Open);
    ChangeEggMat(*currentPetData);

    if (IsLegendary(currentPetData)) {
        // A legendary spit can't be tapped away; the button returns with BurstOverIdle.
        buttonContinue->SetActive(false);
        SetLegendaryVFXVisibility(true);
        SetRewardStatusAfter(PlayClip("Anim_Chest_LegendarySpit"), Burst);
    } else if (isFirst) {
        // The first reward waits for the lid, so the state lasts for the delay plus the clip: a
        // clip of 1 second would make 2.267 seconds.
        RestartRoutine(delayedClip, PlayClipAfter(kLidSeconds, "Anim_Chest_RewardSpit"));
        SetRewardStatusAfter(kLidSeconds + animator->ClipLength("Anim_Chest_RewardSpit"), Burst);
    } else {
        SetRewardStatusAfter(PlayClip("Anim_Chest_RewardSpit"), Burst);
    }
}

void Popup_EggChestOpening::EnterBurst() {
    const PetRarity rarity = currentPetData->GetRarity();
    legendaryStarsVFX->Stop();
    onRarityDisplay.Raise(rarity);
    currentPetData->SetCheck(true);
    ActivePet();
    petView->SetPetData(currentPetData, true);
    // ShowReward has to come before StartFill, as it stops any fill and sets the numbers that the
    // new one counts with.
    card->ShowReward(eggRewards.at(currentSnapshotID), petSnapshots[currentSnapshotID]);
    card->StartFill(kSecondsBeforeFill);

    for (const auto& rays : godrayRarity)
        rays->color = colorRarity.at(static_cast<size_t>(rarity));
    RestartRoutine(godRaysFade, Reveal::Fade(godraysFadeIn, godRaysCanvasGroup));
    chest->PlayAnim(ChestAnim::Idle_Opened);
    SetRewardStatusAfter(PlayClip("Anim_Chest_Burst"), BurstOverIdle);
}

void Popup_EggChestOpening::EnterBurstOverIdle() {
    // Leaving Burst has stopped the ray fade and the gauge wherever they were. Both are set to
    // their final state here, so an early tap ends in the same picture as waiting.
    godRaysCanvasGroup->alpha = 1;
    if (card->EndFill())
        onEggGaugeFilled.Raise();
    ShowContinue(true);
    PlayClip("Anim_Chest_OpenIdle");
}

// Remaining rewards come first, then new pets, then the summary. The timer in EnterHide and a tap
// in Continue both use this, so they lead to the same state.
Popup_EggChestOpening::RewardStatus Popup_EggChestOpening::StatusAfterHide() const {
    if (HasMoreSnapshots())
        return ChestRewardSpit;
    return petUnlocks.empty() ? Summary : TransistionToUnlockFlow;
}

void Popup_EggChestOpening::EnterHide() {
    RestartRoutine(godRaysFade, Reveal::Fade(godraysFadeOut, godRaysCanvasGroup));
    tapToContinue->SetActive(false);
    burstFVXEggBurst->Stop();
    const RewardStatus next = StatusAfterHide();
    if (next == ChestRewardSpit) {
        // After reward 0 the next spit takes reward 1, so the counter moves on to 2.
        UpdateCounter(currentSnapshotID + 2);
        return SetRewardStatusAfter(PlayClip("Anim_Gauge_Hide"), next);
    }

    rewardCounter->Owner().SetActive(false);
    buttonContinue->SetActive(false);
    if (IsLegendary(currentPetData))
        SetLegendaryVFXVisibility(false);
    chest->PlayAnim(ChestAnim::Close);
    // An empty chest has no pet to hide.
    const float seconds = currentPetData ? PlayClip("Anim_Chest_Hide") : animator->ClipLength("Anim_Chest_Hide");
    SetRewardStatusAfter(seconds + (next == Summary ? timingOffset : 0), next);
}

void Popup_EggChestOpening::FadeWhite(const Base::Curve& curve, RewardStatus next) {
    godRaysCanvasGroup->alpha = 0;
    RestartRoutine(whiteFade, Reveal::Fade(curve, whiteFadeCanvasGroup));
    SetRewardStatusAfter(curve.Duration(), next);
}

// If another screen has shown the new pets meanwhile, no flow starts, and none will report its end.
void Popup_EggChestOpening::EnterTriggerUnlockFlow() {
    // PetsPopupSystem answers by opening the flow if its list still holds pets, so visibility can
    // be checked only after the raise.
    onTriggerPetUnlockFlow.Raise();
    if (!PopupManager::Instance()->IsPopupVisible(PopupTypeEnum::Popup_PetUnlockFlow))
        TriggerSummary();
}

void Popup_EggChestOpening::EnterSummary() {
    summary->Show(SummaryEntries(eggRewards, petUnlocks));
    ShowContinue(false);
    PlayClip("Anim_Popup_Pet_Summary");
}

}  // namespace Game
