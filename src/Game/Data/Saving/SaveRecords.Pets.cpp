// Where the saved records meet the roster.
#include "Base/Text.h"
#include "Game/Data/Saving/BaseData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"

namespace Game::BaseData {
namespace {

constexpr int kNoPet = -1;

}  // namespace

DailyDealInfo DailyDealInfo::CreateEggsDailyDeal(const PetData& pet, int quantity, int price) {
    return {.petID = pet.ID(), .quantity = quantity, .price = price};
}

DailyDealInfo DailyDealInfo::CreatePetUnlockDailyDeal(const PetData& pet, int price) {
    return {.petID = pet.ID(), .quantity = 1, .price = price, .unlock = true};
}

// Appends the name and then one field for each slot, empty ones included, so that a pet keeps its
// position: a deck named Boss with only pet 7, in the second slot, adds
// "Boss/-1/7/-1/-1/-1/-1/-1/-1".
void CompanionsLoadout::SerializeInto(std::string& text) const {
    text += m_LoadoutName;
    for (const Base::Ref<PetData>& pet : m_Pets)
        text += kFieldSeparator + Base::ToString(pet ? pet->ID() : kNoPet);
}

void CompanionsLoadout::InitializeFromSerializedString(std::string_view text) {
    Reset();
    // An empty text leaves no pets but keeps the old name, since Reset does not touch it.
    if (text.empty())
        return;
    const std::vector<std::string> fields = Base::Split(text, kFieldSeparator);
    m_LoadoutName = fields.front();
    // Field 0 is the name, so slot 0 reads field 1. A short text leaves the last slots empty, and
    // fields after the eighth pet are ignored.
    for (size_t slot = 0; slot < kSlots && slot + 1 < fields.size(); ++slot)
        m_Pets[slot] = PetsList::Instance()->FindPetData(TryParseInt(fields[slot + 1], kNoPet));
}

}  // namespace Game::BaseData
