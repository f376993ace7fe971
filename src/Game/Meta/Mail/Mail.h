#pragma once

#include "Base/DateTime.h"
#include "Game/Meta/Rewards/MetaReward.h"

namespace Game {

// A message as the mailbox shows it. MailRawStruct is the form in which it travels and is saved.
struct Mail {
    std::string title;
    std::string content;
    Base::DateTime expirationDate;
    std::string ID;
    Base::Ref<Engine::Sprite> artwork;  // may be none
    MetaRewards gifts;
    std::string giftClaimRequiredVersion;

    bool HasGifts() const { return !gifts.empty(); }
    bool CanClaimGiftsVersion() const;
    // Still 1 during the first day after the expiry.
    int GetRemainingDays() const;
    // A JSON array of texts, each the JSON of one gift.
    std::string GetGiftsJson() const;
};

}  // namespace Game
