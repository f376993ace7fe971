#pragma once

#include "Base/Object.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Game {
class PetData;
}

// The small records that saves keep in lists. A record's text is its fields joined by "/". Parsing never fails: a
// field that is missing or unreadable keeps its default.
namespace Game::BaseData {

inline constexpr char kFieldSeparator = '/';
inline constexpr char kElementSeparator = ',';

// Saves have no escape for their separators, so ask this before a text from outside (an id, a name) enters a record or
// a saved list. A refusal is logged as a warning that names `what`.
bool AcceptText(std::string_view what, std::string_view text);

struct PetInfo {
    int ID = 0;
    int level = 0;
    int eggs = 0;
    bool check = false;  // the player has looked at the pet
    bool unlocked = false;

    static PetInfo Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const PetInfo&) const = default;
};

struct DailyDealInfo {
    int petID = 0;  // -1: no deal
    int quantity = 0;
    int price = 0;  // diamonds
    bool purchased = false;
    bool unlock = false;  // sells the pet itself, not its eggs

    static DailyDealInfo CreateEggsDailyDeal(const PetData& pet, int quantity, int price);
    static DailyDealInfo CreatePetUnlockDailyDeal(const PetData& pet, int price);
    static DailyDealInfo CreateInvalidDailyDeal() { return {.petID = -1}; }

    bool IsValid() const { return petID != -1 && price >= 0; }
    void Reset() { *this = CreateInvalidDailyDeal(); }

    static DailyDealInfo Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const DailyDealInfo&) const = default;
};

struct MailInfo {
    std::string ID;
    bool mailChecked = false;
    bool giftsClaimed = false;

    static MailInfo Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const MailInfo&) const = default;
};

struct DailyMissionData {
    int ID = 0;  // -1: no mission, which is also what an unreadable id gives
    bool rewardCollected = false;

    static DailyMissionData Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const DailyMissionData&) const = default;
};

// A saved deck of pets.
class CompanionsLoadout {
public:
    static constexpr size_t kSlots = 8;

    std::array<Base::Ref<PetData>, kSlots> m_Pets;

    const std::string& LoadoutName() const { return m_LoadoutName; }
    // Keeps the old name, and says so, when AcceptText refuses the new one.
    bool SetLoadoutName(std::string_view name);

    // These keep the name.
    void Reset() { m_Pets = {}; }
    void ReplacePets(std::span<const Base::Ref<PetData>> pets);

    void SerializeInto(std::string& text) const;
    void InitializeFromSerializedString(std::string_view text);

    static CompanionsLoadout Parse(std::string_view text);
    std::string ToString() const;

private:
    std::string m_LoadoutName;
};

}  // namespace Game::BaseData
