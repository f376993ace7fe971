/*
 * Turns the local singletons and the cloud's dictionary into two columns of text and passes the
 * player's answer to the caller. Init stores the save and the three handlers, fills both columns
 * and starts a layout refresh. The three buttons then meet in Answer, which runs at most one
 * handler, drops them all and hides the popup.
 */
#include "Game/Popups/System/Popup_LoadFromCloud.h"

#include "Engine/Time.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/BaseData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {
namespace {

// Day first and without padding: 5 March 2024 gives 5/3/2024.
std::string ShortDate(Base::DateTime date) {
    return fmt::format("{}/{}/{}", date.Day(), date.Month(), date.Year());
}

std::string Grouped(int64_t value) {
    return Hollowpine::SpaceSeparate(std::to_string(value));
}

// A player who never gave a name.
std::string NameOrNone(std::string name) {
    return name.empty() ? "- - -" : name;
}

std::string Tesseracts(const Base::BigInteger& amount) {
    return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(amount);
}

}  // namespace

REGISTER(Popup_LoadFromCloud)

Popup_LoadFromCloud::Column Popup_LoadFromCloud::LocalColumn(Base::DateTime today) {
    const PlayerData& player = *PlayerData::Instance();
    const StatisticsData& statistics = *StatisticsData::Instance();
    return {NameOrNone(player.Username()),
            ShortDate(today),
            Hollowpine::EnhancedUI::SecondsToColonTimer(statistics.TotalPlayTime()),
            Grouped(statistics.HighestTierReached()),
            Grouped(player.Diamonds()),
            Tesseracts(player.Tesseracts())};
}

// Reads the raw dictionary instead of loading it into the singletons, so the local save stays as
// it is while the two are compared. The date is the one stored under focusLostDateTime, whereas
// the local column shows the day passed in.
Popup_LoadFromCloud::Column Popup_LoadFromCloud::CloudColumn(const DataInstance& cloud) {
    static const SaveDictionary none;
    // A save without a dictionary reads from an empty one, so the name becomes dashes and the
    // numbers 0.
    const SaveDictionary& data = cloud.allPlayerData ? *cloud.allPlayerData : none;
    // A missing key gives a null value, so the readers below handle missing and null alike.
    const auto value = [&](std::string_view key) {
        const Base::Variant* found = data.Find(key);
        return found ? *found : Base::Variant();
    };
    const auto number = [&](std::string_view key) { return BaseData::TryCastInt32(value(key), 0); };
    // Parsed from text and not through number, whose 32-bit cast could not hold a large
    // BigInteger.
    const Base::Variant tesseracts = value("overallTesseractsEarned");
    // The kind is checked before Get, so a username that is missing or not a string falls back to
    // dashes.
    return {NameOrNone(value("username").Is<std::string>() ? value("username").Get<std::string>() : ""),
            ShortDate(BaseData::TryParseSimpleDateTime(value("focusLostDateTime").ToString())),
            Hollowpine::EnhancedUI::SecondsToColonTimer(number("totalPlayTime")),
            Grouped(number("highestTierReached")),
            Grouped(number("diamonds")),
            Tesseracts(BaseData::TryParseBigInt(tesseracts.IsNull() ? "" : tesseracts.ToString(), 0))};
}

void Popup_LoadFromCloud::Init(DataInstance cloud, Handler onApplyData, Handler onOverride, Handler onCancel) {
    OnApplyData = std::move(onApplyData);
    OnOverride = std::move(onOverride);
    OnCancel = std::move(onCancel);
    dataInstance = std::move(cloud);
    // Reads the member, since cloud has been moved from by now.
    Show(LocalColumn(Engine::Time::Now()), CloudColumn(dataInstance));
    StartRoutine(RefreshLayout());
}

void Popup_LoadFromCloud::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    Base::Log::Info("[PopupLoadFromCloud] open called");
}

void Popup_LoadFromCloud::Show(const Column& local, const Column& cloud) {
    localUsernameText->SetText(local.username);
    localDateText->SetText(local.date);
    localPlayTimeText->SetText(local.playTime);
    localHighestTierText->SetText(local.highestTier);
    localDiamondsText->SetText(local.diamonds);
    localTesseractsText->SetText(local.tesseracts);
    usernameText->SetText(cloud.username);
    dateText->SetText(cloud.date);
    playTimeText->SetText(cloud.playTime);
    highestTierText->SetText(cloud.highestTier);
    diamondsText->SetText(cloud.diamonds);
    tesseractsText->SetText(cloud.tesseracts);
}

// The rows' widths follow their new texts.
Engine::Routine Popup_LoadFromCloud::RefreshLayout() {
    // Lets a frame pass after the texts are set before the four value rects are marked for a new
    // layout.
    co_await NextFrame{};
    for (const auto& rect : {diamondsValueRect, tesseractsValueRect, localDiamondsValueRect, localTesseractsValueRect})
        rect->MarkLayoutDirty();
}

void Popup_LoadFromCloud::Answer(Handler& handler) {
    // Taken first: an answer may open another popup, or come again by a second tap during the hide.
    if (Handler taken = std::exchange(handler, {}))
        taken();
    // Drops the two answers that were not chosen as well. After LoadData, a late Cancel finds an
    // empty handler, calls nothing and only asks for the hide again.
    OnApplyData = OnOverride = OnCancel = {};
    HidePopup();
}

void Popup_LoadFromCloud::LoadData() {
    Answer(OnApplyData);
}

void Popup_LoadFromCloud::OverrideData() {
    Answer(OnOverride);
}

void Popup_LoadFromCloud::Cancel() {
    Answer(OnCancel);
}

}  // namespace Game
