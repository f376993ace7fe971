/*
 * Keeps the row of companion slots and turns it to and from the text the profile stores. Access by
 * index goes through Slot, where Checked stops a bad index, while whole-row passes walk the array
 * directly. Loading starts from Reset, so whatever the text lacks keeps its default.
 */
#include "Game/Pets/PetDeck.h"

#include "Base/Errors.h"
#include "Base/Format.h"
#include "Base/Log.h"
#include "Base/Parse.h"
#include "Base/Text.h"

#include <algorithm>

namespace Game {

namespace {

constexpr char kSlotSeparator = ',';
constexpr char kPieceSeparator = '#';

// The test comes before the conversion to size_t, which would turn -1 into a huge index.
size_t Checked(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= PetDeck::kNbSlots)
        throw Base::RangeError("PetDeck has no slot {}.", slotIndex);
    return slotIndex;
}

}  // namespace

void PetDeckSlot::SerializeInto(std::string& text) const {
    text += std::to_string(m_PetID) + kPieceSeparator + Base::ToString(m_Unlocked);
}

// Resetting first means that text without exactly two pieces leaves the slot empty and locked.
void PetDeckSlot::InitializeFromSerializedString(std::string_view text) {
    Reset();
    const auto pieces = Base::Split(text, kPieceSeparator);
    if (pieces.size() != 2)
        return;
    m_PetID = Base::TryParseInt(pieces[0]).value_or(kNoPet);
    m_Unlocked = Base::TryParseBool(pieces[1]).value_or(false);
}

PetDeckSlot& PetDeck::Slot(int slotIndex) {
    return m_PetDeckSlots[Checked(slotIndex)];
}

const PetDeckSlot& PetDeck::Slot(int slotIndex) const {
    return m_PetDeckSlots[Checked(slotIndex)];
}

// Even emptying a slot with kNoPet needs it unlocked.
void PetDeck::SetPetIDAtSlot(int petID, int slotIndex) {
    if (!SlotIsUnlocked(slotIndex))
        throw Base::InvalidOperationError("PetDeck slot index {} is locked.", slotIndex);
    Slot(slotIndex).SetPetID(petID);
}

// Asked for kNoPet, this finds the first empty slot, locked or not, so HasPetEquipped rules that
// ID out beforehand.
int PetDeck::GetSlotIndexOfPetID(int petID) const {
    for (int index = 0; index < kNbSlots; ++index) {
        if (GetPetIDAtSlot(index) == petID)
            return index;
    }
    return -1;
}

// Locked slots are passed over, so DeckIsFull holds once every unlocked slot has a pet.
int PetDeck::GetFirstEmptySlotIndex() const {
    for (int index = 0; index < kNbSlots; ++index) {
        if (PetSlotIsEmpty(index) && SlotIsUnlocked(index))
            return index;
    }
    return -1;
}

bool PetDeck::HasAnyPetEquipped() const {
    return !std::ranges::all_of(m_PetDeckSlots, &PetDeckSlot::IsEmpty);
}

// One entry for each slot, in order, with kNoPet for the empty ones.
std::vector<int> PetDeck::GetAllPetIDsFromDeck() const {
    std::vector<int> IDs(kNbSlots);
    std::ranges::transform(m_PetDeckSlots, IDs.begin(), &PetDeckSlot::GetPetID);
    return IDs;
}

std::vector<int> PetDeck::GetEquipedPetIDsFromDeck() const {
    std::vector<int> IDs = GetAllPetIDsFromDeck();
    std::erase(IDs, kNoPet);
    return IDs;
}

int PetDeck::GetNbSlotsUnlocked() const {
    return static_cast<int>(std::ranges::count_if(m_PetDeckSlots, &PetDeckSlot::IsUnlocked));
}

void PetDeck::Reset() {
    m_PetDeckSlots = {};
    UnlockSlot(0);
}

std::string PetDeck::Serialize() const {
    std::string text;
    for (const PetDeckSlot& slot : m_PetDeckSlots) {
        // Each slot writes at least its '#', so the text is empty only before the first one. A new
        // deck begins "-1#True,-1#False".
        if (!text.empty())
            text += kSlotSeparator;
        slot.SerializeInto(text);
    }
    return text;
}

void PetDeck::InitializeFromSerializedString(std::string_view serializedString) {
    Reset();
    if (serializedString.empty())
        return;
    const auto parts = Base::Split(serializedString, kSlotSeparator);
    // Surplus parts are ignored. The first part also overwrites the lock that Reset opened.
    for (size_t index = 0; index < std::min(parts.size(), m_PetDeckSlots.size()); ++index)
        m_PetDeckSlots[index].InitializeFromSerializedString(parts[index]);
}

void PetDeck::DropUnknownPets(int petCount) {
    for (int index = 0; index < kNbSlots; ++index) {
        const int ID = GetPetIDAtSlot(index);
        // With 10 pets, -1 and 9 stay, while -2 and 10 are dropped.
        if (ID >= kNoPet && ID < petCount)
            continue;
        Base::Log::Error("PetDeck slot {} held the unknown pet {}, and was emptied.", index, ID);
        // Writes through Slot because SetPetIDAtSlot would throw for a locked one.
        Slot(index).SetPetID(kNoPet);
    }
}

}  // namespace Game
