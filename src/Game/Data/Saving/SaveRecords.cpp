/*
 * Turns the small save records into text joined by "/" and back. Each Parse splits its text into a
 * fixed number of fields and reads them by position, so it has to follow the order in which the
 * matching ToString writes them. The text holds neither field names nor a version: a new field
 * belongs at the end, where a text saved without it reads as empty, while one put in the middle
 * would shift the meaning of those after it.
 */
#include "Game/Data/Saving/SaveRecords.h"

#include "Game/Data/Saving/BaseData.h"

namespace Game::BaseData {
namespace {

// Always `count` fields: those that the text lacks are empty.
std::vector<std::string> SplitFields(std::string_view text, size_t count) {
    std::vector<std::string> fields = Base::Split(text, kFieldSeparator);
    // Fields past `count` are dropped here, and the padding is what lets the callers index without
    // a check: "7/3" read as a PetInfo gives ID 7 and level 3, with fields 2 to 4 empty.
    fields.resize(count);
    return fields;
}

}  // namespace

bool AcceptText(std::string_view what, std::string_view text) {
    if (text.find(kFieldSeparator) == std::string_view::npos && text.find(kElementSeparator) == std::string_view::npos)
        return true;
    Base::Log::Warning(R"(Refused the {} "{}": a saved text cannot hold "," or "/".)", what, text);
    return false;
}

PetInfo PetInfo::Parse(std::string_view text) {
    const auto fields = SplitFields(text, 5);
    return {.ID = TryParseInt(fields[0]),
            .level = TryParseInt(fields[1]),
            .eggs = TryParseInt(fields[2]),
            .check = TryParseBool(fields[3]),
            .unlocked = TryParseBool(fields[4])};
}

std::string PetInfo::ToString() const {
    return Base::Format("{0}/{1}/{2}/{3}/{4}", ID, level, eggs, check, unlocked);
}

DailyDealInfo DailyDealInfo::Parse(std::string_view text) {
    const auto fields = SplitFields(text, 5);
    return {.petID = TryParseInt(fields[0]),
            .quantity = TryParseInt(fields[1]),
            .price = TryParseInt(fields[2]),
            .purchased = TryParseBool(fields[3]),
            .unlock = TryParseBool(fields[4])};
}

std::string DailyDealInfo::ToString() const {
    return Base::Format("{0}/{1}/{2}/{3}/{4}", petID, quantity, price, purchased, unlock);
}

MailInfo MailInfo::Parse(std::string_view text) {
    const auto fields = SplitFields(text, 3);
    return {.ID = fields[0], .mailChecked = TryParseBool(fields[1]), .giftsClaimed = TryParseBool(fields[2])};
}

std::string MailInfo::ToString() const {
    return Base::Format("{0}/{1}/{2}", ID, mailChecked, giftsClaimed);
}

DailyMissionData DailyMissionData::Parse(std::string_view text) {
    const auto fields = SplitFields(text, 2);
    // The fallback is passed because 0, the member's own default, would not mean "no mission".
    return {.ID = TryParseInt(fields[0], -1), .rewardCollected = TryParseBool(fields[1])};
}

std::string DailyMissionData::ToString() const {
    return Base::Format("{0}/{1}", ID, rewardCollected);
}

bool CompanionsLoadout::SetLoadoutName(std::string_view name) {
    if (!AcceptText("loadout name", name))
        return false;
    m_LoadoutName = name;
    return true;
}

// Sets every slot: a span of 3 pets fills slots 0 to 2 and clears slots 3 to 7, and pets after the
// eighth are ignored.
void CompanionsLoadout::ReplacePets(std::span<const Base::Ref<PetData>> pets) {
    for (size_t slot = 0; slot < kSlots; ++slot)
        m_Pets[slot] = slot < pets.size() ? pets[slot] : nullptr;
}

CompanionsLoadout CompanionsLoadout::Parse(std::string_view text) {
    CompanionsLoadout loadout;
    // The loadout is new, so an empty text gives an empty name here, with no older one to keep.
    loadout.InitializeFromSerializedString(text);
    return loadout;
}

std::string CompanionsLoadout::ToString() const {
    std::string text;
    SerializeInto(text);
    return text;
}

}  // namespace Game::BaseData
