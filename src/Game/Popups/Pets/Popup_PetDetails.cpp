/*
 * Shows one pet in a popup and acts on it: levels it up, moves it in or out of the deck, or leads
 * to where it can be obtained. DisplayInventoryPet stores the pet and fills the whole view; after
 * that OnPetChanged refreshes level, eggs and deck buttons, called by the events that ShowPopup
 * subscribes to and directly by LevelUp. The shared state is petData, which HidePopup empties, so
 * the button handlers copy the reference before they hide. The Update and Refresh methods use
 * petData unchecked: their callers must make sure of a pet first.
 */
#include "Game/Popups/Pets/Popup_PetDetails.h"

#include "Base/Format.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/TextGradient.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Pets/World/PetView.h"
#include "Game/Popups/Calendar/Popup_Calendar.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/UI/Pets/APetStatViewController.h"
#include "Game/UI/Pets/PetDisplay.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

namespace {

constexpr float kInactiveEffectAlpha = 0.5f;
constexpr int kNone = -1;

// An index that fits no entry, such as kNone, matches nothing and so switches the whole list off.
void ShowOnly(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, int shown) {
    for (int index = 0; index < std::ssize(objects); ++index)
        objects[index]->SetActive(index == shown);
}

void ShowSpinning(Engine::SceneObject& object, bool shown) {
    constexpr float kSecondsATurn = 20;
    // The old tween is endless, so it has to go before another starts, or two would turn the same
    // object. A turn of 360 degrees in 20 seconds makes 18 degrees a second, and linear easing
    // keeps that speed across the seam between loops.
    Engine::Tweens::Kill(object);
    object.SetActive(shown);
    if (!shown)
        return;
    object.SetLocalEulerAngles(Base::Vec3(0));
    Engine::Tweens::Rotate(object, {0, 0, 360}, kSecondsATurn)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(Engine::Tween::kForever);
}

// The enum's number is the index into the lists kept by rarity, so their entries must follow the
// order of PetRarity.
int RarityIndex(const PetData& pet) {
    return static_cast<int>(pet.GetRarity());
}

}  // namespace

REGISTER(Popup_PetDetails)

void Popup_PetDetails::Check() const {
    // These keys are plain string fields, which the compiler cannot match against the known texts.
    for (const std::string& key :
         {boostedLevelInfoButtonKey, levelKeyID, maxLevelKeyID, activeInfoButtonKey, passiveLevelInfoButtonKey})
        Localization::RequireKnownKey(key);
}

void Popup_PetDetails::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    // A show can come without a hide before it: Popup::OnPopupClosing calls ShowPopup again when a
    // popup that covered this one closes. Without the clearing, each handler would then be
    // subscribed twice.
    subscriptions.Clear();
    subscriptions.Add(PetData::onPetLevelChanged, this, &Popup_PetDetails::OnPetChanged);
    subscriptions.Add(PetData::onEggCountChanged, this, &Popup_PetDetails::OnPetChanged);
    subscriptions.Add(InfoButton::onInfoButtonClicked, this, &Popup_PetDetails::OnInfoButtonClicked);
    onPetDetailActive.Raise(*this);
    cheatsLayout->SetActive(false);
}

void Popup_PetDetails::Cheat_IncreaseLevel() {
    if (petData)
        petData->Cheat_IncreaseLevel();
}

void Popup_PetDetails::Cheat_DecreaseLevel() {
    if (petData)
        petData->Cheat_DecreaseLevel();
}

void Popup_PetDetails::HidePopup() {
    subscriptions.Clear();
    pageMove.Stop();
    StopShowingOff();
    // With no pet stored, DisplayInventoryPet accepts the same pet at the next opening. A popup
    // that pushes this one out goes through EndHidePopup instead, so the pet is still here when
    // this one comes back.
    petData = {};
    petView->Hide();
    voxel.HideVoxel();
    Popup::HidePopup();
}

void Popup_PetDetails::OnLocalizationChanged() {
    // Popup::OnCreate calls this too, before a pet has been given.
    if (!petData)
        return;
    UpdateLevel();
    UpdateEggGaugeAndLevelUpButton();
}

void Popup_PetDetails::DisplayInventoryPet(Base::Ref<PetData> pet) {
    if (!pet || pet == petData)
        return;
    petData = pet;
    // The button was pressed for the previous pet, so for this one it is hidden again until a
    // level-up is possible.
    levelUpKeepsItsPlace = false;
    if (pet->IsUnlocked())
        pet->SetCheck(true);
    petView->SetPetData(pet, false);
    PlacePet(petPlace);
    UpdateMainInfo();
    UpdateBackdrop();
    UpdateLevel();
    RefreshDeckButtonsVisibility();
    UpdateEggGaugeAndLevelUpButton();
    RefreshInfoDots();
}

