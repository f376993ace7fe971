/*
 * Shows the deck and its statistics, and handles buying slots and changing loadouts. Each refresh
 * reads PlayerData and PetsList afresh and pushes the result to the widgets, so a caller changes
 * the player's data first and refreshes afterwards. A purchase runs from PetSlotClicked to a
 * confirmation and then UnlockPetSlot, with a detour through the diamond offer when the player is
 * short. That detour lives in diamondsOffer, slotAwaitingDiamonds and a few event subscriptions,
 * which StopWaitingForDiamonds drops together.
 */
#include "Game/UI/Pets/Page_Pets.h"

#include "Base/Format.h"
#include "Base/Log.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Pets/Popup_CompanionsLoadouts.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_HC_Offer.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Pets/PetDeckButton_Identifier.h"
#include "Game/UI/Pets/UICompanionDetail.h"
#include "Game/UI/Pets/UICompanionSlot.h"
#include "Game/UI/Pets/UICompanionsLoadout.h"
#include "Game/UI/Pets/UIPetFrame_V2.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {
namespace {

int SlotPrice(int slot) {
    return DesignData().GetGameParametersData()->GetPetSlotPrice(slot);
}

// A slot can be bought only once the one before it is unlocked. With slots 0 and 1 unlocked, slot
// 2 is Locked and slot 3 is FullLock. Slot 0 has none before it, so the clamp makes it check
// itself, and it is FullLock while locked.
UICompanionSlot::Status StatusOfSlot(int slot) {
    using enum UICompanionSlot::Status;
    const PlayerData& player = *PlayerData::Instance();
    if (!player.PetSlotIsUnlocked(std::max(slot - 1, 0)))
        return FullLock;
    if (!player.PetSlotIsUnlocked(slot))
        return Locked;
    return player.PetSlotIsEmpty(slot) ? Unassigned : Assigned;
}

}  // namespace

// The frame's title keeps its own text in the language of the moment, also when it is enabled again or the language
// changes after this page has heard of it: written past it, the frame's key would come back over the statistics. So
// the view changes the key that the title follows.
void Page_Pets::RefreshTitle() {
    // The button back to the deck shows while the statistics do.
    const bool detail = buttonCompanionsDeck->IsActive();
    titleText->Owner().Ensure<TextLocalizer_QX>().SetKey(detail ? titleStatisticsKeyID : titleCompanionsKeyID);
}

void Page_Pets::DisplayLayout(bool detail) {
    // A switch belongs to the deck view, so it ends before either view is shown. Code that wants
    // both calls this first and EnableSwitchStatus after it, as OnPopupPetSwitch does.
    DisableSwitchStatus();
    // Set before RefreshTitle, which reads this button's state to choose the title.
    buttonCompanionsDeck->SetActive(detail);
    buttonCompanionsDetails->SetActive(!detail);
    RefreshTitle();
    Hollowpine::SetInteractable(*layoutPetsDeck, !detail, 0);
    Hollowpine::SetInteractable(*layoutPetsDeckUnlocks, !detail, 0);
    Hollowpine::SetInteractable(*layoutCompanionsDetail, detail, 0);
    if (detail)
        RefreshCompanionsDetails();
}

Base::Ref<PetData> Page_Pets::GetDeckSlotPetData(int deckSlotIndex) {
    return PetsList::Instance()->GetPetDataByID(PlayerData::Instance()->GetPetIDAtDeckSlot(deckSlotIndex));
}

// The inventory is part of this because it hides the pets that are in the deck: a change of one
// slot can hide one frame there and show another.
void Page_Pets::RefreshDeck() {
    RefreshPetSlots();
    RefreshCompanionsLoadoutDisplay();
    RefreshTotalCompanionsDPSText();
    RefreshPetDeckButtonDisplay();
    RefreshPetsInventory();
}

void Page_Pets::RefreshPetSlots() {
    for (int slot = 0; slot < std::ssize(companionSlots); ++slot)
        RefreshPetSlot(slot);
}

