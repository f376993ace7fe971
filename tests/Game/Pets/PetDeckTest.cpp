/*
 * Reads saved deck strings into a PetDeck and checks what it writes back, then how it fills slots
 * and drops unknown pets. A deck is written as comma-separated pairs of a pet ID and an unlocked
 * flag, with -1 for an empty slot.
 */
#include "Game/Pets/PetDeck.h"

#include "Base/Errors.h"
#include "Support/Base/ExpectedLog.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

PetDeck Parsed(std::string_view text) {
    PetDeck deck;
    // An unlock from before the parse, which the text must override: unless a case unlocks slot 7
    // itself, it is expected back as False.
    deck.UnlockSlot(7);
    deck.InitializeFromSerializedString(text);
    return deck;
}

// With the slots after the given ones empty and locked.
std::string Padded(std::string slots) {
    while (std::ranges::count(slots, '#') < PetDeck::kNbSlots)
        slots += ",-1#False";
    return slots;
}

TEST(PetDeckTest, ReadsWhatItCanOfEachSlot) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "-1#True"},
        {",", "-1#False"},
        {"3#True,7#True", "3#True,7#True"},
        {"5#True,9", "5#True"},
        {"x#True", "-1#True"},
        {"5#maybe", "5#False"},
        {"5 # TRUE", "5#True"},
        {"5#True#True", "-1#False"},
        {",,,,,,,7#True,8#True", "-1#False,-1#False,-1#False,-1#False,-1#False,-1#False,-1#False,7#True"},
    };
    for (const auto& [saved, expected] : cases)
        EXPECT_EQ(Parsed(saved).Serialize(), Padded(expected)) << saved;
}

TEST(PetDeckTest, LockedSlotsKeepTheirPetAndTakeNoOther) {
    PetDeck deck = Parsed("4#False,-1#False,-1#True");
    EXPECT_TRUE(deck.HasAnyPetEquipped());
    EXPECT_FALSE(deck.HasPetEquipped(kNoPet));
    // Slot 1 is empty too, but locked, so it is passed over here and doesn't keep DeckIsFull from
    // being true below.
    EXPECT_EQ(deck.GetFirstEmptySlotIndex(), 2);
    EXPECT_THROW(deck.SetPetIDAtSlot(9, 1), Base::InvalidOperationError);
    EXPECT_THROW(deck.SetPetIDAtSlot(9, 8), Base::RangeError);

    deck.SetPetIDAtSlot(4, 2);
    EXPECT_TRUE(deck.DeckIsFull());
    EXPECT_THAT(deck.GetEquipedPetIDsFromDeck(), testing::ElementsAre(4, 4));
}

TEST(PetDeckTest, UnknownPetsLeaveTheirSlotsAsLockedAsTheyWere) {
    PetDeck deck = Parsed("45#True,44#True,99#False,-7#True");
    Testing::ExpectError("unknown pet");
    // The argument is the first unknown ID: 44 stays, while 45, 99 and -7 go.
    deck.DropUnknownPets(45);
    EXPECT_EQ(deck.Serialize(), Padded("-1#True,44#True,-1#False,-1#True"));
}

}  // namespace
}  // namespace Game