void Popup_PetDetails::UpdateMainInfo() {
    const PetGameData& design = petData->GetPetGameData();
    // Only a legendary pet shows a subname, on a second line at 60% of the name's size; an empty
    // one adds no line.
    const std::string subname = design.rarity == PetRarity::Legendary ? design.PetSubname() : "";
    petName->SetText(subname.empty() ? design.PetName() : design.PetName() + "\n<size=60%>" + subname + "</size>");
    petFamilyText->SetKey(PetsList::Instance()->GetFamilyInfoByCategory(design.category).familyLocKey);
    eggImage->SetSprite(petData->EggIcon());
    petDescription->SetText(design.Description());

    const int rarity = RarityIndex(*petData);
    ShowOnly(petRarityTexts, rarity);
    // Unlike ShowOnly, at() throws when a list has no entry for the rarity.
    rarityTitleBackground->SetColor(titleColor.at(rarity));
    rarityBackground->SetColor(backgroundColor.at(rarity));
    familyBackground->SetColor(backgroundColor.at(rarity));
    rarityToken->SetSprite(allRarityTokens.at(rarity));
}

void Popup_PetDetails::UpdateBackdrop() {
    const bool isLegendary = petData->GetRarity() == PetRarity::Legendary;
    ShowOnly(petBackground, RarityIndex(*petData));
    // The family comes from petView, not from petData, so DisplayInventoryPet has to hand the pet
    // to the view before it calls this.
    ShowOnly(allLegendaryRunes, isLegendary ? petView->PetCategoryID() : kNone);
    // Both calls run for any rarity, so that a spin left by the previous pet is stopped.
    ShowSpinning(*legendaryRunes_Parent, isLegendary);
    ShowSpinning(*petGodrays, petData->GetRarity() == PetRarity::Epic);
}

void Popup_PetDetails::UpdateLevel() {
    const bool boosted = petData->IsBoosted();
    // A locked pet is shown one level above its stored one: a stored 0 reads as 1.
    const int ownLevel = petData->Level() + (petData->IsUnlocked() ? 0 : 1);
    petLevel->SetText(LevelText(levelKeyID, std::to_string(boosted ? petData->EffectiveLevel() : ownLevel)));
    // The boosted gradient is found as the last entry, so anything appended after it would take
    // its place.
    petLevel->gradient = boosted ? levelTextColor.back() : levelTextColor.at(RarityIndex(*petData));
    // A locked pet can be boosted too: it gets the info button below, but not the frame.
    frameBoostedPetLevel->SetActive(boosted && petData->IsUnlocked());
    boostedLevelInfoButton->Owner().SetActive(boosted);
}

void Popup_PetDetails::UpdateEggGaugeAndLevelUpButton() {
    const int eggs = petData->EggCount();
    const int price = PetsList::Instance()->GetPriceAtCurrentBaseLevel(*petData);
    const bool isMax = petData->IsMaxLevel();
    const UIParameters& style = *UIParameters::Instance();
    eggCount->SetText(isMax ? Localization::Localize(maxLevelKeyID) : Base::Format("{0}/{1}", eggs, price));
    // The right anchor is the filled share of the gauge's width. At the maximum level the price no
    // longer counts and the gauge is full.
    gaugeFillImage->GetRectTransform().SetAnchorMax({isMax ? 1 : EggGaugeFill(eggs, price), 1});
    // Reaching the price is enough for green: 10 eggs of 10 are green, 9 of 10 blue.
    gaugeFillImage->SetColor(isMax || eggs >= price ? style.gaugeColorGreen : style.gaugeColorBlue);
    const bool canLevelUp = petData->CanLevelUp();
    eggArrowUpgradeImage->SetActive(canLevelUp);
    levelUpButton->Owner().SetActive(canLevelUp || levelUpKeepsItsPlace);
    levelUpButton->SetInteractable(canLevelUp);
    RefreshStats();
}

void Popup_PetDetails::RefreshDeckButtonsVisibility() {
    const DeckButtonsStatus status = DeckButtonsStatusOf(*petData);
    // The enum's order is the list's order: Obtain 0, Assign 1, Unassign 2, Switch 3.
    ShowOnly(deckButtons, static_cast<int>(status));
    activeEffectCanvasGroup->alpha = status == DeckButtonsStatus::Unassign ? 1 : kInactiveEffectAlpha;
    RefreshStats();
}

void Popup_PetDetails::RefreshStats() {
    for (const auto& stat : _petStats)
        stat->SetPetData(petData);
}