// The index must be valid in petFrames, companionSlots and companionDetails alike, as at() throws
// past the end of any of them.
void Page_Pets::RefreshPetSlot(int petSlotIndex) {
    const Base::Ref<PetData> pet = GetDeckSlotPetData(petSlotIndex);
    petFrames.at(petSlotIndex)->SetPetData(pet, UIPetFrame_V2::EggGaugeDisplay::Full);
    companionSlots.at(petSlotIndex)->SetPrice(SlotPrice(petSlotIndex));
    companionSlots.at(petSlotIndex)->SetStatus(StatusOfSlot(petSlotIndex));
    companionDetails.at(petSlotIndex)->DisplayStats(pet);
}

void Page_Pets::RefreshCompanionsDetails() {
    for (int slot = 0; slot < std::ssize(companionDetails); ++slot)
        companionDetails[slot]->DisplayStats(GetDeckSlotPetData(slot));
    RefreshTotalCompanionsDPSText();
}

// Restarting drops a routine that is still waiting, so a burst of changes ends in one late write
// rather than several.
void Page_Pets::RefreshTotalCompanionsDPSText() {
    RestartRoutine(totalRefresh, WriteTotalCompanionsDPS());
}

// The bonuses that the total depends on may settle after the change that caused the refresh.
Engine::Routine Page_Pets::WriteTotalCompanionsDPS() {
    const auto write = [this] {
        const Base::BigInteger total = GameManager::GetEquippedPetsTotalAverageDPS(true);
        totalCompanionsDPSText->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(total));
    };
    // The first write shows a figure at once; the second, two frames later, replaces it with the
    // settled one.
    write();
    co_await NextFrame();
    co_await NextFrame();
    write();
}

void Page_Pets::PetSlotClicked(int index) {
    // Forgets an earlier slot first, so that diamonds arriving later cannot lead to the purchase
    // of a slot the player has moved on from.
    StopWaitingForDiamonds();
    // At a price of 500 with 320 diamonds, 180 are missing and the offer opens for 180. With 500
    // or more the result is zero or negative, and the confirmation comes straight away.
    const int missing = SlotPrice(index) - PlayerData::Instance()->Diamonds();
    if (missing > 0)
        WaitForDiamonds(index, missing);
    else
        ConfirmPetSlotPurchase(index);
    DisableSwitchStatus();
}

void Page_Pets::ConfirmPetSlotPurchase(int slot) {
    // The callback carries the slot and not the price: UnlockPetSlot reads the price and the
    // balance again when it runs.
    DiamondPayment::Of(*this).Request(SlotPrice(slot), [this, slot](int) { UnlockPetSlot(slot); });
}

// Packs refused, or their popup closed before they came, leave the slot unbought.
void Page_Pets::WaitForDiamonds(int slot, int missing) {
    Popup_HC_Offer& offer = PopupManager::Instance()->OpenPopup<Popup_HC_Offer>();
    offer.Initialize(missing);
    diamondsOffer = offer;
    slotAwaitingDiamonds = slot;
    offer.onOfferAnswered.Add(this, &Page_Pets::OnDiamondsOfferAnswered);
    // This event is shared by all popups, so OnPopupClosed filters by type.
    Popup::onPopupClosed.Add(this, &Page_Pets::OnPopupClosed);
}

// The offer is answered once, so its subscription goes either way. After a refusal nothing listens
// for a purchase, and the remembered slot is cleared when the popup closes.
void Page_Pets::OnDiamondsOfferAnswered(bool wantsToBuy) {
    if (diamondsOffer)
        diamondsOffer->onOfferAnswered.RemoveAll(this);
    if (wantsToBuy)
        Shop::onAnyDiamondsOfferPurchased.Add(this, &Page_Pets::OnDiamondsCredited);
}

// A pack too small for the slot buys nothing yet: the player may tap the slot again.
void Page_Pets::OnDiamondsCredited() {
    // Copied because StopWaitingForDiamonds resets the member. Waiting ends before the
    // confirmation opens, so a further purchase of diamonds does not ask twice.
    const std::optional<int> slot = slotAwaitingDiamonds;
    StopWaitingForDiamonds();
    if (slot && PlayerData::Instance()->Diamonds() >= SlotPrice(*slot))
        ConfirmPetSlotPurchase(*slot);
}

