/*
 * Drives a pet card through its three looks: locked, selling eggs and next to unlock. Init fills
 * the card from the pet's data and picks one of the first two by whether the pet is unlocked; it
 * never picks the third, which takes a call to SetNextUnlock. Each of these setters stores the
 * state first and then sets size, colours and visible parts, and the two that sell end by
 * refreshing the price. While the card listens, a change of the event currency or the end of the
 * gathering refreshes the price again.
 */
#include "Game/UI/Events/UITLEPetCard.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/StringExtensions.h"

#include <string>

namespace Game {

REGISTER(UITLEPetCard)

namespace {

constexpr Base::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void UITLEPetCard::OnEnable() {
    // A card not in use has no pet to show; Init subscribes it once it is filled.
    if (!active)
        return;
    Listen();
    // Catches up with currency changes that came while the card was disabled and not listening.
    UpdatePurchaseButton(state == State::BuyEggs);
}

void UITLEPetCard::OnDisable() {
    StopListening();
}

// After the gathering a short purse no longer leads to the exchange, so the end of the gathering greys the buttons
// that the purse cannot pay.
void UITLEPetCard::Listen() {
    // Init and OnEnable can both get here for the same card. Dropping the old subscriptions first
    // keeps a handler from being added twice.
    StopListening();
    PlayerData::onTLECurrencyChanged.Add(this, &UITLEPetCard::OnTLECurrencyChanged);
    // The handler ignores its argument and reads the purse itself, so the 0 only fits the
    // signature.
    TLEManager::onTLEEndLoot.Add(this, [this] { OnTLECurrencyChanged(0); });
}

void UITLEPetCard::StopListening() {
    PlayerData::onTLECurrencyChanged.Remove(this, &UITLEPetCard::OnTLECurrencyChanged);
    TLEManager::onTLEEndLoot.RemoveAll(this);
}

void UITLEPetCard::Init(int petID, int eggQuantity, int eggPurchasePrice, int firstPurchasePrice) {
    active = true;
    Listen();
    // The offer and the pet are stored before a state is chosen, since SetBuyEggs reads the prices
    // and the rarity from them.
    petOfferInfo = {petID, eggQuantity, eggPurchasePrice, firstPurchasePrice};
    petData = PetsList::Instance()->FindPetData(petID);
    const PetGameData& design = petData->GetPetGameData();
    RefreshFrameColor();
    // For a rarity that fails this check no style is looked up, and both texts keep the gradient
    // they had.
    if (IsRarity(design.rarity)) {
        const auto& gradient = UIParameters::Instance()->StyleOf(design.rarity).textGradient;
        eggCount->gradient = gradient;
        petName->Text()->gradient = gradient;
    }
    petName->SetKey(design.petNameKeyID);
    petImage->SetSprite(atlas->GetPetArt(petID));
    petShadow->SetSprite(atlas->GetPetArt(petID));
    eggImage->SetSprite(atlas->GetEggIcon(petID));
    eggCount->SetText("x" + std::to_string(eggQuantity));
    if (petData->IsUnlocked())
        SetBuyEggs();
    else
        SetLock();
}

void UITLEPetCard::Clear() {
    // With this false, enabling the card again subscribes to nothing until the next Init.
    active = false;
    StopListening();
    petData = nullptr;
    StopSquaresVFX();
}

void UITLEPetCard::SetLock() {
    // The state goes first because RefreshSize picks the scale from it.
    state = State::Locked;
    RefreshSize();
    SetGrayScaleMaterial();
    eggFrame->SetActive(false);
    lockIcon->SetActive(true);
    purchaseButton->Owner().SetActive(false);
    unlockButton->Owner().SetActive(false);
}

void UITLEPetCard::SetBuyEggs() {
    state = State::BuyEggs;
    RefreshSize();
    SetBaseMaterial();
    eggFrame->SetActive(true);
    lockIcon->SetActive(false);
    purchaseButton->Owner().SetActive(true);
    unlockButton->Owner().SetActive(false);
    UpdatePurchaseButton(true);
}

void UITLEPetCard::SetNextUnlock() {
    state = State::NextUnlock;
    RefreshSize();
    SetBaseMaterial();
    eggFrame->SetActive(false);
    lockIcon->SetActive(false);
    purchaseButton->Owner().SetActive(false);
    unlockButton->Owner().SetActive(true);
    UpdatePurchaseButton(false);
}

float UITLEPetCard::Scale() const {
    return Owner().LocalScale().x;
}

void UITLEPetCard::RefreshSize() {
    switch (state) {
    case State::Locked: SetSize(lockedSize); break;
    case State::BuyEggs: SetSize(1); break;
    case State::NextUnlock: SetSize(nextUnlockSize); break;
    }
}

void UITLEPetCard::SetSize(float scale) {
    Owner().SetLocalScale(Base::Vec3(scale));
}

void UITLEPetCard::SetLerpSize(float t) {
    // A t of 0 gives 0.9, 0.5 gives 1.0 and 1 gives 1.1; t is not clamped. The state stays as it
    // is, so a later RefreshSize returns to that state's own size.
    SetSize(lockedSize + (nextUnlockSize - lockedSize) * t);
}

void UITLEPetCard::RefreshFrameColor() {
    switch (petData->GetRarity()) {
    case PetRarity::Common:
        frameTopImage->SetColor(frameCommonColor);
        topGradientImage->SetColor(gradientCommonColor);
        break;
    case PetRarity::Rare:
        frameTopImage->SetColor(frameRareColor);
        topGradientImage->SetColor(gradientRareColor);
        break;
    case PetRarity::Epic:
        frameTopImage->SetColor(frameEpicColor);
        topGradientImage->SetColor(gradientEpicColor);
        break;
    case PetRarity::Legendary:
        frameTopImage->SetColor(frameLegendaryColor);
        topGradientImage->SetColor(gradientLegendaryColor);
        break;
    }
}

void UITLEPetCard::SetBaseMaterial() {
    // Brings back the rarity colours that the grey look replaced, so a locked card can become a
    // selling one without another Init.
    RefreshFrameColor();
    frameBottomImage->SetColor(mainFrameColor);
    RefreshSquaresVFX();
    petArtCanvasGroup->SetAlpha(1);
}

void UITLEPetCard::SetGrayScaleMaterial() {
    frameTopImage->SetColor(kGrey);
    frameBottomImage->SetColor(kGrey);
    topGradientImage->SetColor(lightGray);
    StopSquaresVFX();
    petArtCanvasGroup->SetAlpha(0.5f);
}

void UITLEPetCard::RefreshSquaresVFX() {
    // At most one of the two effects plays; common and rare pets have neither.
    const PetRarity rarity = petData->GetRarity();
    squaresVFXEpic->SetPlaying(rarity == PetRarity::Epic);
    squaresVFXEpic->Show(rarity == PetRarity::Epic);
    squaresVFXLegendary->SetPlaying(rarity == PetRarity::Legendary);
    squaresVFXLegendary->Show(rarity == PetRarity::Legendary);
}

void UITLEPetCard::StopSquaresVFX() {
    squaresVFXEpic->Stop();
    squaresVFXEpic->Show(false);
    squaresVFXLegendary->Stop();
    squaresVFXLegendary->Show(false);
}

// During the gathering a short purse leads to the exchange for diamonds; after it, the button waits for the pearls.
// Either way a price that the purse cannot pay looks it.
void UITLEPetCard::UpdatePurchaseButton(bool buyEggs) {
    const int price = buyEggs ? petOfferInfo.eggPurchasePrice : petOfferInfo.firstPurchasePrice;
    const std::string text = Hollowpine::SpaceSeparate(std::to_string(price));
    // Both labels and both buttons are kept the same, so it does not matter here which of them the
    // state shows.
    unlockPrice->SetText(text);
    purchasePrice->SetText(text);
    // With a price of 80 and a purse of 50 this is false: in the LOOT phase the button still takes
    // presses, in any other it does not. A purse of exactly 80 can pay.
    const bool affordable = PlayerData::Instance()->TLECurrency() >= price;
    SetPurchaseButtonEnabled(TLEManager::Instance()->Phase() == TLEPhase::LOOT || affordable);
    const UIParameters& style = *UIParameters::Instance();
    style.ShowPrice(*unlockButtonImage, *unlockPrice, affordable);
    style.ShowPrice(*purchaseButtonImage, *purchasePrice, affordable);
}

void UITLEPetCard::SetPurchaseButtonEnabled(bool enabled) {
    unlockButton->SetInteractable(enabled);
    purchaseButton->SetInteractable(enabled);
}

bool UITLEPetCard::ButtonEnabled() const {
    // Each state but BuyEggs answers from the unlock button, even the locked one, which hides it.
    return (state == State::BuyEggs ? purchaseButton : unlockButton)->IsInteractable();
}

void UITLEPetCard::OnTLECurrencyChanged(int) {
    if (!active || !petData)
        return;
    UpdatePurchaseButton(state == State::BuyEggs);
}

}  // namespace Game
