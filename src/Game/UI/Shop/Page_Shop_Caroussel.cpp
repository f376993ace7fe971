/*
 * Drives the three booster pack slides and the visibility of the whole strip. Init sets the slides
 * from the player's purchases, fills their texts and prices from the shop parameters, and starts
 * the event and pet-family offers. A press on a pack's button goes to the store, and the delivery
 * event, matched by shortcode, closes the request. Purchase flags raised by the player data hide
 * the slides of owned packs. Code that switches a slide must then refresh the scroll snap, and the
 * strip's own state where the last slide may have gone.
 */
#include "Game/UI/Shop/Page_Shop_Caroussel.h"

#include "Base/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/ScrollSnap.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Popups/Pets/Popup_PetDetails.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Shop/Offers/Page_Shop_Carousel_PFO_Button.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_LevelUpDisplay.h"
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOffer_UnlockAllDisplay.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(Page_Shop_Caroussel)

OfferShortcode Page_Shop_Caroussel::GetBoosterPackOfferShortcode(int index) {
    // Each index has its own shortcode, which lets OnStoreOfferDelivered recognise the requested
    // pack by comparing shortcodes.
    switch (index) {
    case 0: return OfferShortcode::STARTER_PACK_GHOST;
    case 1: return OfferShortcode::BOOSTER_PACK_01;
    case 2: return OfferShortcode::BOOSTER_PACK_02;
    default: throw Base::RangeError("Unkown Booster Pack index {}.", index);
    }
}

// Gives the other pack's state when one purchase flag changes, since SetBoosterPackLayout sets
// both slides together.
bool Page_Shop_Caroussel::BoosterPack01Owned() {
    return PlayerData::Instance()->BoosterPack01Purchased();
}

bool Page_Shop_Caroussel::BoosterPack02Owned() {
    return PlayerData::Instance()->BoosterPack02Purchased();
}

void Page_Shop_Caroussel::OnCreate() {
    // The buttons are the carousel's own children, and go with it.
    boosterPack00PurchaseButton.Button->onUIPurchaseButtonClicked = [this] { BoosterPack00ButtonClicked(); };
    boosterPack01PurchaseButton.Button->onUIPurchaseButtonClicked = [this] { BoosterPack01ButtonClicked(); };
    boosterPack02PurchaseButton.Button->onUIPurchaseButtonClicked = [this] { BoosterPack02ButtonClicked(); };
    eventSystem.Listen({this, &Page_Shop_Caroussel::OnLocalizationChanged});
}

// Rewrites the texts and prices of the three packs. Before Init has finished there is nothing to
// redo, as Init fills them itself.
void Page_Shop_Caroussel::OnLocalizationChanged() {
    if (!initialized)
        return;
    for (int index = 0; index < 3; ++index)
        InitBoosterPackInfo(index);
}

// Bindings last only while the carousel is enabled. An event added here must also be removed in
// OnDisable.
void Page_Shop_Caroussel::OnEnable() {
    Shop::onStoreOfferDelivered.Add(this, &Page_Shop_Caroussel::OnStoreOfferDelivered);
    PlayerData::onBoosterPack00PurchasedSet.Add(this, &Page_Shop_Caroussel::OnBoosterPack00PurchasedSet);
    PlayerData::onBoosterPack01PurchasedSet.Add(this, &Page_Shop_Caroussel::OnBoosterPack01PurchasedSet);
    PlayerData::onBoosterPack02PurchasedSet.Add(this, &Page_Shop_Caroussel::OnBoosterPack02PurchasedSet);
    ListenToEventOffers();
}

void Page_Shop_Caroussel::OnDisable() {
    Shop::onStoreOfferDelivered.RemoveAll(this);
    PlayerData::onBoosterPack00PurchasedSet.RemoveAll(this);
    PlayerData::onBoosterPack01PurchasedSet.RemoveAll(this);
    PlayerData::onBoosterPack02PurchasedSet.RemoveAll(this);
    StopListeningToEventOffers();
}

