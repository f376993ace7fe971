#include "Game/Meta/Mail/MailRawStruct.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Base/Text.h"
#include "Base/Version.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Game/Meta/Mail/Mail.h"
#include "Game/Pets/PetData.h"
#include "Services/Http/Http.h"

namespace Game {
namespace {

constexpr std::string_view kSavedComma = "@@@";

bool StaysInsideAssets(const std::filesystem::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

// Three numbers that name no day. Fewer or more stand for the present, as they always have.
bool NamesNoDay(const RawDateData& date) {
    return date.date.size() == 3 && !date.IsValidDate();
}

// A gift that would throw halfway through a claim, after the gifts before it were paid.
std::optional<std::string> WhyUnusable(const MetaReward& gift) {
    using enum MetaRewardType;
    if (gift.RewardType() < HardCurrency || gift.RewardType() > UnlockPet)
        return fmt::format("its kind {} is unknown", static_cast<int>(gift.RewardType()));
    if (gift.RewardAmount() < 0)
        return fmt::format("its amount {} is negative", gift.RewardAmount());
    if (gift.IsForOnePet() && !gift.GetPetData())
        return fmt::format("pet {} does not exist", gift.Index());
    return std::nullopt;
}

}  // namespace

std::optional<MailRawStruct> MailRawStruct::Parse(std::string_view text) {
    std::optional<MailRawStruct> mail;
    if (!text.empty()) {
        Base::Log::Guarded("Cannot read a saved mail",
                           [&] { mail = Base::FromJson<MailRawStruct>(Base::Replace(text, kSavedComma, ",")); });
    }
    return mail;
}

std::string MailRawStruct::ToString() const {
    // The mail's own "@" is written as an escape, or it could be read back as part of a comma.
    return Base::Replace(Base::Replace(Base::ToJson(*this), "@", R"(\u0040)"), ",", kSavedComma);
}

std::optional<Mail> MailRawStruct::CreateMailFromRaw() {
    if (!giftClaimRequiredVersion)
        giftClaimRequiredVersion = Base::Version();
    // A date that is not valid stands for the present, and the mail shows at once, even if the clock has not moved on.
    for (const auto& [which, date] : {std::pair("start", &fromDate), std::pair("end", &expirationDate)}) {
        if (NamesNoDay(*date)) {
            Base::Log::Error("Mail {} is left out: its {} date {}-{:02}-{:02} names no day.", ID, which, date->date[0],
                             date->date[1], date->date[2]);
            return std::nullopt;
        }
    }
    if (fromDate.IsValidDate() && fromDate.GetDateTimeValue() >= Engine::Time::Now())
        return std::nullopt;
    MetaRewards gifts;
    for (const RawMetaReward& raw : rawGifts) {
        MetaReward gift(raw);
        if (const auto why = WhyUnusable(gift))
            Base::Log::Error("A gift of mail {} is left out: {}.", ID, *why);
        else
            gifts.push_back(std::move(gift));
    }
    return Mail{
        .title = title,
        .content = content,
        .expirationDate = expirationDate.GetDateTimeValue(),
        .ID = ID,
        .artwork = loadedSprite,
        .gifts = std::move(gifts),
        .giftClaimRequiredVersion = *giftClaimRequiredVersion,
    };
}

Engine::Routine MailRawStruct::LoadImage() {
    if (imageUrl.empty())
        LoadImageFromPath();
    else
        co_await LoadImageFromURL();
}

Engine::Routine MailRawStruct::LoadImageFromURL() {
    using Services::Http::Response;
    // Every check of the mailbox asks again: a picture is fetched and kept once a run.
    if (const auto fetched = Engine::Assets::Find<Engine::Sprite>(imageUrl)) {
        loadedSprite = fetched;
        co_return;
    }
    const auto answer = std::make_shared<std::optional<Response>>();
    Services::Http::Send({.url = imageUrl, .followsRedirections = true},
                         [answer](const Response& response) { *answer = response; });
    co_await Engine::Until([answer] { return answer->has_value(); });

    const Response& response = **answer;
    if (response.Failed()) {
        Base::Log::Error("Cannot fetch the picture of mail {}: {}", ID,
                         response.status ? fmt::format("HTTP {}", response.status) : response.error);
        co_return;
    }
    try {
        loadedSprite = &Engine::Assets::Add(imageUrl, Engine::Sprite::FromPng(response.body));
    } catch (const Base::FormatError&) {
        Base::Log::Error("Image downloaded is invalid");
    }
}

void MailRawStruct::LoadImageFromPath() {
    const std::filesystem::path path = imagePath;
    if (path.empty())
        return;
    // Sprites go by name, whatever folder they lie in.
    loadedSprite = StaysInsideAssets(path) ? Engine::Assets::Find<Engine::Sprite>(path.filename().string()) : nullptr;
}

}  // namespace Game
