#pragma once

#include "Base/DateTime.h"
#include "Base/TimeSpan.h"
#include "Game/Pets/PetTypes.h"
#include "Game/Shop/OfferTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class PetData;

enum class TLOTypeEnum { SimpleOffer = 0, ShopPromotion = 1, FamilyOffer = 2 };

// An offer that the backend schedules for a window of time. Its id is the backend's, and is unique.
class ITimeLimitedOffer {
public:
    virtual ~ITimeLimitedOffer() = default;
    virtual bool IsActive() const = 0;
    // Zero once it is not active.
    virtual Base::TimeSpan GetRemainingTime() const = 0;
    virtual const std::string& GetOfferId() const = 0;
    virtual const std::string& GetOfferName() const = 0;
    virtual TLOTypeEnum GetTLOTypeEnum() const = 0;
};

// A named window, such as the VIP bundle's "VIPPack". Times are UTC; the window holds both of its ends, and is judged
// by the machine's clock.
class SimpleTimeLimitedOffer : public ITimeLimitedOffer {
public:
    SimpleTimeLimitedOffer(std::string offerId, std::string offerName, Base::DateTime startTime, Base::DateTime endTime)
        : m_OfferId(std::move(offerId)),
          m_OfferName(std::move(offerName)),
          m_StartTime(startTime),
          m_EndTime(endTime) {}

    bool IsActive() const override;
    Base::TimeSpan GetRemainingTime() const override;
    const std::string& GetOfferId() const final { return m_OfferId; }
    const std::string& GetOfferName() const final { return m_OfferName; }
    TLOTypeEnum GetTLOTypeEnum() const override { return TLOTypeEnum::SimpleOffer; }
    Base::DateTime StartTime() const { return m_StartTime; }
    Base::DateTime EndTime() const { return m_EndTime; }

private:
    std::string m_OfferId;
    std::string m_OfferName;
    Base::DateTime m_StartTime;
    Base::DateTime m_EndTime;
};

// A lower diamond price on one offer of the shop page.
class ShopPromotion : public SimpleTimeLimitedOffer {
public:
    ShopPromotion(std::string offerId, std::string offerName, Base::DateTime startTime, Base::DateTime endTime,
                  OfferName shopOfferName, int promoPrice, std::string promoPercentageOffText)
        : SimpleTimeLimitedOffer(std::move(offerId), std::move(offerName), startTime, endTime),
          m_ShopOfferName(shopOfferName),
          m_PromoPrice(promoPrice),
          m_PromoPercentageOffText(std::move(promoPercentageOffText)) {}

    TLOTypeEnum GetTLOTypeEnum() const override { return TLOTypeEnum::ShopPromotion; }
    OfferName GetShopOfferName() const { return m_ShopOfferName; }
    int PromoPrice() const { return m_PromoPrice; }
    // As the backend writes it, such as "-30%".
    const std::string& PromoPercentageOffText() const { return m_PromoPercentageOffText; }

private:
    OfferName m_ShopOfferName;
    int m_PromoPrice;
    std::string m_PromoPercentageOffText;
};

// Diamond prices, by rarity, for the pets of one family.
class FamilyPromotion : public SimpleTimeLimitedOffer {
public:
    struct Prices {
        int common = 0;
        int rare = 0;
        int epic = 0;
        int legendary = 0;
    };

    FamilyPromotion(std::string offerId, std::string offerName, Base::DateTime startTime, Base::DateTime endTime,
                    PetCategory petFamily, Prices prices)
        : SimpleTimeLimitedOffer(std::move(offerId), std::move(offerName), startTime, endTime),
          m_petFamily(petFamily),
          m_prices(prices) {}

    TLOTypeEnum GetTLOTypeEnum() const override { return TLOTypeEnum::FamilyOffer; }
    PetCategory PetFamily() const { return m_petFamily; }
    const Prices& GetPrices() const { return m_prices; }
    // The sum of each pet's price by its rarity.
    int CalculatePrice(const PetDatas& pets) const;
    int PriceOf(PetRarity rarity) const;

private:
    PetCategory m_petFamily;
    Prices m_prices;
};

using TimeLimitedOfferPtr = std::shared_ptr<const ITimeLimitedOffer>;

// The offers in the order their ids first came. A record is replaced, never removed: one whose window has passed stays
// and is simply not active.
class ShopTimeLimitedOffers {
public:
    // -1 when none has the id.
    int GetTimeLimitedOfferIndexByOfferId(std::string_view offerId) const;
    // Null when none has the id.
    TimeLimitedOfferPtr GetTimeLimitedOfferByOfferId(std::string_view offerId) const;
    // In place of the record with the same id, or after the others.
    void AddOrUpdateTimeLimitedOffer(TimeLimitedOfferPtr offer);
    // Judged now, in list order.
    std::vector<TimeLimitedOfferPtr> GetAllActiveTimeLimitedOffers() const;
    const std::vector<TimeLimitedOfferPtr>& All() const { return m_TimeLimitedOffers; }

private:
    std::vector<TimeLimitedOfferPtr> m_TimeLimitedOffers;
};

}  // namespace Game
