/*
 * Fills the starter pack's panel from the shop parameters and the player's data, and guards its
 * purchase. Initialize starts the purchase window, connects the buttons and the shop event, then
 * draws the contents and the price. After that the timer is redrawn on each update, and a
 * permanent purchase refreshes the button, the price and the slot texts. A press is checked
 * against PlayerData once more before it reaches the holder's onPurchaseClicked.
 */
#include "Game/Shop/Tiles/UI_TimeLimitedStarterPackDisplay.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Extensions/StringExtensions.h"

#include <fmt/format.h>

namespace Game {
namespace {

// The static container keeps the reward alive after the call, but the next call overwrites it. Use
// the result at once, as the getters below do, and do not store the pointer.
const MetaReward* FirstOfPack(MetaRewardType type) {
    static MetaRewardsContainer pack;
    pack = ShopParameters::Instance()->TimeLimitedStarterPackPetRewards();
    return pack.GetFirstRewardOfType(type);
}

}  // namespace

REGISTER(UI_TimeLimitedStarterPackDisplay)

std::string StarterPackCountdown(Base::TimeSpan left, bool spaced) {
    // Days are folded into the hours, and the fraction is cut off: 1 day, 2 hours, 3 minutes and 4
    // seconds gives 26 hours, so "26:03:04h".
    const auto hours = static_cast<int64_t>(left.TotalHours());
    return fmt::format("{:02}:{:02}:{:02}{}h", hours, left.Minutes(), left.Seconds(), spaced ? " " : "");
}

void UI_TimeLimitedStarterPackDisplay::Initialize() {
    // Comes first, so that RefreshPurchaseButton below asks about a window that has already
    // started.
    StartPurchaseWindow();
    if (m_DisplayButton) {
        // Each handler is removed before it is added because Initialize may run again; a second
        // subscription would run the handler twice for one press.
        m_DisplayButton->onClick.RemoveAll(this);
        m_DisplayButton->onClick.Add(this, &UI_TimeLimitedStarterPackDisplay::OnDisplayButtonClicked);
    }
    m_PurchaseButton->onClick.RemoveAll(this);
    m_PurchaseButton->onClick.Add(this, &UI_TimeLimitedStarterPackDisplay::OnPurchaseButtonClicked);
    Shop::onAnyPermanentOfferPurchased.RemoveAll(this);
    Shop::onAnyPermanentOfferPurchased.Add(this, &UI_TimeLimitedStarterPackDisplay::OnAnyPermanentOfferPurchased);
    SetPurchaseButtonActive(false);
    RefreshDisplay();
    RefreshPurchaseButton();
    // RefreshDisplay has already rebuilt the titles once; this repeats it a frame later. The
    // handle lets a new call replace a rebuild that is still waiting.
    Hollowpine::StopAndStartCoroutine(this, rebuild, RebuildTitlesNextFrame());
}

void UI_TimeLimitedStarterPackDisplay::StartPurchaseWindow() {
    PlayerData& player = *PlayerData::Instance();
    // Later showings return here, so the flag is set and saved only once and reopening the panel
    // does not start the window again.
    if (player.TimeLimitedStarterPackShown())
        return;
    player.SetTimeLimitedStarterPackShown(true);
    player.SaveData();
}

void UI_TimeLimitedStarterPackDisplay::OnEnable() {
    RefreshTimerText();
}

void UI_TimeLimitedStarterPackDisplay::OnDisable() {
    // OnEnable does not undo this: the shop event and the glow come back with the next Initialize.
    Shop::onAnyPermanentOfferPurchased.RemoveAll(this);
    StopVFX();
}

// Exactly one of the two looks is on. The processing look also stands for a pack that cannot be
// bought, since RefreshPurchaseButton passes false then.
void UI_TimeLimitedStarterPackDisplay::SetPurchaseButtonActive(bool active) {
    m_PurchaseButton->SetInteractable(active);
    if (m_DisplayButton)
        m_DisplayButton->SetInteractable(active);
    m_PurchaseButtonActive->SetActive(active);
    m_PurchaseButtonProcessing->SetActive(!active);
}

void UI_TimeLimitedStarterPackDisplay::RefreshDisplay() {
    m_eggQuantity->SetText(fmt::format("x{}", GetEggsQuantity()));
    m_diamondQuantity->SetText(Hollowpine::SpaceSeparate(std::to_string(GetDiamondsQuantity())));
    // Without pet data the art and the name keep what they showed before. The art needs both its
    // image and the atlas.
    if (const Base::Ref<PetData> pet = GetEggsPetData()) {
        if (petArt && atlas)
            petArt->SetSprite(atlas->GetPetArt(pet->ID()));
        if (petName)
            petName->SetText(pet->GetPetGameData().PetName());
    }
    RefreshUnlockPetSlotTexts();
    PlayVFX();
    RebuildTitles();
}

void UI_TimeLimitedStarterPackDisplay::RefreshPurchaseButton() {
    const bool canBuy = CanPurchaseOffer();
    SetPurchaseButtonActive(canBuy);
    // When the pack cannot be bought, dashes take the place of the price and the shop is not asked
    // for one.
    m_PurchaseButtonPriceText->SetText(canBuy ? Shop::GetPriceText(GetOfferShortcode()) : "- - -");
}

void UI_TimeLimitedStarterPackDisplay::RefreshUnlockPetSlotTexts() {
    const int slot = GetUnlockedPetSlotIndex();
    // From 8 unlocked slots on there is no text to pick, so the labels keep their last one and the
    // arrays are not indexed.
    if (slot > kLastSlotShown)
        return;
    for (const auto& localizer : m_UnlockPetSlotTextLocalizers)
        localizer->SetKey(m_UnlockPetSlotLocaKeys.at(slot));
    for (const auto& text : m_DiscountTexts)
        text->SetText(GetDiscountString());
}

void UI_TimeLimitedStarterPackDisplay::RefreshTimerText() {
    m_TimerText->SetText(StarterPackCountdown(GetRemainingTime(), true));
}

int UI_TimeLimitedStarterPackDisplay::GetEggsQuantity() {
    return FirstOfPack(MetaRewardType::Eggs)->RewardAmount();
}

int UI_TimeLimitedStarterPackDisplay::GetDiamondsQuantity() {
    return FirstOfPack(MetaRewardType::HardCurrency)->RewardAmount();
}

Base::Ref<PetData> UI_TimeLimitedStarterPackDisplay::GetEggsPetData() {
    return FirstOfPack(MetaRewardType::Eggs)->GetPetData();
}

int UI_TimeLimitedStarterPackDisplay::GetUnlockedPetSlotIndex() {
    // The number of unlocked slots is also the zero-based index of the next one: with 3 unlocked,
    // indices 0 to 2 are taken and the texts at index 3 describe what the pack would add.
    return PlayerData::Instance()->GetNbPetSlotsUnlocked();
}

std::string UI_TimeLimitedStarterPackDisplay::GetDiscountString() const {
    const int slot = GetUnlockedPetSlotIndex();
    // Repeats the limit of RefreshUnlockPetSlotTexts because this method is public and can be
    // called without it.
    return slot > kLastSlotShown ? std::string() : m_DiscountStrings.at(slot);
}

Base::TimeSpan UI_TimeLimitedStarterPackDisplay::GetRemainingTime() {
    return PlayerData::Instance()->GetRemainingTimeToBuyTimeLimitedStarterPack();
}

bool UI_TimeLimitedStarterPackDisplay::CanPurchaseOffer() {
    return PlayerData::Instance()->CanPurchaseTimeLimitedStarterPack();
}

bool UI_TimeLimitedStarterPackDisplay::HasTLECurrencyReward() {
    return GetTLECurrencyRewardQuantity() > 0;
}

int UI_TimeLimitedStarterPackDisplay::GetTLECurrencyRewardQuantity() {
    // The event's phase is not looked at here, so a caller that wants the bonus only in some phase
    // has to check that itself.
    return TLEManager::Instance()->GetTLEParametersData().timeLimitedStarterPackTLERewardAmount;
}

void UI_TimeLimitedStarterPackDisplay::PlayVFX() {
    if (m_SquaresVFX)
        m_SquaresVFX->Play();
}

void UI_TimeLimitedStarterPackDisplay::StopVFX() {
    if (m_SquaresVFX)
        m_SquaresVFX->Stop();
}

void UI_TimeLimitedStarterPackDisplay::OnDisplayButtonClicked() {
    if (m_OpenPopupWhenDisplayClicked)
        StarterPackInfoClicked();
}

void UI_TimeLimitedStarterPackDisplay::StarterPackInfoClicked() {
    PopupManager::Instance()->OpenPopup<Popup_PetDetails>().DisplayInventoryPet(GetEggsPetData());
}

// The window may have closed, or the last slot been bought another way, while the panel stood open.
void UI_TimeLimitedStarterPackDisplay::OnPurchaseButtonClicked() {
    // The refresh switches the button off and replaces the price, so the panel shows why the press
    // did nothing.
    if (!CanPurchaseOffer())
        return RefreshPurchaseButton();
    if (!onPurchaseClicked)
        return;
    try {
        onPurchaseClicked();
    } catch (const std::exception& error) {
        Base::Log::Error("{}", error.what());
    }
}

void UI_TimeLimitedStarterPackDisplay::OnAnyPermanentOfferPurchased() {
    // The purchase may have changed both whether the pack can be bought and which slot comes next,
    // so both are read anew.
    RefreshPurchaseButton();
    RefreshUnlockPetSlotTexts();
}

void UI_TimeLimitedStarterPackDisplay::RebuildTitles() {
    if (textTitle_Parent)
        Engine::Layout::RebuildNow(*textTitle_Parent);
    if (textTitle)
        Engine::Layout::RebuildNow(*textTitle);
}

Engine::Routine UI_TimeLimitedStarterPackDisplay::RebuildTitlesNextFrame() {
    co_await NextFrame();
    RebuildTitles();
}

}  // namespace Game
