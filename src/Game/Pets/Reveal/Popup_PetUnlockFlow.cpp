/*
 * Steps each new pet through a timed sequence behind a full-screen overlay. A pet starts in
 * FadeOut, goes to EggCracking, then FadeIn and a second FadeOut, which reveals it, then Showing
 * and ShowingIdle, where it waits for Continue. Hiding and another FadeIn follow, leading to the
 * next pet or to Close. eggHasCracked tells the two passes through FadeOut apart, and the previous
 * status tells the two uses of FadeIn apart. A single pending timer, nextState, moves the flow on,
 * and a step that sets a new one replaces it.
 */
#include "Game/Pets/Reveal/Popup_PetUnlockFlow.h"

#include "Base/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Reveal/CrackableEgg.h"
#include "Game/Pets/Reveal/RarityBackdrop.h"
#include "Game/Pets/Reveal/RevealSteps.h"
#include "Game/Pets/World/PetView.h"
#include "Game/UI/Pets/APetStatViewController.h"

namespace Game {
namespace {

using enum Popup_PetUnlockFlow::FlowStatus;

// A fixed wait, unlike Showing and Hiding, which last as long as their clips.
constexpr float kCrackingSeconds = 5;
// How long before the overlay has gone the egg, or the pet, begins to move.
constexpr float kEggLead = 1;
constexpr float kPetLead = 0.75f;
// A description layout placed higher than this has no room below the pet.
constexpr float kLowestDescriptionY = -550;

}  // namespace

REGISTER(Popup_PetUnlockFlow)

void Popup_PetUnlockFlow::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    ambientDots->Play();
    cheatsParent->SetActive(false);
}

void Popup_PetUnlockFlow::Cheat_Skip() {
    // Relies on the order of the enum: the statuses declared before Hiding, EggCracking among
    // them, jump to it.
    SetFlowStatus(flowStatus < FlowStatus::Hiding ? FlowStatus::Hiding : FlowStatus::Showing);
}

void Popup_PetUnlockFlow::HidePopup() {
    nextState.Stop();
    // Close and TryClose both end here; the exchange lets the event out once for a flow, and not
    // at all when none is running.
    if (std::exchange(isFlowing, false))
        onFlowIsOver.Raise();
    Popup::HidePopup();
    ambientDots->StopAndClear();
}

void Popup_PetUnlockFlow::PlayUnlockFlow(PetDatas pets, bool skippable) {
    unlockedPets = std::move(pets);
    isFlowing = true;
    // Only the button is switched on, without the tap hint. EnterShowing hides it again, so later
    // eggs cannot be skipped this way.
    buttonContinue->SetActive(skippable);
    PlayUnlockFlowForPet(0);
}

void Popup_PetUnlockFlow::PlayUnlockFlowForPet(size_t index) {
    // Set first, because CurrentPet reads it; an index outside the list makes its at() throw.
    currentUnlockedPetIndex = index;
    PetData& pet = CurrentPet();
    backdrop->Set(pet.GetRarity());
    backdrop->ShowHalos(false);
    pet.SetCheck(false);
    UpdateBaseInfos(pet);

    petView->HandleLegendaryVFX(false);
    petView->Owner().SetActive(false);
    egg->Owner().SetActive(false);
    tapToContinue->SetActive(false);
    eggHasCracked = false;
    // The overlay covers the scene at full strength while pet and egg are swapped, and FadeOut
    // then uncovers it.
    whiteFade_CanvasGroup->alpha = 1;
    SetFlowStatus(FadeOut);
}

void Popup_PetUnlockFlow::UpdateBaseInfos(PetData& pet) {
    const PetGameData& design = pet.GetPetGameData();
    petView->SetPetData(pet, true);
    const std::string subname = design.rarity == PetRarity::Legendary ? design.PetSubname() : "";
    // Both layouts get the same texts, whichever of them is shown in the end.
    for (const auto& label : {petType, alternativePetType})
        label->SetText(design.PetName());
    for (const auto& label : {petName, alternativePetName})
        label->SetText(subname);
    petDescription->SetText(design.Description());
    for (const auto& stat : _petStats)
        stat->SetPetData(pet);

    // A height of -500 is above the limit and picks the alternative layout; -600, or exactly -550,
    // keeps the normal one.
    isInLowRatio = layoutPetDescription->LocalPosition().y > kLowestDescriptionY;
    if (isInLowRatio) {
        petDescription->Owner().Parent()->SetActive(false);  // with its card
        alternativeLayout->SetActive(true);
        for (const auto& frame : alternativePetRarityFrames)
            frame->SetActive(true);
        for (const auto& frame : petRarityFrames)
            frame->SetActive(false);
        if (!petRarityFrames.empty())
            petRarityFrames.front()->Parent()->SetActive(false);  // and their row
        petType->Owner().SetActive(false);
        alternativePetType->Owner().SetActive(true);
    }
    Reveal::ShowRarityFrame(isInLowRatio ? alternativePetRarityFrames : petRarityFrames, design.rarity);
}

