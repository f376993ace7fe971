#pragma once

#include "Base/DateTime.h"
#include "Base/Reflection/Describe.h"
#include "Game/Meta/Rewards/RawMetaReward.h"

namespace Game {

// A promo code as the backend publishes it: its rewards, who may redeem it, and the mail that pays it. The field names
// are its JSON keys.
struct PromoCodeContent {
    std::string m_PromoCodeId;
    std::string m_MinRequiredVersion;  // major.minor.patch
    std::string m_AvailabilityStartDate;
    std::string m_AvailabilityEndDate;
    int32_t m_MaxNbClaims = -1;  // below 0: unlimited
    std::vector<RawMetaReward> m_RawMetaRewards;
    std::string m_MailTitle = "You Claimed A Promo Code!";
    std::string m_MailContent = "Here are your rewards!";
    int64_t m_MailExpirationDelay = 604'800;  // seconds
    std::string m_MailImageURL;
    std::string m_MailImagePath;

    // Upper case in every script; an empty id stays as it is.
    std::string GetFormattedPromoCodeId() const;
    bool HasValidPromoCodeId() const { return !m_PromoCodeId.empty(); }
    const std::string& GetMinRequiredVersion() const { return m_MinRequiredVersion; }
    int32_t GetMaxNbClaims() const { return m_MaxNbClaims; }
    bool HasUnlimitedClaims() const { return m_MaxNbClaims < 0; }
    // In UTC. A text that is no date throws FormatError "Unable to parse DateTime '...'.".
    Base::DateTime GetAvailabilityStartDate() const;
    Base::DateTime GetAvailabilityEndDate() const;

    DESCRIBE_RECORD(PromoCodeContent, m_PromoCodeId, m_MinRequiredVersion, m_AvailabilityStartDate,
                    m_AvailabilityEndDate, m_MaxNbClaims, m_RawMetaRewards, m_MailTitle, m_MailContent,
                    m_MailExpirationDelay, m_MailImageURL, m_MailImagePath)
};

}  // namespace Game
