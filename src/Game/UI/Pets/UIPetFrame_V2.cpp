/*
 * Fills a pet's card from its PetData and keeps it current while the frame is enabled. SetPetData
 * stores the pet and the gauge mode, switches the parts on or off and picks the pictures, while
 * RefreshAllDisplay repaints the marker, the level, the icons and the gauge from the stored
 * values. The PetData events are shared by all pets, so the handlers compare the address of the
 * pet they receive with their own before repainting. A click goes out first to the frame's own
 * listeners and then to the static ones.
 */
#include "Game/UI/Pets/UIPetFrame_V2.h"

#include "Base/Format.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/Pets/PetDisplay.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(UIPetFrame_V2)

void UIPetFrame_V2::Start() {
    // The level line is built from a localization key, so the localization events rebuild it as
    // well as the pet's own changes.
    eventSystem.Listen({this, &UIPetFrame_V2::RefreshPetLevel});
    RefreshPetLevel();
}

void UIPetFrame_V2::OnEnable() {
    subscriptions.Add(PetData::onPetLevelChanged, this, &UIPetFrame_V2::OnPetChanged);
    subscriptions.Add(PetData::onPetUnlocked, this, &UIPetFrame_V2::OnPetChanged);
    subscriptions.Add(PetData::onPetBoostedLevelToggled, this, &UIPetFrame_V2::OnPetBoostedLevelToggled);
    subscriptions.Add(PetData::onEggCountChanged, this, &UIPetFrame_V2::OnPetChanged);
    subscriptions.Add(PetData::onCheckStatusChanged, this, &UIPetFrame_V2::OnCheckStatusChanged);
}

void UIPetFrame_V2::Check() const {
    QZR::Localization::RequireKnownKey(petLevelIDKey);
}

void UIPetFrame_V2::SetPetData(Base::Ref<PetData> pet, EggGaugeDisplay display) {
    // Both values must be stored before RefreshAllDisplay, because the refresh methods read these
    // fields and not the parameters.
    petData = pet;
    eggGaugeDisplay = display;
    const bool hasPet = static_cast<bool>(pet);
    const bool hasGauge = hasPet && display != EggGaugeDisplay::Hidden;

    frameEggGauge->SetActive(hasGauge);
    for (const auto& ribbon : ribbons)
        ribbon->SetActive(hasGauge);
    button->SetEnabled(hasPet);
    artParent->SetActive(hasPet);
    petLevel->Owner().SetActive(hasPet);
    frame->Owner().SetActive(hasPet);
    RefreshAllDisplay();
    // Without a pet the sprites keep their old pictures, which stay unseen because their objects
    // were switched off above.
    if (!hasPet)
        return;

    frame->SetSprite(atlas->GetFrameSprite(pet->GetRarity()));
    petArt->SetSprite(atlas->GetPetArt(pet->ID()));
    petArtShadow->SetSprite(petArt->GetSprite());
    if (hasGauge)
        eggIcon->SetSprite(atlas->GetEggIcon(pet->ID()));
}

// This list has to match the sprites that SetPetData picks. The shadow asks for the pet art again
// because SetPetData copies it from petArt.
bool UIPetFrame_V2::RenderAhead(const PetData& pet, EggGaugeDisplay display, const RenderImage& render) const {
    return render(*frame, atlas->GetFrameSprite(pet.GetRarity())) || render(*petArt, atlas->GetPetArt(pet.ID())) ||
           render(*petArtShadow, atlas->GetPetArt(pet.ID())) ||
           (display != EggGaugeDisplay::Hidden && render(*eggIcon, atlas->GetEggIcon(pet.ID())));
}

void UIPetFrame_V2::RefreshAllDisplay() {
    RefreshArrowFrameVisibility();
    RefreshProgress();
}

void UIPetFrame_V2::SetArrowFrameVisibility(bool visible) {
    arrowFrame->SetActive(visible);
}

void UIPetFrame_V2::SetVFXBehavioursEnabled(bool enabled) {
    warningAnimator->SetEnabled(enabled);
}

void UIPetFrame_V2::PetClicked() {
    // The first listeners may give this frame another pet.
    const Base::Ref<PetData> clicked = petData;
    if (!clicked)
        return;
    onPetFrameClicked.Raise(*clicked);
    onPetFrameClickedStatic.Raise(*clicked);
}

void UIPetFrame_V2::OnPetChanged(const PetData& pet) {
    if (&pet == petData.Get())
        RefreshProgress();
}

void UIPetFrame_V2::OnCheckStatusChanged(const PetData& pet) {
    if (&pet == petData.Get())
        RefreshArrowFrameVisibility();
}

void UIPetFrame_V2::RefreshArrowFrameVisibility() {
    SetArrowFrameVisibility(petData && !petData->IsChecked());
}

void UIPetFrame_V2::RefreshProgress() {
    // Without a pet the price is 0, which would count as affordable, so the lines below test the
    // pet before they compare eggs.
    const int price = petData ? PetsList::Instance()->GetPriceAtCurrentBaseLevel(*petData) : 0;
    warningIcon->SetEnabled(petData && petData->EggCount() >= price);
    boostedFrame->SetActive(petData && petData->IsBoosted());
    RefreshPetLevel();
    if (petData && eggGaugeDisplay != EggGaugeDisplay::Hidden)
        RefreshEggGauge(price);
}

void UIPetFrame_V2::RefreshPetLevel() {
    if (!petData)
        return;
    const std::string_view color = petData->IsBoosted() ? "green" : "white";
    petLevel->SetText(
        LevelText(petLevelIDKey, Base::Format("<color={0}>{1}</color>", color, petData->EffectiveLevel())));
}

// Needs a pet and a visible gauge: petData is used here without a test, and RefreshProgress checks
// both before calling.
void UIPetFrame_V2::RefreshEggGauge(int price) {
    const int eggs = petData->EggCount();
    eggCount->SetText(Base::Format(eggGaugeDisplay == EggGaugeDisplay::Short ? "{0}" : "{0} / {1}", eggs, price));
    eggGaugeFillRect->SetAnchorMax({EggGaugeFill(eggs, price), 1});
    // Reaching the price exactly is enough: at a price of 10, 10 eggs light the green fill and the
    // arrow, and 9 do not.
    eggGaugeFillGreen->SetEnabled(eggs >= price);
    upArrow->SetActive(eggs >= price);
}

}  // namespace Game
