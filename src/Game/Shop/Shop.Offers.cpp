/*
 * Answers which time-limited offers are running and what an egg offer costs because of them.
 * Queries narrow in steps: the active records, those of one type, cast to their class, then those
 * on one offer, of which the first counts. Egg offers are addressed by an index from 1 to 3, which
 * is turned into an OfferName before promotions are looked up. Getters for a promotion's details
 * throw when none runs, while the plain price falls back to the base price.
 */
#include "Game/Shop/Shop.h"

#include "Base/Errors.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Shop/ShopParameters.h"

namespace Game {
namespace {

// The cast is unchecked, so the list must already hold records of that kind alone; the callers
// filter by type first. The new pointers share ownership with the old ones.
template <class Kind>
std::vector<std::shared_ptr<const Kind>> OfKind(const std::vector<TimeLimitedOfferPtr>& offers) {
    std::vector<std::shared_ptr<const Kind>> kind;
    for (const TimeLimitedOfferPtr& offer : offers)
        kind.push_back(std::static_pointer_cast<const Kind>(offer));
    return kind;
}

}  // namespace

TimeLimitedOfferPtr Shop::GetTimeLimitedOfferByOfferId(std::string_view offerId) const {
    return m_ShopTimeLimitedOffers.GetTimeLimitedOfferByOfferId(offerId);
}

void Shop::AddOrUpdateTimeLimitedOffer(TimeLimitedOfferPtr offer) {
    m_ShopTimeLimitedOffers.AddOrUpdateTimeLimitedOffer(std::move(offer));
}

std::vector<TimeLimitedOfferPtr> Shop::GetAllActiveTimeLimitedOffersByType(TLOTypeEnum type) const {
    std::vector<TimeLimitedOfferPtr> offers = m_ShopTimeLimitedOffers.GetAllActiveTimeLimitedOffers();
    // Erases from the local list; the shop's stored offers stay as they are.
    std::erase_if(offers, [type](const TimeLimitedOfferPtr& offer) { return offer->GetTLOTypeEnum() != type; });
    return offers;
}

std::vector<std::shared_ptr<const ShopPromotion>> Shop::GetAllActiveShopPromotions() const {
    return OfKind<ShopPromotion>(GetAllActiveTimeLimitedOffersByType(TLOTypeEnum::ShopPromotion));
}

std::vector<std::shared_ptr<const ShopPromotion>> Shop::GetAllActiveShopPromotionsOnOffer(OfferName offer) const {
    auto promotions = GetAllActiveShopPromotions();
    std::erase_if(promotions, [offer](const auto& promotion) { return promotion->GetShopOfferName() != offer; });
    return promotions;
}

// When several promotions run on one offer, the first in the stored order wins; null means that
// none runs.
std::shared_ptr<const ShopPromotion> Shop::GetFirstActiveShopPromotionOnOffer(OfferName offer) const {
    const auto promotions = GetAllActiveShopPromotionsOnOffer(offer);
    return promotions.empty() ? nullptr : promotions.front();
}

bool Shop::HasActiveShopPromotionOnOffer(OfferName offer) const {
    return GetFirstActiveShopPromotionOnOffer(offer) != nullptr;
}

std::vector<std::shared_ptr<const FamilyPromotion>> Shop::GetAllActiveFamilyOffer() const {
    return OfKind<FamilyPromotion>(GetAllActiveTimeLimitedOffersByType(TLOTypeEnum::FamilyOffer));
}

std::shared_ptr<const FamilyPromotion> Shop::GetFirstActiveFamilyPromotion() const {
    const auto offers = GetAllActiveFamilyOffer();
    return offers.empty() ? nullptr : offers.front();
}

bool Shop::HasActiveFamilyPromotionOnOffer() const {
    return GetFirstActiveFamilyPromotion() != nullptr;
}

OfferName Shop::GetShopEggsOfferName(int index) {
    if (index < 1 || index > 3)
        throw Base::RangeError("Unknown Eggs Offer Index {}.", index);
    // Index 1 gives 3, DiamondsToEggs001, and index 3 gives 5, DiamondsToEggs003. This holds while
    // those enumerators stay consecutive from 3.
    return static_cast<OfferName>(index + 2);
}

bool Shop::ShopEggsOfferIsInPromo(int index) const {
    return HasActiveShopPromotionOnOffer(GetShopEggsOfferName(index));
}

int Shop::GetShopEggsOfferBaseDiamondsPrice(int index) {
    // Called for its range check; the name itself is not needed.
    GetShopEggsOfferName(index);
    return ShopParameters::Instance()->GetShopEggsOfferPrice(index);
}

namespace {

// Turns a missing promotion into an error, so the getters for its price, text and id need no test
// of their own. ShopEggsOfferIsInPromo tells beforehand whether they can be called.
const ShopPromotion& RunningPromotion(const Shop& shop, int index) {
    const OfferName offer = Shop::GetShopEggsOfferName(index);
    const auto promotion = shop.GetFirstActiveShopPromotionOnOffer(offer);
    if (!promotion)
        throw Base::InvalidOperationError("Eggs Offer {} is not currently in promotion.", OfferNameText(offer));
    // The records live as long as the shop, which outlives this call.
    return *promotion;
}

}  // namespace

int Shop::GetShopEggsOfferPromoDiamondsPrice(int index) const {
    return RunningPromotion(*this, index).PromoPrice();
}

int Shop::GetShopEggsOfferDiamondsPrice(int index) const {
    const auto promotion = GetFirstActiveShopPromotionOnOffer(GetShopEggsOfferName(index));
    // Needs no running promotion, unlike GetShopEggsOfferPromoDiamondsPrice, so it suits any valid
    // index.
    return promotion ? promotion->PromoPrice() : GetShopEggsOfferBaseDiamondsPrice(index);
}

std::string Shop::GetShopEggsOfferPromoText(int index) const {
    return RunningPromotion(*this, index).PromoPercentageOffText();
}

std::string Shop::GetShopEggsOfferId(int index) const {
    return RunningPromotion(*this, index).GetOfferId();
}

MetaRewardsContainer Shop::GetEggsOfferMetaRewards(int index) {
    return ShopParameters::Instance()->GetEggsOfferMetaRewards(index);
}

MetaRewardsContainer Shop::GetFirstEggsOfferMetaRewards(int index) {
    return ShopParameters::Instance()->GetFirstEggsOfferMetaRewards(index);
}

}  // namespace Game
