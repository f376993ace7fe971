/*
 * Judges offers against the current UTC time, prices groups of pets by rarity, and keeps the
 * shop's list of offers. Lookup and add-or-update both go through one search by id, so an id holds
 * a single slot. Whether an offer is active is worked out at each call and never stored, so an
 * offer starts and ends without any update to the list.
 */
#include "Game/Shop/TimeLimitedOffers.h"

#include "Engine/Time.h"
#include "Game/Pets/PetData.h"

#include <algorithm>

namespace Game {

bool SimpleTimeLimitedOffer::IsActive() const {
    const Base::DateTime now = Engine::Time::UtcNow();
    return m_StartTime <= now && now <= m_EndTime;
}

Base::TimeSpan SimpleTimeLimitedOffer::GetRemainingTime() const {
    if (!IsActive())
        return Base::TimeSpan::Zero();
    return m_EndTime - Engine::Time::UtcNow();
}

int FamilyPromotion::PriceOf(PetRarity rarity) const {
    switch (rarity) {
    case PetRarity::Common: return m_prices.common;
    case PetRarity::Rare: return m_prices.rare;
    case PetRarity::Epic: return m_prices.epic;
    case PetRarity::Legendary: return m_prices.legendary;
    }
    // Reached only by a value outside the four rarities, which then adds nothing to a sum.
    return 0;
}

int FamilyPromotion::CalculatePrice(const PetDatas& pets) const {
    // With prices of 10 for common and 50 for epic, two commons and an epic cost 10 + 10 + 50 =
    // 70; no pets cost 0.
    int price = 0;
    for (const auto& pet : pets)
        price += PriceOf(pet->GetRarity());
    return price;
}

int ShopTimeLimitedOffers::GetTimeLimitedOfferIndexByOfferId(std::string_view offerId) const {
    const auto found = std::ranges::find_if(
        m_TimeLimitedOffers, [&](const TimeLimitedOfferPtr& offer) { return offer->GetOfferId() == offerId; });
    return found == m_TimeLimitedOffers.end() ? -1 : static_cast<int>(found - m_TimeLimitedOffers.begin());
}

TimeLimitedOfferPtr ShopTimeLimitedOffers::GetTimeLimitedOfferByOfferId(std::string_view offerId) const {
    const int index = GetTimeLimitedOfferIndexByOfferId(offerId);
    return index < 0 ? nullptr : m_TimeLimitedOffers[index];
}

void ShopTimeLimitedOffers::AddOrUpdateTimeLimitedOffer(TimeLimitedOfferPtr offer) {
    const int index = GetTimeLimitedOfferIndexByOfferId(offer->GetOfferId());
    // Ownership is shared, so whoever still holds the replaced record keeps it alive, unchanged.
    if (index < 0)
        m_TimeLimitedOffers.push_back(std::move(offer));
    else
        m_TimeLimitedOffers[index] = std::move(offer);
}

std::vector<TimeLimitedOfferPtr> ShopTimeLimitedOffers::GetAllActiveTimeLimitedOffers() const {
    std::vector<TimeLimitedOfferPtr> active;
    std::ranges::copy_if(m_TimeLimitedOffers, std::back_inserter(active),
                         [](const TimeLimitedOfferPtr& offer) { return offer->IsActive(); });
    return active;
}

}  // namespace Game
