#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

inline constexpr int kNoPet = -1;

// One companion slot. Locking it leaves its pet in it.
class PetDeckSlot {
public:
    bool IsEmpty() const { return m_PetID == kNoPet; }
    int GetPetID() const { return m_PetID; }
    void SetPetID(int petID) { m_PetID = petID; }
    bool IsUnlocked() const { return m_Unlocked; }
    void Unlock() { m_Unlocked = true; }
    void Lock() { m_Unlocked = false; }
    void Reset() { *this = {}; }

    // "3#True"
    void SerializeInto(std::string& text) const;
    // A piece that cannot be read leaves the slot empty, or locked.
    void InitializeFromSerializedString(std::string_view text);

private:
    int m_PetID = kNoPet;
    bool m_Unlocked = false;
};

// The row of companion slots that the profile keeps. It holds IDs, and knows nothing of the pets. A slot index outside
// the row throws RangeError.
class PetDeck {
public:
    static constexpr int kNbSlots = 8;

    PetDeck() { Reset(); }

    int GetNbSlots() const { return kNbSlots; }
    bool PetSlotIsEmpty(int slotIndex) const { return Slot(slotIndex).IsEmpty(); }
    int GetPetIDAtSlot(int slotIndex) const { return Slot(slotIndex).GetPetID(); }
    // Throws for a locked slot.
    void SetPetIDAtSlot(int petID, int slotIndex);

    // These give -1 when there is none.
    int GetSlotIndexOfPetID(int petID) const;
    int GetFirstEmptySlotIndex() const;

    bool DeckIsFull() const { return GetFirstEmptySlotIndex() == -1; }
    bool HasAnyPetEquipped() const;
    bool HasPetEquipped(int petID) const { return petID != kNoPet && GetSlotIndexOfPetID(petID) != -1; }
    std::vector<int> GetAllPetIDsFromDeck() const;
    std::vector<int> GetEquipedPetIDsFromDeck() const;

    bool SlotIsUnlocked(int slotIndex) const { return Slot(slotIndex).IsUnlocked(); }
    void UnlockSlot(int slotIndex) { Slot(slotIndex).Unlock(); }
    void LockSlot(int slotIndex) { Slot(slotIndex).Lock(); }
    void ResetSlot(int slotIndex) { Slot(slotIndex).Reset(); }
    int GetNbSlotsUnlocked() const;
    // All empty, and only the first unlocked.
    void Reset();

    std::string Serialize() const;
    // Never fails, and takes IDs as they come: follow it with DropUnknownPets.
    void InitializeFromSerializedString(std::string_view serializedString);
    // Logs and empties the slots whose ID is not in a roster of `petCount` pets. They keep their locks.
    void DropUnknownPets(int petCount);

private:
    PetDeckSlot& Slot(int slotIndex);
    const PetDeckSlot& Slot(int slotIndex) const;

    std::array<PetDeckSlot, kNbSlots> m_PetDeckSlots;
};

}  // namespace Game
