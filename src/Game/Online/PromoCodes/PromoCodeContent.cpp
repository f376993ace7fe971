#include "Game/Online/PromoCodes/PromoCodeContent.h"

#include "Base/Errors.h"
#include "Base/Text.h"

namespace Game {

namespace {

// The backend writes its dates in UTC, so a text without a zone is taken as UTC.
Base::DateTime ParseUtc(const std::string& text) {
    const auto parsed = Base::DateTime::TryParse(text);
    if (!parsed)
        throw Base::FormatError("Unable to parse DateTime '{}'.", text);
    return *parsed;
}

}  // namespace

std::string PromoCodeContent::GetFormattedPromoCodeId() const {
    return Base::ToUpper(m_PromoCodeId);
}

Base::DateTime PromoCodeContent::GetAvailabilityStartDate() const {
    return ParseUtc(m_AvailabilityStartDate);
}

Base::DateTime PromoCodeContent::GetAvailabilityEndDate() const {
    return ParseUtc(m_AvailabilityEndDate);
}

}  // namespace Game
