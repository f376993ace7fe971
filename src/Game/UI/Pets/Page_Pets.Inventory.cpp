/*
 * Fills the lists of pets below the deck: owned, not yet found, and coming soon. The owned list
 * has a fixed set of frames, built once; Filter deals the sorted pets out to them and
 * RefreshPetsInventory decides which show. The two silhouette lists grow or shrink at the end to
 * match their pets, and then every silhouette is given its pet again, so order and content are
 * right whatever was there before.
 */
#include "Game/UI/Pets/Page_Pets.h"

#include "Base/Format.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Pets/PetOrders.h"
#include "Game/UI/Pets/UIPetFrame_V2.h"
#include "Game/UI/Pets/UIPetSilhouette.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/UITimer.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

namespace {

// An event's pets cannot be found outside the event.
// The event's pets are to be found only while the event sells them.
PetDatas PetsToFind() {
    const TLEManager& events = *TLEManager::Instance();
    const bool selling = events.TLEisLootOrShopActive();
    PetDatas pets = PetsList::Instance()->GetAllPetDatas();
    // An ordinary pet stays in the list while it is locked. An event pet stays only if it is
    // locked, the event is selling, and the event offers that very pet.
    std::erase_if(pets, [&](const auto& pet) {
        return pet->IsUnlocked() || (pet->IsTLEPet() && !(selling && events.PetIsUnlockableDuringTLE(*pet)));
    });
    return pets;
}

}  // namespace

void Page_Pets::AddInventoryFrame(Base::Ref<PetData> pet) {
    UIPetFrame_V2& frame = petFrameTemplate->Instantiate<UIPetFrame_V2>(petsInventoryLayout);
    // Starts hidden, as the pet may be locked or in the deck; RefreshPetsInventory shows it if it
    // should be seen.
    frame.Owner().SetActive(false);
    frame.SetPetData(pet, UIPetFrame_V2::EggGaugeDisplay::Short);
    petsInventory.push_back(frame);
    // The arrow is drawn over the frames.
    frame.Owner().SetSiblingIndex(static_cast<int>(petsInventory.size()) - 1);
}

void Page_Pets::OnFilterBtnClicked() {
    // Steps through the orders and returns to 0 after the last.
    _filterIndex = (_filterIndex + 1) % kPetOrderCount;
    Filter(_filterIndex);
}

// The label is taken from _filterIndex and the order from the argument, so callers pass the two
// equal. Initialize passes 0, the starting value.
void Page_Pets::Filter(int filterIndex) {
    RefreshFilterLabel();
    const PetDatas pets = Sorted(PetsList::Instance()->GetAllPetDatas(), static_cast<PetOrder>(filterIndex));
    for (size_t index = 0; index < petsInventory.size(); ++index) {
        // There must be at least as many pets as frames, or at() throws. While frames are still
        // being built there are fewer of them, which is fine.
        petsInventory[index]->SetPetData(pets.at(index), UIPetFrame_V2::EggGaugeDisplay::Short);
        petsInventory[index]->Owner().SetName(Base::Format("pet{0}", pets[index]->ID()));
    }
    RefreshPetsInventory();
}

void Page_Pets::RefreshFilterLabel() {
    // Needs one label for each order; at() throws if the list is shorter.
    _filterLabel->SetText(Localization::Localize(_filterLabels.at(_filterIndex)));
}

// Every frame must have its pet by now, as the pet is used without a check. Hidden frames are not
// redrawn, so they may hold an old display until they are shown, when they are refreshed here.
void Page_Pets::RefreshPetsInventory() {
    for (const auto& frame : petsInventory) {
        const PetData& pet = *frame->GetPetData();
        frame->Owner().SetActive(pet.IsUnlocked() && !pet.IsInDeck());
        if (frame->Owner().IsActive())
            frame->RefreshAllDisplay();
    }
}

void Page_Pets::RefreshPetsNotFound() {
    const PetDatas pets = PetsToFind();
    // With five silhouettes and three pets, the last two are destroyed; with three and five, two
    // are added. The object is destroyed before its reference is dropped from the list.
    while (petsNotFound.size() > pets.size()) {
        petsNotFound.back()->Owner().Destroy();
        petsNotFound.pop_back();
    }
    while (petsNotFound.size() < pets.size()) {
        UIPetSilhouette& silhouette = silhouetteTemplate->Instantiate<UIPetSilhouette>(petsNotFoundLayout);
        // The size before the push is the new one's index, so names run from notFound0 without
        // gaps.
        silhouette.Owner().SetName(Base::Format("notFound{0}", petsNotFound.size()));
        silhouette.ChangePetArtColor(false);
        petsNotFound.push_back(silhouette);
    }
    for (size_t index = 0; index < pets.size(); ++index)
        petsNotFound[index]->SetPetData(pets[index]);
    petsNotFoundTitle->SetActive(!pets.empty());
}

// The pets that an announced event will sell, in the order of its offers, with the time before they can be had.
void Page_Pets::RefreshPetsComingSoon() {
    const TLEManager& events = *TLEManager::Instance();
    const bool announced = events.TLEisAnnoucementActive();
    for (const auto& parent : petsComingSoonParents)
        parent->SetActive(announced);
    // The old silhouettes are left under their hidden parents, and are matched to the new list at
    // the next announcement.
    if (!announced)
        return;
    petsComingSoonTimer->SetTimerEndDate(events.GetTLEParametersData().TLEAnnoucementEndDate);
    const PetDatas pets = events.GetEntireUnlockablePetsList();
    while (petsComingSoon.size() > pets.size()) {
        petsComingSoon.back()->Owner().Destroy();
        petsComingSoon.pop_back();
    }
    while (petsComingSoon.size() < pets.size()) {
        UIPetSilhouette& silhouette = silhouetteTemplate->Instantiate<UIPetSilhouette>(petsComingSoonLayout);
        silhouette.Owner().SetName(Base::Format("comingSoon{0}", petsComingSoon.size()));
        silhouette.ChangePetArtColor(true);
        petsComingSoon.push_back(silhouette);
    }
    for (size_t index = 0; index < pets.size(); ++index)
        petsComingSoon[index]->SetPetData(pets[index]);
}

void Page_Pets::OnPetNotFoundClicked(PetData& pet) {
    PopupManager::Instance()->OpenPopup<Popup_PetDetails>().DisplayInventoryPet(pet);
}

void Page_Pets::RefreshCollectionCount() {
    _numberOfPetsFound->SetText(CollectionText(": ", PetsList::Instance()->PetsUnlockedCount()));
}

std::string Page_Pets::GetNumberOfPetFound(int numberOfUnlockedPets) const {
    return CollectionText(":", numberOfUnlockedPets);
}

// With 12 of 40 pets found, the result is the localized label, the separator, then 12/40. The
// label and both numbers are coloured one by one, so the separator and the slash keep the label's
// own colour.
std::string Page_Pets::CollectionText(std::string_view separator, int count) const {
    const UIParameters& style = *UIParameters::Instance();
    const size_t all = PetsList::Instance()->GetAllPetDatas().size();
    return Base::Format("{0}{1}{2}/{3}", style.TextYellow(Localization::Localize(numberOfPetFoundText)), separator,
                        style.TextYellow(std::to_string(count)), style.TextYellow(std::to_string(all)));
}

}  // namespace Game