void Popup_PetDetails::OnPetChanged(const PetData& pet) {
    // The events come for other pets as well, so the very object is compared, not its ID.
    if (&pet != petData.Get())
        return;
    UpdateLevel();
    UpdateEggGaugeAndLevelUpButton();
    RefreshDeckButtonsVisibility();
}

void Popup_PetDetails::LevelUp() {
    const Base::Ref<PetData> pet = petData;
    if (!pet || !pet->CanLevelUp())
        return;
    // Set before the level changes, so that a refresh set off by the change already finds it and
    // does not hide the button.
    levelUpKeepsItsPlace = true;
    pet->LevelUp();
    PlayerData::Instance()->SaveData();
    // Called directly, so the view is right whether or not an event has already refreshed it; a
    // second pass sets the same values.
    OnPetChanged(*pet);
    burstFVXPetName->Play();
    // The bright title colour: the backgrounds' own are too dark to be seen over the popup.
    burstVFXLevelUp->startColor = titleColor.at(RarityIndex(*pet));
    burstVFXLevelUp->Play();
    onPetLevelUpgraded.Raise();
}

Popup_PetDetails::DeckButtonsStatus Popup_PetDetails::DeckButtonsStatusOf(const PetData& pet) {
    using enum DeckButtonsStatus;
    if (!pet.IsUnlocked())
        return Obtain;
    // Tested before the deck's fullness: a pet that sits in a full deck must get Unassign, not
    // Switch.
    if (pet.IsInDeck())
        return Unassign;
    return PlayerData::Instance()->PetDeckIsFull() ? Switch : Assign;
}

bool Popup_PetDetails::SwitchIntoOnlySlot(PetData& pet) {
    if (PlayerData::Instance()->GetNbPetSlotsUnlocked() != 1)
        return false;
    // The old pet leaves before the new one enters, so the deck does not exceed its single slot.
    for (const auto& replaced : PetsList::Instance()->GetEquippedPets())
        replaced->RemoveFromDeck();
    pet.AddToDeck();
    return true;
}

void Popup_PetDetails::ShowWhereToObtain(int petID) {
    // Each OpenOnPet says whether it opened something, and the first that did ends the search.
    if (Popup_Metagoal::OpenOnPet(petID))
        return;
    if (Popup_Calendar::OpenOnPet(petID))
        return;
    const auto pet = PetsList::Instance()->FindPetData(petID);
    // An ID without a pet also ends at the egg offers.
    if (pet && pet->IsTLEPet() && TLEManager::Instance()->TLEisLootOrShopActive())
        Page_Shop::focusOnTLEPets.Raise();
    else
        Page_Shop::focusOnEggsOffers.Raise();
}

void Popup_PetDetails::OnObtainButtonClicked() {
    const Base::Ref<PetData> pet = petData;
    // Hiding empties petData, hence the copy above. It also comes before the opening, so that the
    // next popup finds this one already leaving.
    HidePopup();
    if (pet)
        ShowWhereToObtain(pet->ID());
}

void Popup_PetDetails::OnAssignButtonClicked() {
    if (const Base::Ref<PetData> pet = petData) {
        pet->AddToDeck();
        HidePopup();
    }
}

void Popup_PetDetails::OnUnassignButtonClicked() {
    if (const Base::Ref<PetData> pet = petData) {
        pet->RemoveFromDeck();
        HidePopup();
    }
}

void Popup_PetDetails::OnSwitchButtonClicked() {
    const Base::Ref<PetData> pet = petData;
    if (!pet)
        return;
    // With one slot the switch is done on the spot and the popup stays open. The subscriptions
    // cover levels and eggs, not the deck, so the refresh that swaps the deck button has to be
    // called here.
    if (SwitchIntoOnlySlot(*pet))
        return OnPetChanged(*pet);
    HidePopup();
    // By now petData is empty, so the listener gets the pet from the local copy.
    onPetSwitch.Raise(*pet);
}

void Popup_PetDetails::OnInfoButtonClicked(const InfoButton& button) {
    // The event belongs to the class, not to one button, so clicks on info buttons elsewhere
    // arrive here too; one that matches none of these three is ignored.
    const std::array explanations{std::pair(boostedLevelInfoButton, boostedLevelInfoButtonKey),
                                  std::pair(_infoButtonActive, activeInfoButtonKey),
                                  std::pair(_infoButtonPassive, passiveLevelInfoButtonKey)};
    for (const auto& [own, key] : explanations) {
        if (&button == own.Get())
            InfoPanel::Instance()->SetText(Localization::Localize(key), Engine::Label::Align::Center);
    }
}

}  // namespace Game
