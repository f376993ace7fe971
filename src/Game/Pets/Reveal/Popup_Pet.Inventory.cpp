/*
 * Browses pets one at a time and moves them in or out of the deck, within the popup that also
 * plays rewards. Each step to another pet ends in DisplayInventoryPet, which leaves reward mode,
 * stores the pet and draws it. Later changes to that pet arrive through OnPetChanged, which
 * redraws card, stats and buttons. The deck handlers dereference petData, so they need a pet on
 * display.
 */
#include "Game/Pets/Reveal/Popup_Pet.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Game/Pets/Reveal/PetRewardCard.h"
#include "Game/Pets/Reveal/RarityBackdrop.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Pets/World/PetView.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"

namespace Game {

void Popup_Pet::DisplayInventoryPet(Base::Ref<PetData> pet) {
    // A null pet leaves the display as it is, so the four GoTo methods pass on whatever the list
    // gives.
    if (!pet)
        return;
    nextState.Stop();
    rewardDisplay = false;
    currentSnapshotID = -1;
    SetInventoryControlsVisible(true);
    // Tested before petData is replaced: the backdrop blends from a pet already shown, but is set
    // outright for the first one after HidePopup.
    if (petData)
        backdrop->BlendTo(pet->GetRarity());
    else
        backdrop->Set(pet->GetRarity());

    petData = std::move(pet);
    if (petData->IsUnlocked())
        petData->SetCheck(true);
    ribbonNew->SetActive(!petData->IsUnlocked());
    UpdateBaseInfos();
    OnPetChanged(*petData);
    animator->Play("GaugeFill", 1);
}

void Popup_Pet::SetInventoryControlsVisible(bool visible) {
    inventoryControls->SetActive(visible);
    tapToContinue->SetActive(!visible);
    buttonContinue->SetActive(!visible);
    for (const auto& button : deckButtons)
        button->SetActive(false);
}

void Popup_Pet::RefreshDeckButtonsVisibility() {
    const auto status = static_cast<size_t>(Popup_PetDetails::DeckButtonsStatusOf(*petData));
    // Status 1 shows the second button alone; a status past the end of the list shows none.
    for (size_t index = 0; index < deckButtons.size(); ++index)
        deckButtons[index]->SetActive(index == status);
}

// A reward's eggs are added after its display has begun, and must not overtake the gauge.
void Popup_Pet::OnPetChanged(const PetData& pet) {
    if (rewardDisplay || &pet != petData.Get())
        return;
    RefreshPet();
    RefreshDeckButtonsVisibility();
}

void Popup_Pet::GoToPreviousPet() {
    DisplayInventoryPet(PetsList::Instance()->GetPreviousPetData(petData));
}

void Popup_Pet::GoToNextPet() {
    DisplayInventoryPet(PetsList::Instance()->GetNextPetData(petData));
}

void Popup_Pet::GoToPreviousInventoryPet() {
    DisplayInventoryPet(PetsList::Instance()->GetPreviousInventoryPet(petData));
}

void Popup_Pet::GoToNextInventoryPet() {
    DisplayInventoryPet(PetsList::Instance()->GetNextInventoryPet(petData));
}

void Popup_Pet::OnObtainButtonClicked() {
    // HidePopup clears petData, so the pet is kept here for its ID.
    const Base::Ref<PetData> pet = petData;
    HidePopup();
    if (pet)
        Popup_PetDetails::ShowWhereToObtain(pet->ID());
}

void Popup_Pet::OnAssignButtonClicked() {
    petData->AddToDeck();
    // Called directly, as the subscriptions cover only level and egg count.
    OnPetChanged(*petData);
}

void Popup_Pet::OnUnassignButtonClicked() {
    petData->RemoveFromDeck();
    OnPetChanged(*petData);
}

void Popup_Pet::OnSwitchButtonClicked() {
    PetData& pet = *petData;
    if (Popup_PetDetails::SwitchIntoOnlySlot(pet))
        return OnPetChanged(pet);
    HidePopup();
    onPetSwitch.Raise(pet);
}

void Popup_Pet::ScrollRectPetRotationChanged() {
    // Dividing by the screen's density ties the turn to physical speed: with factor 1, a velocity
    // of 320 at 160 dpi gives -2 degrees.
    const float degrees = -petRotationDragFactor * petRotationScrollRect->Velocity().x / Engine::Screen::Dpi();
    Engine::SceneObject& pet = petView->Owner();
    pet.SetLocalRotation(glm::normalize(Base::FromEuler({0, degrees, 0}) * pet.LocalRotation()));
}

}  // namespace Game
