#pragma once

#include "Engine/Forward.h"
#include "Engine/Routines/Routine.h"
#include "Game/Data/RawDateData.h"
#include "Game/Meta/Rewards/RawMetaReward.h"

#include <optional>

namespace Game {

struct Mail;

// A mail as the remote settings send it and the profile keeps it. The field names are its JSON keys.
struct MailRawStruct {
    std::string title;
    std::string content;
    std::string imageUrl;   // http or https
    std::string imagePath;  // a sprite of the game
    std::vector<RawMetaReward> rawGifts;
    std::optional<std::string> giftClaimRequiredVersion;
    RawDateData fromDate;
    RawDateData expirationDate;
    std::string ID;

    Base::Ref<Engine::Sprite> loadedSprite;

    // The saved form: JSON with "@@@" for each comma, since commas part the mails of a list. Text that cannot be read
    // is logged and gives none.
    static std::optional<MailRawStruct> Parse(std::string_view text);
    std::string ToString() const;

    // None until `fromDate` has begun.
    std::optional<Mail> CreateMailFromRaw();

    // These fill `loadedSprite`, if they can. The record must stay where it is until the routine has ended.
    Engine::Routine LoadImage();
    Engine::Routine LoadImageFromURL();
    void LoadImageFromPath();

    DESCRIBE_RECORD(MailRawStruct, title, content, imageUrl, imagePath, rawGifts, giftClaimRequiredVersion, fromDate,
                    expirationDate, ID)
};

// The remote setting "mails_data".
struct MailRawStructs {
    std::vector<MailRawStruct> mails;

    DESCRIBE_RECORD(MailRawStructs, mails)
};

}  // namespace Game
