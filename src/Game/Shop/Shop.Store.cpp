/*
 * Takes an offer from request to toast. RequestStoreOffer builds a request, and Deliver grants it
 * through ProcessPurchase, then saves, notifies and reports. A request that comes too early in the
 * tutorial goes into pendingRequests, from which RetryPendingRequests sends it through Deliver
 * again. Packs with pets are granted between the begin and the end of a reveal. After the starter
 * pack, the closing of a pet popup leads the player to the pets page.
 */
#include "Game/Shop/Shop.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Reveal/PetsPopupSystem.h"
#include "Game/Popups/Popup.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

#include <algorithm>

namespace Game {
namespace {

using enum OfferShortcode;

// The unsigned char matters: std::tolower is undefined for most negative values, which a plain
// char may hold.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The toast after a one-time offer; none for the booster packs, whose reveal says it all.
std::optional<std::string_view> DeliveryMessageKey(OfferShortcode shortcode) {
    switch (shortcode) {
    case REMOVE_ADS: return "store_delivered_ads_removed";
    case TESSERACTS_DOUBLED: return "store_delivered_tesseracts_doubled";
    case EGGS_SPAWN_DOUBLED: return "store_delivered_eggs_doubled";
    case GOLDEN_GIFT_BOX: return "store_delivered_golden_gift_boxes";
    case VIP_PACK_GB_ED:
    case VIP_PACK_GB_ED_DISCOUNT: return "store_delivered_vip_gb_ed";
    case VIP_PACK_AR_ED:
    case VIP_PACK_AR_ED_DISCOUNT: return "store_delivered_vip_ar_ed";
    case VIP_PACK_AR_GB:
    case VIP_PACK_AR_GB_DISCOUNT: return "store_delivered_vip_ar_gb";
    case VIP_PACK_AR_GB_ED:
    case VIP_PACK_AR_GB_ED_DISCOUNT: return "store_delivered_vip_ar_gb_ed";
    case STARTER_PACK: return "store_delivered_starter_pack";
    default: return std::nullopt;
    }
}

}  // namespace

// The key is built from the enumerator's name, so DIAMOND_PACK_1 looks up
// "store_price_diamond_pack_1". A new offer needs a key of that form.
std::string Shop::GetPriceText(OfferShortcode shortcode) {
    return QZR::Localization::Localize("store_price_" + Lower(Base::EnumName(shortcode)));
}

void Shop::RequestStoreOffer(OfferShortcode shortcode) {
    // An offer waits in the queue once; a second request for a diamond pack would otherwise be
    // granted as well when the queue is emptied.
    if (HasPendingRequest(shortcode))
        return;
    Deliver({.shortCode = Base::EnumName(shortcode),
             .isOneTimeOffer = IsOneTimeOffer(shortcode),
             .orderId = MakeOrderId()});
}

bool Shop::HasPendingRequest(OfferShortcode shortcode) const {
    const std::string name = Base::EnumName(shortcode);
    return std::ranges::any_of(pendingRequests,
                               [&](const PurchaseRequest& request) { return request.shortCode == name; });
}

// Foretells ProcessPurchase without changing anything, so these tests must match the first two
// there. If they drift apart, a reveal could open around a purchase that grants nothing.
bool Shop::WouldGrant(const PurchaseRequest& request) const {
    const PlayerData& player = *PlayerData::Instance();
    return player.CurrentFTUEState() >= FTUEState::ReachTier4 &&
           !(request.isOneTimeOffer && player.OneTimePurchaseItemPurchased(request.shortCode));
}

// The packs whose pets and eggs are shown as they come: their new pets hatch first, then the eggs.
std::optional<MetaRewardsContainer> Shop::PackRevealedAround(OfferShortcode shortcode) {
    const ShopParameters& parameters = *ShopParameters::Instance();
    switch (shortcode) {
    case STARTER_PACK_GHOST: return parameters.BoosterPack00Rewards();
    case BOOSTER_PACK_01: return parameters.BoosterPack01Rewards();
    case BOOSTER_PACK_02: return parameters.BoosterPack02Rewards();
    case STARTER_PACK: return parameters.TimeLimitedStarterPackPetRewards();
    default: return std::nullopt;
    }
}

void Shop::Deliver(PurchaseRequest request) {
    // The request must carry an enumerator's name, as RequestStoreOffer sees to.
    const OfferShortcode shortcode = *Base::TryParseEnum<OfferShortcode>(request.shortCode);
    const Base::Ref<PetsPopupSystem> reveals = Engine::Scene::FindFirst<PetsPopupSystem>();
    // Asked before the purchase, because a one-time pack counts as owned once granted, and
    // WouldGrant would then say no.
    const std::optional<MetaRewardsContainer> pack = WouldGrant(request) ? PackRevealedAround(shortcode) : std::nullopt;
    // Without a PetsPopupSystem in the scene the pack is still granted, just with no reveal.
    if (pack && reveals)
        reveals->BeginPetPackReveal(*pack);
    bool granted = false;
    try {
        granted = ProcessPurchase(request);
    } catch (...) {
        // The reveal is given back its switches, and the fault goes on to the engine's log.
        if (pack && reveals)
            reveals->EndPetPackReveal();
        throw;
    }
    if (pack && reveals)
        reveals->EndPetPackReveal();

    if (!granted) {
        // Logged before the move below, after which the request's strings can no longer be relied
        // on.
        Base::Log::Info("[Shop] {} ({}) waits for the tutorial.", request.shortCode, request.orderId);
        pendingRequests.push_back(std::move(request));
        return;
    }
    // Set before the save, so that the save includes it. Listeners are told after the save.
    PlayerData::Instance()->SetAnyIAPPurchased();
    SaveManager::Instance()->SaveAndSendToCloud();
    NotifyPurchase();
    ReportDelivery(shortcode);
}

// Diamond packs and the other offers raise different events, but both paths end in
// onStoreOfferDelivered, after the toast.
void Shop::ReportDelivery(OfferShortcode shortcode) {
    if (IsValidDiamondsPackOfferShortCode(shortcode)) {
        const std::string amount =
            Hollowpine::EnhancedUI::IntSplit(GetDiamondsQuantityForDiamondsPack(shortcode), " ", 3);
        const std::string text =
            Base::Replace(QZR::Localization::Localize("store_delivered_diamonds"), "%amount%", amount);
        OverlayText::DisplayText(UIParameters::Instance()->diamondIcon, text, 1);
        onAnyDiamondsOfferPurchased.Raise();
        StatisticsData::Instance()->IncreasePurchaseOnceInTheBox();
    } else {
        onAnyPermanentOfferPurchased.Raise();
        // An offer without a key gets its events but no toast.
        if (const auto key = DeliveryMessageKey(shortcode))
            OverlayText::DisplayText(QZR::Localization::Localize(*key), 1);
    }
    onStoreOfferDelivered.Raise(shortcode);
}

void Shop::RetryPendingRequests() {
    if (pendingRequests.empty() || PlayerData::Instance()->CurrentFTUEState() < FTUEState::ReachTier4)
        return;
    // The queue is emptied before the loop, because Deliver may append to pendingRequests, which
    // could invalidate an iteration over it.
    for (PurchaseRequest& request : std::exchange(pendingRequests, {}))
        Deliver(std::move(request));
}

std::string Shop::MakeOrderId() {
    // The counter keeps apart two ids made in the same millisecond.
    return fmt::format("local-{}-{}", Engine::Time::UtcNow().ToUnixMilliseconds(), ++ordersMade);
}

// The pack's pet takes the first free place in the deck, unless it already has one; the player is then shown the
// deck, once the pet's eggs have been shown.
void Shop::OnTimeLimitedStarterPackPurchasedSet(bool purchased) {
    if (!purchased)
        return;
    PlayerData& player = *PlayerData::Instance();
    const MetaRewardsContainer pack = ShopParameters::Instance()->TimeLimitedStarterPackPetRewards();
    const MetaReward* eggs = pack.GetFirstRewardOfType(MetaRewardType::Eggs);
    // A slot of -1 means that the deck has no free place; the pet then stays out of it, but the
    // page change below is still prepared.
    if (const int slot = player.GetFirstEmptySlotInPetDeck(); slot != -1 && eggs) {
        const Base::Ref<PetData> pet = eggs->GetPetData();
        if (pet && pet->IsUnlocked() && !pet->IsInDeck())
            pet->AddToDeck(slot);
    }
    // Removing first keeps a single subscription if this runs again before a pet popup has closed.
    Popup::onPopupClosed.RemoveAll(this);
    Popup::onPopupClosed.Add(this, &Shop::OnPopupClosedAfterStarterPack);
}

void Shop::OnPopupClosedAfterStarterPack(Popup& popup) {
    // Other popups leave the subscription in place, so it goes on waiting for a pet popup.
    if (popup.GetPopupTypeEnum() != PopupTypeEnum::Popup_Pet)
        return;
    // Ends the subscription, so pet popups closed later no longer change the page.
    Popup::onPopupClosed.RemoveAll(this);
    if (const auto pages = PagesPanel::Instance())
        pages->GoToPage(PagesPanel::kPetsPage, false);
}

}  // namespace Game
