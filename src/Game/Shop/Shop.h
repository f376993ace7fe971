#pragma once

#include "Base/Event.h"
#include "Game/Shop/OfferTypes.h"
#include "Game/Shop/TimeLimitedOffers.h"
#include "Game/Shop/VIPPackParams.h"
#include "Hollowpine/Core/Singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class MetaRewardsContainer;
class Popup;

// The shop's logic: the offers that the backend schedules, what each store offer grants, and the one way a store offer
// is bought.
//
// Every store-offer button buys through RequestStoreOffer. The store here is local and takes no payment: it makes an
// order id and delivers at once, or, while the tutorial is too young for the grant, asks again as the tutorial moves
// on. After a grant it saves, tells the cloud, calls NotifyPurchase and reports the delivery: a toast, then
// onAnyDiamondsOfferPurchased or onAnyPermanentOfferPurchased, whether or not the shop page is showing.
class Shop : public Hollowpine::Singleton<Shop> {
public:
    struct PurchaseRequest {
        std::string shortCode;  // an OfferShortcode's name
        bool isOneTimeOffer = false;
        std::string orderId;  // for analytics alone
    };

    // After every rebuild of the scheduled offers, also when nothing changed.
    static inline Base::Event<> onShopTimeLimitedOffersUpdated;
    // At the end of every kind of purchase.
    static inline Base::Event<> onAnyPurchase;
    // The delivery reports of the store.
    static inline Base::Event<> onAnyDiamondsOfferPurchased;
    static inline Base::Event<> onAnyPermanentOfferPurchased;
    static inline Base::Event<OfferShortcode> onStoreOfferDelivered;
    // Event currency that a purchase paid during the loot phase; true when it came with diamonds.
    static inline Base::Event<int, bool> onTLECurrencyReceived;

    // Once, from GameManager::Init.
    void Initialize();
    void OnTimeLimitedOffersUpdated();

    // ---- Scheduled offers (Shop.Offers.cpp) ----
    TimeLimitedOfferPtr GetTimeLimitedOfferByOfferId(std::string_view offerId) const;
    void AddOrUpdateTimeLimitedOffer(TimeLimitedOfferPtr offer);
    std::vector<TimeLimitedOfferPtr> GetAllActiveTimeLimitedOffersByType(TLOTypeEnum type) const;
    std::vector<std::shared_ptr<const ShopPromotion>> GetAllActiveShopPromotions() const;
    std::vector<std::shared_ptr<const ShopPromotion>> GetAllActiveShopPromotionsOnOffer(OfferName offer) const;
    // Null when none runs. The first is the one that came first.
    std::shared_ptr<const ShopPromotion> GetFirstActiveShopPromotionOnOffer(OfferName offer) const;
    bool HasActiveShopPromotionOnOffer(OfferName offer) const;
    std::vector<std::shared_ptr<const FamilyPromotion>> GetAllActiveFamilyOffer() const;
    std::shared_ptr<const FamilyPromotion> GetFirstActiveFamilyPromotion() const;
    bool HasActiveFamilyPromotionOnOffer() const;

    // The three eggs offers, from 1. Another index throws RangeError "Unknown Eggs Offer Index {0}.", and the
    // promotion's price, text and id throw InvalidOperationError while none runs on the offer.
    static OfferName GetShopEggsOfferName(int index);
    bool ShopEggsOfferIsInPromo(int index) const;
    static int GetShopEggsOfferBaseDiamondsPrice(int index);
    int GetShopEggsOfferPromoDiamondsPrice(int index) const;
    // The price of this moment.
    int GetShopEggsOfferDiamondsPrice(int index) const;
    std::string GetShopEggsOfferPromoText(int index) const;
    std::string GetShopEggsOfferId(int index) const;
    static MetaRewardsContainer GetEggsOfferMetaRewards(int index);
    static MetaRewardsContainer GetFirstEggsOfferMetaRewards(int index);

    // ---- Store offers and their grants (Shop.Grants.cpp) ----

    // False only while the tutorial is below ReachTier4, and then nothing was granted. An unknown, missing or owned
    // short code answers true.
    bool ProcessPurchase(const PurchaseRequest& request);
    static void NotifyPurchase();
    // Nothing, with "Unknown VIP Pack" in the log, for fewer than two parts.
    static std::optional<OfferShortcode> GetCorrespondingVIPPackShortCode(const VIPPackParams& params);
    static bool IsValidDiamondsPackOfferShortCode(OfferShortcode shortcode);
    // These throw ArgumentError "Invalid Diamond Pack offer '{0}'." for any other short code.
    static int GetDiamondsQuantityForDiamondsPack(OfferShortcode shortcode);
    static int GetTLERewardAmountForDiamondsPack(OfferShortcode shortcode);
    // All but the diamond packs.
    static bool IsOneTimeOffer(OfferShortcode shortcode);

    // ---- The store (Shop.Store.cpp) ----

    // What a purchase button says, from the texts by short code. It names no sum of money.
    static std::string GetPriceText(OfferShortcode shortcode);
    void RequestStoreOffer(OfferShortcode shortcode);
    bool HasPendingRequest(OfferShortcode shortcode) const;
    int PendingRequestCount() const { return static_cast<int>(pendingRequests.size()); }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool WouldGrant(const PurchaseRequest& request) const;
    void Deliver(PurchaseRequest request);
    void ReportDelivery(OfferShortcode shortcode);
    void RetryPendingRequests();
    static std::optional<MetaRewardsContainer> PackRevealedAround(OfferShortcode shortcode);
    std::string MakeOrderId();

    void OnTimeLimitedStarterPackPurchasedSet(bool purchased);
    void OnPopupClosedAfterStarterPack(Popup& popup);

    // Grant steps
    static void AddHardCurrencyOffer(int amount, const std::string& shortCode, const std::string& orderId);
    static void RemoveAds();
    static void DoubleTesseracts();
    static void DoubleEggSpawnRate();
    static void UnlockGoldenGiftBoxes();
    static void GrantRewardPack(const MetaRewardsContainer& pack, const std::string& context);
    static void GrantDiamondsPack(OfferShortcode pack, const std::string& orderId);
    static void GrantStarterPack(const std::string& shortCode);

    ShopTimeLimitedOffers m_ShopTimeLimitedOffers;
    std::vector<PurchaseRequest> pendingRequests;
    int ordersMade = 0;

    DESCRIBE(Shop, Singleton, PendingRequestCount)
};

}  // namespace Game
