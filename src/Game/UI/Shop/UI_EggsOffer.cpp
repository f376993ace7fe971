/*
 * Shows one eggs offer of the shop and passes its purchases on to the shop page. Initialize gives
 * the tile its index, and prices, keys, promotion state and rewards are all looked up by that
 * index. Refresh chooses between paying with a key and paying with diamonds, keys first; the
 * diamond side has a normal and a promotion button. Events trigger most redraws, while Update
 * compares the drawn price and promotion state with the shop's to catch changes made by the clock.
 * The chance of a new pet is drawn separately, since it does not depend on how the player pays.
 */
#include "Game/UI/Shop/UI_EggsOffer.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Pets/Eggs/PetUnlockGenerator.h"
#include "Game/Pets/PetData.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/ShopTileTexts.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"
#include "Game/UI/Widgets/UI_HCButton.h"

namespace Game {

REGISTER(UI_EggsOffer)

void UI_EggsOffer::OnCreate() {
    eventSystem.Listen({this, &UI_EggsOffer::OnLocalizationChanged});
    // The buttons belong to the tile and are connected once here, whereas the static events are
    // added and removed with each enable and disable. Each lambda names its own button, so the
    // price sent is the one on the button pressed.
    m_OfferPurchaseWithHCButtonNormal->onButtonClickedAndAffordable.Add(
        this, [this] { ArmPurchase(*m_OfferPurchaseWithHCButtonNormal); });
    m_OfferPurchaseWithHCButtonPromo->onButtonClickedAndAffordable.Add(
        this, [this] { ArmPurchase(*m_OfferPurchaseWithHCButtonPromo); });
    m_OfferPurchaseWithKeyButton->onClick.Add(this, &UI_EggsOffer::OnPurchaseWithKeyButtonClicked);
}

void UI_EggsOffer::OnEnable() {
    Shop::onShopTimeLimitedOffersUpdated.Add(this, &UI_EggsOffer::Refresh);
    InfoButton::onInfoButtonClicked.Add(this, &UI_EggsOffer::OnInfoButtonClicked);
    PlayerData::onKeys01Changed.Add(this, &UI_EggsOffer::OnKeysChanged);
    PlayerData::onKeys02Changed.Add(this, &UI_EggsOffer::OnKeysChanged);
    PlayerData::onKeys03Changed.Add(this, &UI_EggsOffer::OnKeysChanged);
    PetData::onPetUnlocked.Add(this, &UI_EggsOffer::OnPetUnlocked);
    // Redraws what changed while the listeners were off. Before Initialize there is no offer to
    // draw, and Initialize refreshes by itself.
    if (IsInitialized())
        Refresh();
}

void UI_EggsOffer::OnDisable() {
    Shop::onShopTimeLimitedOffersUpdated.RemoveAll(this);
    InfoButton::onInfoButtonClicked.RemoveAll(this);
    PlayerData::onKeys01Changed.RemoveAll(this);
    PlayerData::onKeys02Changed.RemoveAll(this);
    PlayerData::onKeys03Changed.RemoveAll(this);
    PetData::onPetUnlocked.RemoveAll(this);
}

void UI_EggsOffer::Initialize(int eggsOfferIndex) {
    // Must come first, as both refreshes below look everything up by this index.
    m_EggsOfferIndex = eggsOfferIndex;
    RefreshUnlockNewPetChanceText();
    Refresh();
}

// A promotion begins and ends by the clock, with no event to tell of it, and the price on the button must be the one
// that the confirmation asks for.
void UI_EggsOffer::Update() {
    // With a key in hand the diamond buttons are hidden, so there is no drawn price to keep up to
    // date.
    if (!IsInitialized() || GetPlayerKeyAmountForEggsOffer(m_EggsOfferIndex) > 0)
        return;
    // Both are compared, because the price can change while the promotion state stays the same.
    if (ShopEggsOfferIsInPromo(m_EggsOfferIndex) != drawnInPromo ||
        GetShopEggsOfferDiamondsPrice(m_EggsOfferIndex) != drawnPrice)
        Refresh();
}

void UI_EggsOffer::Refresh() {
    if (!IsInitialized())
        return;
    const int keys = GetPlayerKeyAmountForEggsOffer(m_EggsOfferIndex);
    // The two conditions are opposites, so one way to pay is always shown: 0 keys gives the
    // diamond button, 2 keys gives the key button with "x2".
    ShowPurchaseWithHC(keys < 1);
    ShowPurchaseWithKey(keys > 0);
}

void UI_EggsOffer::ShowPurchaseWithHC(bool show) {
    if (show) {
        RefreshPurchaseWithHC();
        return;
    }
    // Hides both variants without asking which one was up, since the promotion may have changed
    // since the last draw.
    m_OfferPurchaseWithHCButtonNormal->Owner().SetActive(false);
    m_OfferPurchaseWithHCButtonPromo->Owner().SetActive(false);
    m_OfferHCPromoText->Owner().SetActive(false);
    m_OfferHCPromoText_Shadow->Owner().SetActive(false);
    m_OfferHCPromoReduction_Object->SetActive(false);
}

void UI_EggsOffer::RefreshPurchaseWithHC() {
    const int price = GetShopEggsOfferDiamondsPrice(m_EggsOfferIndex);
    const bool inPromo = ShopEggsOfferIsInPromo(m_EggsOfferIndex);
    // Remembered for Update; without these two lines it would see a difference and redraw on every
    // frame.
    drawnInPromo = inPromo;
    drawnPrice = price;
    m_OfferPurchaseWithHCButtonNormal->Owner().SetActive(!inPromo);
    m_OfferPurchaseWithHCButtonPromo->Owner().SetActive(inPromo);
    m_OfferHCPromoText->Owner().SetActive(inPromo);
    m_OfferHCPromoText_Shadow->Owner().SetActive(inPromo);
    m_OfferHCPromoReduction_Object->SetActive(inPromo);
    if (inPromo) {
        const std::string promoText = GetShopEggsOfferPromoText(m_EggsOfferIndex);
        m_OfferHCPromoText->SetText(promoText);
        m_OfferHCPromoText_Shadow->SetText(promoText);
        // The promotion button carries two numbers: its price is what the player pays now, and its
        // text is the base price for comparison.
        m_OfferPurchaseWithHCButtonPromo->SetPrice(price);
        m_OfferPurchaseWithHCButtonPromo->SetText(std::to_string(GetShopEggsOfferBaseDiamondsPrice(m_EggsOfferIndex)));
        m_OfferPurchaseWithHCButtonPromo->ShowText(true);
    } else {
        m_OfferPurchaseWithHCButtonNormal->SetPrice(price);
    }
}

void UI_EggsOffer::ShowPurchaseWithKey(bool show) {
    m_OfferPurchaseWithKeyButton->Owner().SetActive(show);
    if (show) {
        RefreshPurchaseWithKey();
        // Raised on each refresh that finds a key, not only when the button first appears, so
        // listeners must cope with repeats for the same offer.
        onDisplayKeyButton.Raise(m_EggsOfferIndex);
    }
}

void UI_EggsOffer::RefreshPurchaseWithKey() {
    m_OfferKeyCountText->SetText(fmt::format("x{}", GetPlayerKeyAmountForEggsOffer(m_EggsOfferIndex)));
}

void UI_EggsOffer::RefreshUnlockNewPetChanceText() {
    // Held in a local for the whole method because unlock points to a reward obtained from it.
    const MetaRewardsContainer rewards = GetEggsOfferMetaRewardsContainer(m_EggsOfferIndex);
    const MetaReward* unlock = rewards.GetFirstRewardOfType(MetaRewardType::UnlockRandomPet);
    const bool hasGenerator = unlock && unlock->GetPetUnlockGenerator();
    // Outside data can leave the chance out; the chest still sells.
    if (!hasGenerator && !loggedMissingUnlock) {
        Base::Log::Error("Eggs offer {} has no random pet unlock with a generator.", m_EggsOfferIndex);
        loggedMissingUnlock = true;
    }
    // hasGenerator is tested first so that the pointers are not followed when the reward or its
    // generator is absent.
    const bool canUnlock = hasGenerator && unlock->GetPetUnlockGenerator()->CanGeneratePetUnlock();
    m_UnlockNewPetChanceText->Owner().SetActive(canUnlock);
    m_UnlockNewPetRarityText->Owner().SetActive(canUnlock);
    if (!canUnlock)
        return;
    const PetUnlockGeneratorScriptable& generator = *unlock->GetPetUnlockGenerator();
    // A chance of 0.0375 becomes 3.75 here, and "3.75%" then replaces %amount% in the text.
    const float percent = ShopTileTexts::UnlockChancePercent(generator.GetAdjustedPetUnlockChance());
    m_UnlockNewPetChanceText->SetText(Base::Replace(UIParameters::Instance()->UnlockNewPetFromGeneratorText(),
                                                    "%amount%", ShopTileTexts::PercentText(percent)));
    m_UnlockNewPetRarityText->SetText(generator.GetAvailableRaritiesText());
}

// Redraws the chance alone and leaves price and buttons as they are.
void UI_EggsOffer::RefreshChanceOfInitialized() {
    if (IsInitialized())
        RefreshUnlockNewPetChanceText();
}

// One handler serves all three key events: the amount passed in is ignored and the count for this
// offer is read again, so a change to another offer's key only costs a redraw.
void UI_EggsOffer::OnKeysChanged(int) {
    if (IsInitialized())
        Refresh();
}

void UI_EggsOffer::OnInfoButtonClicked(InfoButton& button) {
    // The event carries whichever info button was pressed, so other tiles' buttons are turned away
    // here.
    if (!IsInitialized() || &button != m_OfferInfoButton.Get())
        return;
    InfoPanel::Instance()->SetText(ShopParameters::Instance()->GetEggsOfferInfoText(m_EggsOfferIndex),
                                   Engine::Label::Align::Center);
}

void UI_EggsOffer::OnPurchaseWithHCButtonClicked() {
    // Picks the button by the shop's promotion state at the moment of the call, then follows the
    // same path as a direct press.
    ArmPurchase(ShopEggsOfferIsInPromo(m_EggsOfferIndex) ? *m_OfferPurchaseWithHCButtonPromo
                                                         : *m_OfferPurchaseWithHCButtonNormal);
}

void UI_EggsOffer::ArmPurchase(const UI_HCButton& button) {
    if (!IsInitialized())
        return;
    // The price is read from the button, so the page receives the amount the player was looking
    // at. Without a shop page in the scene the press does nothing.
    if (const auto page = Engine::Scene::FindFirst<Page_Shop>())
        page->TryPurchaseEggsOfferWithDiamonds(m_EggsOfferIndex, button.Price());
}

void UI_EggsOffer::OnPurchaseWithKeyButtonClicked() {
    if (!IsInitialized())
        return;
    // No price goes along, since a key pays for the offer; the page takes it from there.
    if (const auto page = Engine::Scene::FindFirst<Page_Shop>())
        page->PurchaseEggsOfferWithKey(m_EggsOfferIndex);
}

// This and the getters below are the tile's only reads of offer data and key counts, so the
// drawing code above need not know which singleton holds what.
MetaRewardsContainer UI_EggsOffer::GetEggsOfferMetaRewardsContainer(int eggsOfferIndex) {
    return Shop::Instance()->GetEggsOfferMetaRewards(eggsOfferIndex);
}

int UI_EggsOffer::GetShopEggsOfferDiamondsPrice(int eggsOfferIndex) {
    return Shop::Instance()->GetShopEggsOfferDiamondsPrice(eggsOfferIndex);
}

bool UI_EggsOffer::ShopEggsOfferIsInPromo(int eggsOfferIndex) {
    return Shop::Instance()->ShopEggsOfferIsInPromo(eggsOfferIndex);
}

std::string UI_EggsOffer::GetShopEggsOfferPromoText(int eggsOfferIndex) {
    return Shop::Instance()->GetShopEggsOfferPromoText(eggsOfferIndex);
}

int UI_EggsOffer::GetShopEggsOfferBaseDiamondsPrice(int eggsOfferIndex) {
    return Shop::Instance()->GetShopEggsOfferBaseDiamondsPrice(eggsOfferIndex);
}

int UI_EggsOffer::GetPlayerKeyAmountForEggsOffer(int eggsOfferIndex) {
    // The offer's index doubles as the key's index, so reordering the offers would also change
    // which key opens each.
    return PlayerData::Instance()->GetKeyAmount(eggsOfferIndex);
}

}  // namespace Game
