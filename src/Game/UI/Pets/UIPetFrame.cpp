/*
 * Runs the frame of one pet: its art, level, egg gauge, ribbon, warning icon and deck buttons.
 * SetPetData binds the frame to a pet and draws it; from then on the events subscribed to in
 * OnEnable keep it current. Handlers that are given a pet ignore it unless it is the bound one. A
 * loadout frame skips these subscriptions, and SetPetData draws no progress or ribbon for it.
 */
#include "Game/UI/Pets/UIPetFrame.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Pets/Page_Pets.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

REGISTER(UIPetFrame)

void UIPetFrame::OnEnable() {
    BaseUIPetFrame::OnEnable();
    if (isLoadoutFrame)
        return;
    subscriptions.Add(PetData::onEggCountChanged, this, &UIPetFrame::OnEggCountChanged);
    subscriptions.Add(PetData::onCheckStatusChanged, this, &UIPetFrame::OnCheckStatusChanged);
    subscriptions.Add(PetData::onPetLevelChanged, this, &UIPetFrame::OnPetLevelChanged);
    // The deck and slot events share one handler that ignores which pet changed, because any pet
    // that joins or leaves can fill or free the deck and so change the add button of the others.
    subscriptions.Add(PetData::onPetAddedToDeck, this, &UIPetFrame::PostInitAddRemoveCheck);
    subscriptions.Add(PetData::onPetRemovedFromDeck, this, &UIPetFrame::PostInitAddRemoveCheck);
    subscriptions.Add(PlayerData::onPetSlotUnlocked, this, &UIPetFrame::PostInitAddRemoveCheck);
    subscriptions.Add(Page_Pets::onPagePetsInitialized, this, &UIPetFrame::PostInitAddRemoveCheck);
    subscriptions.Add(PlayerData::onPlayerDataDeleted, this, &UIPetFrame::OnPlayerDataDeleted);
}

void UIPetFrame::SetPetData(Base::Ref<PetData> pet) {
    petData = pet;
    if (pet) {
        UpdateFrameAndArt();
        ShowPetFrame();
        UpdateRarityVFX();
    }
    if (pet && !isLoadoutFrame) {
        RefreshProgress();
        SetRibbonVisibility(!pet->IsChecked());
    }
    // Has to come last, since ShowPetFrame above makes the frame visible for a locked pet too.
    if (!pet || !pet->IsUnlocked())
        HidePetFrame();
}

void UIPetFrame::ShowPetFrame() {
    canvasGroup->alpha = 1;
    button->SetInteractable(true);
}

void UIPetFrame::HidePetFrame() {
    // The frame is made transparent and not deactivated, so it still hears the level change that
    // shows it again.
    canvasGroup->alpha = 0;
    button->SetInteractable(false);
    ClearRaritySparkles();
}

void UIPetFrame::UpdateEggGauge() {
    if (!petData)
        return;
    // The base class updates the gauge; only the colour is added here, green as soon as the pet
    // can level up.
    BaseUIPetFrame::UpdateEggGauge();
    const UIParameters& style = *UIParameters::Instance();
    fillImage->SetColor(petData->CanLevelUp() ? style.gaugeColorGreen : style.gaugeColorBlue);
}

void UIPetFrame::RefreshProgress() {
    UpdatePetLevelText();
    UpdateEggGauge();
    // Without a pet the warning is off.
    SetWarningVisibility(petData && petData->CanLevelUp());
}

void UIPetFrame::SetWarningVisibility(bool visible) {
    warningIcon->SetEnabled(visible);
}

void UIPetFrame::SetLevelUpVFXVisibility(bool visible) {
    levelUpVFX->Owner().SetActive(visible);
}

void UIPetFrame::SetSparklesLimits(Engine::SceneObject& top, Engine::SceneObject& bottom) {
    raritySparklesVFX->SetCollisionPlane(0, top);
    raritySparklesVFX->SetCollisionPlane(1, bottom);
}

void UIPetFrame::PostInitAddRemoveCheck() {
    if (petData)
        RefreshAddRemoveButtonsVisibility();
}

void UIPetFrame::RefreshAddRemoveButtonsVisibility() {
    const PlayerData& player = *PlayerData::Instance();
    const bool inDeck = player.HasPetEquipped(petData);
    // A pet outside a full deck gets neither button.
    ShowButtons(!inDeck && !player.PetDeckIsFull(), inDeck);
}

void UIPetFrame::ShowButtons(bool add, bool remove) {
    addToDeckButton->SetActive(add);
    removeFromDeckButton->SetActive(remove);
}

void UIPetFrame::PetClicked() {
    if (petData)
        onPetFrameClicked.Raise(*petData);
}

void UIPetFrame::AddToDeck() {
    // A locked pet cannot join the deck, whereas removing asks only that there is a pet.
    if (petData && petData->IsUnlocked())
        petData->AddToDeck();
}

void UIPetFrame::RemoveFromDeck() {
    if (petData)
        petData->RemoveFromDeck();
}

void UIPetFrame::OnEggCountChanged(const PetData& pet) {
    // Pets are compared by address, so the event has to carry the very object that was bound.
    if (&pet == petData.Get())
        RefreshProgress();
}

void UIPetFrame::OnCheckStatusChanged(const PetData& pet) {
    if (&pet == petData.Get())
        SetRibbonVisibility(!pet.IsChecked());
}

void UIPetFrame::OnPetLevelChanged(const PetData& pet) {
    if (&pet != petData.Get())
        return;
    // A level change can also leave the pet locked; the frame then disappears without the level-up
    // effect.
    if (!pet.IsUnlocked())
        return HidePetFrame();
    // Needed when this change is what unlocked the pet, as the frame was hidden until now.
    ShowPetFrame();
    RefreshProgress();
    UpdateRarityVFX();
    PlayLevelUpVFX();
}

// The hidden frame is redrawn all the same, so its level and gauge are renewed before it is next
// shown. The buttons are set directly to what an empty deck calls for, without asking the player's
// data.
void UIPetFrame::OnPlayerDataDeleted() {
    HidePetFrame();
    UpdateFrameAndArt();
    RefreshProgress();
    ShowButtons(true, false);
}

}  // namespace Game