void Popup_PetUnlockFlow::Continue() {
    // Outside ShowingIdle a tap goes straight to Showing, which is how the first egg is skipped.
    SetFlowStatus(flowStatus == ShowingIdle ? Hiding : Showing);
}

void Popup_PetUnlockFlow::ShowContinue(bool visible) {
    buttonContinue->SetActive(visible);
    tapToContinue->SetActive(visible);
}

void Popup_PetUnlockFlow::SetFlowStatusAfter(float seconds, FlowStatus status) {
    RestartRoutine(nextState, CoSetFlowStatus(seconds, status));
}

Engine::Routine Popup_PetUnlockFlow::CoSetFlowStatus(float seconds, FlowStatus status) {
    co_await Seconds(seconds);
    SetFlowStatus(status);
}

void Popup_PetUnlockFlow::SetFlowStatus(FlowStatus status) {
    // The status changes before its handler runs, so a handler that enters another status itself,
    // as FadeIn does through PlayUnlockFlowForPet, leaves the later one in place. EnterFadeIn
    // needs the previous status to choose its colour and its next step.
    const FlowStatus previous = std::exchange(flowStatus, status);
    switch (status) {
    case FadeIn: return EnterFadeIn(previous);
    case FadeOut: return EnterFadeOut();
    case Showing: return EnterShowing();
    case ShowingIdle: return ShowContinue(true);
    case EggCracking: return EnterEggCracking();
    case Hiding: return EnterHiding();
    case Close: return HidePopup();
    }
}

// The flash that ends the cracking is the clip's own; the overlay takes over from it in the next state.
void Popup_PetUnlockFlow::EnterFadeIn(FlowStatus previous) {
    overlayFade.Stop();
    whiteFade_Image->color = previous == EggCracking ? eggExplosionColor : fadingColor;
    if (previous != EggCracking)
        RestartRoutine(overlayFade, Reveal::Fade(fadeIn, whiteFade_CanvasGroup));

    // Coming from the egg, the flow returns to FadeOut for the reveal. Coming from Hiding, the pet
    // is done: with 2 pets, index 0 leads to the next one, while index 1 gives 2 == 2 and closes.
    if (previous != Hiding)
        SetFlowStatusAfter(fadeIn.Duration(), FadeOut);
    else if (currentUnlockedPetIndex + 1 == unlockedPets.size())
        SetFlowStatusAfter(fadeIn.Duration(), Close);
    else
        PlayUnlockFlowForPet(currentUnlockedPetIndex + 1);
}

void Popup_PetUnlockFlow::EnterFadeOut() {
    RestartRoutine(overlayFade, Reveal::Fade(fadeOut, whiteFade_CanvasGroup));
    // With a fade of 1.5 seconds, the first pass starts the egg after 0.5 seconds; the second
    // reveals the pet at once and starts its clip after 0.75. The fade must outlast these leads,
    // or the wait would be negative.
    if (!eggHasCracked)
        return SetFlowStatusAfter(fadeOut.Duration() - kEggLead, EggCracking);
    RevealPet();
    SetFlowStatusAfter(fadeOut.Duration() - kPetLead, Showing);
}

void Popup_PetUnlockFlow::RevealPet() {
    petView->Owner().SetActive(true);
    petView->HandleLegendaryVFX(CurrentPet().GetRarity() == PetRarity::Legendary);
    egg->Owner().SetActive(false);
}

void Popup_PetUnlockFlow::EnterEggCracking() {
    egg->Owner().SetActive(true);
    egg->SetPetData(CurrentPet());
    backdrop->ShowHalos(true);
    animator->Play("EggAppear");
    // Sends the next FadeOut to the pet instead of back to the egg.
    eggHasCracked = true;
    SetFlowStatusAfter(kCrackingSeconds, FadeIn);
}

void Popup_PetUnlockFlow::EnterShowing() {
    backdrop->StopShine();
    // Needed again here, because a skipped egg never reaches the second FadeOut. After a normal
    // reveal it repeats the same settings.
    RevealPet();
    animator->Play("Show");
    ShowContinue(false);
    SetFlowStatusAfter(animator->ClipLength("Show"), ShowingIdle);
}

void Popup_PetUnlockFlow::EnterHiding() {
    // Keeps a fade still running after an early skip from changing the overlay while the pet
    // hides.
    overlayFade.Stop();
    Base::Log::Guarded("The end of a show-off", [&] { petView->StopProjectilesVFX(); });
    ShowContinue(false);
    animator->Play("Hide");
    SetFlowStatusAfter(animator->ClipLength("Hide"), FadeIn);
}

void Popup_PetUnlockFlow::TriggerPetAttack() {
    Base::Log::Guarded("A show-off", [&] { petView->ShowingOff(); });
}

void Popup_PetUnlockFlow::TriggerVfx() {
    // Tinted before it plays, so that the shine starts in the colour of this pet's rarity.
    backdrop->TintShine(CurrentPet().GetRarity());
    backdrop->PlayShine();
}

void Popup_PetUnlockFlow::TriggerEggImpactVFX() {
    eggImpactVFX->Play();
}

}  // namespace Game