void Page_Shop_Caroussel::Init() {
    const PlayerData& player = *PlayerData::Instance();
    boosterPack00Layout->SetActive(!player.StarterPackPurchased());
    // The buttons start in their other layout; InitBoosterPackInfo switches them to true once the
    // pack's rewards are found.
    boosterPack00PurchaseButton.Button->SetLayout(false);
    SetBoosterPackLayout(player.BoosterPack01Purchased(), player.BoosterPack02Purchased());
    boosterPack01PurchaseButton.Button->SetLayout(false);
    boosterPack02PurchaseButton.Button->SetLayout(false);
    UpdateCarouselState();
    // Hidden first, so the frame stays off until a refresh finds an offer with pets, which may be
    // later if the manager is not initialised yet.
    tleDynamicOfferFrame->Owner().SetActive(false);
    if (TLEManager::Instance()->Initialized()) {
        RefreshTLEOffers();
    } else {
        // Removing before adding keeps a single binding if Init runs again before the manager is
        // ready.
        TLEManager::onInitialized.Remove(this, &Page_Shop_Caroussel::RefreshTLEOffers);
        TLEManager::onInitialized.Add(this, &Page_Shop_Caroussel::RefreshTLEOffers);
    }
    InitBoosterPack00Info();
    InitBoosterPack01Info();
    InitBoosterPack02Info();
    // Bound before the button's own Init, so that a visibility change raised during that call
    // already reaches the carousel.
    petFamilyOfferButton->OnVisibilityChanged.Add(this, &Page_Shop_Caroussel::OnOfferSlideVisibilityChanged);
    petFamilyOfferButton->Init();
    RefreshScrollSnap();
    // Set last: if a pack's rewards are missing, the exception leaves this false and localisation
    // changes stay ignored.
    initialized = true;
}

// The strip shows while at least one of its five slides is active. Nothing is remembered here, so
// call it after the slides have been switched.
void Page_Shop_Caroussel::UpdateCarouselState() {
    carouselLayout->SetActive(boosterPack00Layout->IsActive() || boosterPack01Rect->Owner().IsActive() ||
                              boosterPack02Rect->Owner().IsActive() || tleDynamicOfferFrame->Owner().IsActive() ||
                              petFamilyOfferSlide->Owner().IsActive());
}

void Page_Shop_Caroussel::SetBoosterPackLayout(bool boosterPack01Purchased, bool boosterPack02Purchased) {
    // Pack 1 counts 1 and pack 2 counts 2 while unowned. With pack 1 bought and pack 2 not, 0 + 2
    // gives 2, which shows pack 2 alone; with both bought the sum is 0 and neither shows.
    SetBoosterPackLayout((boosterPack01Purchased ? 0 : 1) + (boosterPack02Purchased ? 0 : 2));
}

// A value outside 0 to 3 hides both slides. The strip's own visibility is left to
// UpdateCarouselState.
void Page_Shop_Caroussel::SetBoosterPackLayout(int layout) {
    boosterPack01Rect->Owner().SetActive(layout == 1 || layout == 3);
    boosterPack02Rect->Owner().SetActive(layout == 2 || layout == 3);
    RefreshScrollSnap();
    Engine::Layout::RebuildNow(*carouselLayout->Get<Engine::RectTransform>());
}

// The first pack has its own layout object and is not part of the layout number used for packs 1
// and 2.
void Page_Shop_Caroussel::OnBoosterPack00PurchasedSet(bool purchased) {
    boosterPack00Layout->SetActive(!purchased);
    RefreshScrollSnap();
}

// Gathers one pack's fields by index, so that InitBoosterPackInfo can treat the three alike. A new
// pack needs a case here and in GetBoosterPackOfferShortcode.
Page_Shop_Caroussel::Pack Page_Shop_Caroussel::PackAt(int index) const {
    switch (index) {
    case 0:
        return {boosterPack00PetName, boosterPack00EggCount, boosterPack00DiamondsCount,
                boosterPack00PurchaseButton.Button};
    case 1:
        return {boosterPack01PetName, boosterPack01EggCount, boosterPack01DiamondsCount,
                boosterPack01PurchaseButton.Button};
    case 2:
        return {boosterPack02PetName, boosterPack02EggCount, boosterPack02DiamondsCount,
                boosterPack02PurchaseButton.Button};
    default: throw Base::RangeError("Unkown Booster Pack index {}.", index);
    }
}

