#pragma once

#include "Base/Reflection/Describe.h"
#include "Game/Shop/OfferTypes.h"

#include <optional>

namespace Game {

// The parts of a VIP bundle: those of the three perks that the player does not own yet, and whether the event's shop
// makes it the discounted one.
struct VIPPackParams {
    bool includeAdRemover = false;
    bool includeEggsDouble = false;
    bool includeGiftBoxDouble = false;
    bool applyDiscount = false;

    int GetNbOffersAvailable() const { return includeAdRemover + includeEggsDouble + includeGiftBoxDouble; }
    // A bundle needs two parts at least.
    bool IsAvailable() const { return GetNbOffersAvailable() > 1; }
    std::optional<OfferShortcode> GetOfferShortCode() const;

    DESCRIBE_RECORD(VIPPackParams, includeAdRemover, includeEggsDouble, includeGiftBoxDouble, applyDiscount)
};

}  // namespace Game
