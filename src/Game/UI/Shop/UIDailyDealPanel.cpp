/*
 * Draws one daily deal and turns a press on its button into a purchase request. Init copies the
 * deal and sets the pictures, colours, price and button from that copy, which the click handlers
 * read later. Whether the deal can still be bought is worked out afresh from the copy, the stored
 * deals and the pet's state, both in Init and when a purchase or unlock event arrives. The tile
 * does not carry out the purchase: it raises a request with its index, or calls the page directly
 * when it is the FTUE panel.
 */
#include "Game/UI/Shop/UIDailyDealPanel.h"

#include "Base/Format.h"
#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/UI_HCButton.h"

namespace Game {

REGISTER(UIDailyDealPanel)

void UIDailyDealPanel::OnEnable() {
    PlayerData::onDailyDealPurchased.Add(this, &UIDailyDealPanel::OnDailyDealPurchased);
    PetData::onPetUnlocked.Add(this, &UIDailyDealPanel::OnPetUnlocked);
}

void UIDailyDealPanel::OnDisable() {
    PlayerData::onDailyDealPurchased.RemoveAll(this);
    PetData::onPetUnlocked.RemoveAll(this);
}

void UIDailyDealPanel::Init(const BaseData::DailyDealInfo& info) {
    // A question still open about the deal shown until now (new deals come at midnight) would buy the next one, at its
    // price; it is taken back.
    BaseData::DailyDealInfo shown = dailyDealInfo;
    // Evens out the purchased flag before comparing, so a deal that merely became sold out does
    // not count as a new one and leaves the payment alone.
    shown.purchased = info.purchased;
    if (shown != info)
        if (const auto payment = Owner().Get<DiamondPayment>())
            payment->Cancel();
    dailyDealInfo = info;
    const Base::Ref<PetData> pet = info.IsValid() ? PetsList::Instance()->FindPetData(info.petID) : nullptr;
    if (info.IsValid() && !pet) {
        // std::exchange returns the old flag and sets it in one step, so a tile that is
        // initialised again and again logs this once.
        if (!std::exchange(loggedMissingPet, true))
            Base::Log::Error("Daily deal {} names pet {}, which is not in the roster; it is shown as no deal.",
                             m_DailyDealIndex, info.petID);
        // From here on the tile works from an emptied deal; the code below must read dailyDealInfo
        // and not info, or the missing pet's deal would be drawn after all.
        dailyDealInfo.Reset();
    }
    if (pet) {
        const PetRarity rarity = pet->GetRarity();
        // Both tables are indexed by the numeric value of the rarity, so their order must match
        // PetRarity, and a new rarity needs an entry in each.
        const Base::Color frames[] = {frameCommonColor, frameRareColor, frameEpicColor, frameLegendaryColor};
        const Base::Color gradients[] = {gradientCommonColor, gradientRareColor, gradientEpicColor,
                                         gradientLegendaryColor};
        const auto r = static_cast<size_t>(rarity);
        frameImage->SetColor(frames[r]);
        gradientImage->SetColor(gradients[r]);
        eggCount->SetColor(UIParameters::Instance()->StyleOf(rarity).textColor);
        petImage->SetSprite(atlas->GetPetArt(pet->ID()));
        petShadow->SetSprite(atlas->GetPetArt(pet->ID()));
        eggImage->SetSprite(atlas->GetEggIcon(pet->ID()));
        squaresVFXEpicCanvasGroup->SetAlpha(rarity == PetRarity::Epic ? 1 : 0);
        squaresVFXLegendaryCanvasGroup->SetAlpha(rarity == PetRarity::Legendary ? 1 : 0);
    } else {
        squaresVFXEpicCanvasGroup->SetAlpha(0);
        squaresVFXLegendaryCanvasGroup->SetAlpha(0);
    }
    petImage->Owner().SetActive(pet != nullptr);
    petShadow->Owner().SetActive(pet != nullptr);
    // With a pet exactly one of the two frames is on, eggs or unlock; without a pet both are off.
    frameEggCountParent->SetActive(pet && !dailyDealInfo.unlock);
    frameUnlockParent->SetActive(pet && dailyDealInfo.unlock);
    eggCount->SetText(fmt::format("x{}", dailyDealInfo.quantity));
    // A negative price is drawn as 0.
    RefreshButton(std::max(dailyDealInfo.price, 0));
    // Comes after dailyDealInfo is settled, because the check reads it.
    SetPurchaseButtonVisibility(IsDailyDealPurchasable());
}

// Swaps the deal's frame for the locked panel and leaves the deal itself untouched, so Init and
// SetLock do not undo each other's data.
void UIDailyDealPanel::SetLock(bool value) {
    locked = value;
    frameImage->Owner().SetActive(!value);
    panelLocked->SetActive(value);
}

void UIDailyDealPanel::SetUnlockTiervalue(int tierValue) {
    // Kept because a press on the locked panel opens the metagoal popup at this tier.
    _tierValue = tierValue;
    unlockTier->SetText(std::to_string(tierValue));
}

// The tile's copy may be older than the player's data, so a deal counts as sold out if either says
// so. An index outside the stored list is not treated as sold; the FTUE panel skips the stored
// list altogether.
bool UIDailyDealPanel::IsDailyDealPurchasable() const {
    if (!dailyDealInfo.IsValid() || dailyDealInfo.purchased)
        return false;
    if (!m_IsFTUEPanel) {
        const auto& stored = PlayerData::Instance()->DailyDeals();
        if (m_DailyDealIndex >= 0 && m_DailyDealIndex < static_cast<int>(stored.size()) &&
            stored[m_DailyDealIndex].purchased)
            return false;
    }
    // Eggs can be bought whether or not the pet is owned. An unlock is on offer only while its pet
    // is known and still locked, so getting that pet elsewhere closes the deal too.
    if (!dailyDealInfo.unlock)
        return true;
    const Base::Ref<PetData> pet = PetsList::Instance()->FindPetData(dailyDealInfo.petID);
    return pet && !pet->IsUnlocked();
}

void UIDailyDealPanel::SetPurchaseButtonVisibility(bool visible) {
    purchaseButton->Owner().SetActive(visible);
    soldOutText->SetActive(!visible);
}

bool UIDailyDealPanel::PurchaseButtonVisible() const {
    return purchaseButton->Owner().IsActive();
}

void UIDailyDealPanel::RefreshButton(int price) {
    purchaseButton->SetPrice(price);
}

// The glows follow the pet of the deal shown.
void UIDailyDealPanel::RefreshSquaresVFX() {
    const Base::Ref<PetData> pet =
        dailyDealInfo.IsValid() ? PetsList::Instance()->FindPetData(dailyDealInfo.petID) : nullptr;
    // No pet falls back to Common, which turns both glows off.
    const PetRarity rarity = pet ? pet->GetRarity() : PetRarity::Common;
    const std::pair<UISquareGlowDrawer*, bool> glows[] = {
        {squaresVFXEpic.Get(), rarity == PetRarity::Epic},
        {squaresVFXLegendary.Get(), rarity == PetRarity::Legendary},
    };
    for (const auto& [glow, on] : glows)
        glow->Show(on);
}

void UIDailyDealPanel::StopSquaresVFX() {
    squaresVFXEpic->Stop();
    squaresVFXLegendary->Stop();
}

// Comes only with enough diamonds; the button then asks by itself.
void UIDailyDealPanel::OnHCButtonClicked() {
    if (m_IsFTUEPanel) {
        if (const auto page = Owner().GetInParents<Page_Shop>())
            page->FTUEDailyDealButtonClicked();
        return;
    }
    // Copied so that the callback captures a plain number and not the tile, which may show another
    // deal or be gone by the time the player accepts.
    const int index = m_DailyDealIndex;
    DiamondPayment::Of(*this).Arm(purchaseButton->Price(),
                                  [index](int) { Page_Shop::onRequestDailyDealPurchase.Raise(index); });
}

void UIDailyDealPanel::PetClicked() {
    if (const Base::Ref<PetData> pet = PetsList::Instance()->FindPetData(dailyDealInfo.petID))
        PopupManager::Instance()->OpenPopup<Popup_PetDetails>().DisplayInventoryPet(pet);
}

void UIDailyDealPanel::LockedPanelClicked() {
    PopupManager::Instance()->OpenPopup<Popup_Metagoal>().FocusOnTier(_tierValue);
}

// Heard for any pet; only the tile's own can change its button, and only when the deal is an
// unlock.
void UIDailyDealPanel::OnPetUnlocked(PetData& pet) {
    if (pet.ID() == dailyDealInfo.petID)
        SetPurchaseButtonVisibility(IsDailyDealPurchasable());
}

}  // namespace Game