void Page_Pets::OnPopupClosed(Popup& popup) {
    if (popup.GetPopupTypeEnum() == PopupTypeEnum::Popup_HC_Offer)
        StopWaitingForDiamonds();
}

// May be called at any time, also when nothing is awaited. The popup and shop events are static
// and outlive this page, which is why OnDestroy calls it too.
void Page_Pets::StopWaitingForDiamonds() {
    if (diamondsOffer)
        diamondsOffer->onOfferAnswered.RemoveAll(this);
    diamondsOffer = {};
    slotAwaitingDiamonds.reset();
    Popup::onPopupClosed.RemoveAll(this);
    Shop::onAnyDiamondsOfferPurchased.RemoveAll(this);
}

void Page_Pets::UnlockPetSlot(int petSlotIndex) {
    PlayerData& player = *PlayerData::Instance();
    // A second confirmation for the same slot ends here, before any diamonds are spent.
    if (player.PetSlotIsUnlocked(petSlotIndex))
        return;
    const int amount = SlotPrice(petSlotIndex);
    if (player.Diamonds() < amount)
        return Base::Log::Error("Tried to unlock Pet Slot with insufficient diamonds.");
    // The slot and the payment are both changed before SaveData, so one save holds the two
    // together. Listeners of onPetSlotPurchased are told only after that.
    player.UnlockPetSlot(petSlotIndex);
    player.SpendDiamonds(amount, Base::Format("unlock_pet_{0}", petSlotIndex));
    player.SaveData();
    onPetSlotPurchased.Raise(petSlotIndex, amount);
}

// The next slot changes as well, because its status depends on this one: unlocking slot 2 turns
// slot 3 from FullLock to Locked. The last slot has no next.
void Page_Pets::OnPetSlotUnlocked(int slot) {
    RefreshPetSlot(slot);
    if (slot + 1 < std::ssize(companionSlots))
        RefreshPetSlot(slot + 1);
}

void Page_Pets::SetCompanionsLoadout(int newLoadoutIndex) {
    DisableSwitchStatus();
    PlayerData& player = *PlayerData::Instance();
    // The deck empties and fills again below; the page is refreshed once, at the end.
    displaySubscriptions.Clear();
    try {
        player.SetCurrentLoadoutIndex(newLoadoutIndex);
        ReplaceDeck(player.CurrentCompanionsLoadout().m_Pets);
    } catch (const std::exception& error) {
        Base::Log::Error("The loadout could not be changed: {}", error.what());
    }
    // Reached after a failure too, so the page listens again and then shows whatever the deck
    // holds by then.
    ListenWhileDisplayed();
    player.SaveData();
    RefreshDeck();
    RefreshFTUEFocusArrowsVisibility();
}

void Page_Pets::OpenCompanionsLoadouts() {
    DisableSwitchStatus();
    PopupManager::Instance()->OpenPopup<Popup_CompanionsLoadouts>();
}

void Page_Pets::RefreshCompanionsLoadoutDisplay() {
    companionsLoadout->RefreshDisplay(PlayerData::Instance()->CurrentCompanionsLoadout().m_Pets);
}

void Page_Pets::RefreshPetDeckButtonDisplay() {
    const int current = PlayerData::Instance()->CurrentCompanionLoadoutIndex();
    // The off look is shown on the buttons of the other loadouts, and hidden on that of the
    // current one.
    for (const auto& button : allDeckButton)
        button->GetOffButton().SetActive(button->GetCompanionsLoadoutIndex() != current);
}

// Only an added pet ends a switch. A removal goes straight to OnDeckSlotChanged, since
// OnDeckPetFrameClicked removes one pet before it adds the other and the switch must last through
// both.
void Page_Pets::OnPetAddedToDeck(PetData& pet, int slot) {
    DisableSwitchStatus();
    OnDeckSlotChanged(pet, slot);
}

void Page_Pets::OnDeckSlotChanged(const PetData& /*pet*/, int /*slot*/) {
    PlayerData::Instance()->SaveData();
    RefreshDeck();
    RefreshFTUEFocusArrowsVisibility();
}

}  // namespace Game