void Page_Shop_Caroussel::InitBoosterPackInfo(int index) {
    // Kept in a local for the whole method, because the reward pointers below are obtained from
    // it.
    const MetaRewardsContainer rewards = ShopParameters::Instance()->GetBoosterPackRewards(index);
    const Pack pack = PackAt(index);
    const MetaReward* eggs = rewards.GetFirstRewardOfType(MetaRewardType::Eggs);
    const MetaReward* diamonds = rewards.GetFirstRewardOfType(MetaRewardType::HardCurrency);
    // Checked before the first label is written, so a badly configured pack throws without leaving
    // its slide half filled.
    if (!eggs || !diamonds || !eggs->GetPetData())
        throw Base::InvalidOperationError("Booster pack {} needs a pet's eggs and diamonds.", index);
    pack.petName->SetText(eggs->GetPetData()->GetPetGameData().PetName());
    pack.eggCount->SetText(fmt::format("x{}", eggs->RewardAmount()));
    pack.diamondsCount->SetText(Hollowpine::SpaceSeparate(std::to_string(diamonds->RewardAmount()), 0));
    pack.button->SetLayout(true);
    PurchaseButton{GetBoosterPackOfferShortcode(index), pack.button}.SetPrice();
}

// The store delivers at once, or keeps the request until the tutorial allows it; either way the pack's end is told.
void Page_Shop_Caroussel::RequestBoosterPack(int index) {
    const OfferShortcode shortcode = GetBoosterPackOfferShortcode(index);
    Shop& shop = *Shop::Instance();
    // A request still waiting in the store is not repeated, and no second request event is raised.
    if (shop.HasPendingRequest(shortcode))
        return;
    onRequestBoosterPackPurchase.Raise(index);
    // Both fields are set before the store is called, because it may deliver within that call and
    // OnStoreOfferDelivered relies on them.
    requestedPack = index;
    requestDelivered = false;
    shop.RequestStoreOffer(shortcode);
    // Neither delivered nor pending means the request came to nothing. The flag is needed because
    // a delivered request is no longer pending either and would otherwise be reported as
    // cancelled.
    if (!requestDelivered && !shop.HasPendingRequest(shortcode)) {
        requestedPack.reset();
        onBoosterPackPurchaseCancelled.Raise(index);
    }
    UpdateCarouselState();
}

void Page_Shop_Caroussel::OnStoreOfferDelivered(OfferShortcode shortcode) {
    // The shop raises this for other offers too, so deliveries that do not match the requested
    // pack are passed over.
    if (!requestedPack || GetBoosterPackOfferShortcode(*requestedPack) != shortcode)
        return;
    // Clears the request before listeners are told, so a repeated delivery of the same offer does
    // not announce the purchase twice.
    const int index = *std::exchange(requestedPack, std::nullopt);
    requestDelivered = true;
    onBoosterPackPurchased.Raise(index);
}

// Needs just the pet behind the pack's first egg reward, not its diamonds, and throws before a
// popup is opened if there is none.
void Page_Shop_Caroussel::ShowBoosterPackPet(int index) {
    const MetaRewardsContainer rewards = ShopParameters::Instance()->GetBoosterPackRewards(index);
    const MetaReward* eggs = rewards.GetFirstRewardOfType(MetaRewardType::Eggs);
    if (!eggs || !eggs->GetPetData())
        throw Base::InvalidOperationError("Booster pack {} has no pet to show.", index);
    PopupManager::Instance()->OpenPopup<Popup_PetDetails>().DisplayInventoryPet(eggs->GetPetData());
}

// The flag passed in is not used; UpdateCarouselState reads the slide's own state instead.
void Page_Shop_Caroussel::OnOfferSlideVisibilityChanged(bool) {
    UpdateCarouselState();
    RefreshScrollSnap();
}

void Page_Shop_Caroussel::RefreshScrollSnap() {
    carouselScrollSnap->Refresh();
}

}  // namespace Game
