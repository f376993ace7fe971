/*
 * Moves the profile between memory and its save dictionary, wipes it, and resets the run for a
 * time travel. Saving, loading, defaults and wiping all walk the table that SavedKeys gives, so a
 * key's functions there decide its part in each. Loading first fills the fields, then repairs the
 * deck and its loadout, and only then raises events and checks purchases and runes.
 */
#include "Game/Data/Player/PlayerData.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/SavedKey.h"
#include "Game/Data/Saving/BaseData.h"
#include "Game/Events/Quiz/QuizData.h"
#include "Game/Meta/Mail/MailRawStruct.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/World/Biomes/BiomesList.h"

namespace Game {
namespace {

// The deck's text for a save from when there were three slots, each with keys of its own.
std::string ThreeSlotDeck(const SaveDictionary& data) {
    // A null entry and one that is no integer both end up as kNoPet.
    const auto petAt = [&](std::string_view key) {
        return data.At(key).IsNull() ? kNoPet : BaseData::TryCastInt32(data.At(key), kNoPet);
    };
    const auto isOpen = [&](std::string_view key) { return BaseData::TryCastBool(data.At(key)); };
    // The first slot had no flag of its own, so it is written as open. Pets 4, 7 and 9 give
    // "4#True,7#", the second flag, ",9#" and the third flag.
    return Base::Format("{0}#True,{1}#{2},{3}#{4}", petAt("firstPetID"), petAt("secondPetID"),
                        isOpen("secondPetUnlocked"), petAt("thirdPetID"), isOpen("thirdPetUnlocked"));
}

}  // namespace

REGISTER(PlayerData)

PlayerData::PlayerData() : IBaseData("PlayerData") {}

// Defined here because the header only forward declares types that members refer to, such as
// PlayerStat.
PlayerData::~PlayerData() = default;

void PlayerData::SetUsername(Text name) {
    username = name;
    onUsernameChanged.Raise(username);
}

SaveDictionary PlayerData::GetDictionaryToSerialize() {
    SaveDictionary data;
    for (const SavedKey& key : SavedKeys()) {
        // A key without a write function is still read on loading, but drops out of the next save.
        if (key.write)
            data.Add(key.name, key.write(*this));
    }
    return data;
}

SaveDictionary PlayerData::DefaultDictionary() const {
    SaveDictionary defaults;
    for (const SavedKey& key : SavedKeys())
        defaults.Add(key.name, key.fallback);
    return defaults;
}

void PlayerData::Apply(const SaveDictionary& data) {
    // Comes before the keys, so that where both set something the saved value wins.
    ApplyGameParametersData(*DesignData().GetGameParametersData());
    for (const SavedKey& key : SavedKeys())
        key.read(*this, data.At(key.name));

    if (data.At("petDeck").ToString().empty())
        m_PetDeck.InitializeFromSerializedString(ThreeSlotDeck(data));
    m_PetDeck.DropUnknownPets(static_cast<int>(GetPetDatas().size()));
    // Must precede the copy below, which writes to the loadout at this index. With three loadouts,
    // -1 and 3 both become 0.
    if (currentCompanionLoadoutIndex < 0 || currentCompanionLoadoutIndex >= std::ssize(companionsLoadouts))
        currentCompanionLoadoutIndex = 0;
    // Saves from before loadouts, and those of builds that let a pet placed away from the pets page pass the loadout
    // by, hold a deck that its loadout does not know.
    CopyDeckIntoCurrentLoadout();
    hasSeenEggsOfferPromoPopup = false;

    AnnounceLoadedState();
    CheckOneTimePurchases();
    RunesList::Instance()->InitRuneData();
    RunesList::Instance()->CheckUnlockedMetagoalRunes();
}

// Only once every key is in, so that these listeners never see, or save, a mixture of two profiles.
void PlayerData::AnnounceLoadedState() {
    AnnounceLevels();
    onGoldChanged.Raise(gold);
    onDiamondsChanged.Raise(diamonds);
    onKeys01Changed.Raise(keys01);
    onKeys02Changed.Raise(keys02);
    onKeys03Changed.Raise(keys03);
    onTLECurrencyChanged.Raise(tleCurrency);
    onTimeJumpUnlockedSet.Raise(timeJumpUnlocked);
    AnnounceOwnedOffers();
}

void PlayerData::AnnounceLevels() {
    // Each stat gets the level it already has: the call matters, not the value.
    for (const Stat& stat : GetAllPlayerStats())
        stat->SetLevel(stat->Level());
}

void PlayerData::DeleteData(bool fireEvent) {
    DeleteSaveFile();
    for (const SavedKey& key : SavedKeys()) {
        // Without a reset function, the fallback goes through the same read as a loaded value. A
        // key that must outlast the wipe needs a reset of its own.
        if (key.reset)
            key.reset(*this);
        else
            key.read(*this, key.fallback);
    }
    hasSeenEggsOfferPromoPopup = false;
    PetsList::Instance()->GetInventoryDeckPets();
    BiomesList::Instance()->LockAllSpecialBiomes();
    RunesList::Instance()->ResetRuneData();
    DesignData().GetMetagoalRewardDataContainer()->RestoreReplacedRewards();

    AnnounceLevels();
    onTimeTravelOptionChanged.Raise();
    AnnounceOwnedOffers();
    onPiggyBankLevelChanged.Raise(piggyBankLevel);
    onPiggyBankEggsCollectedChanged.Raise(piggyBankEggsCollected);
    onPiggyBankCompleteSet.Raise(piggyBankComplete);
    // Raised last, so listeners find the new game complete. The flag silences this event alone;
    // those above are raised regardless.
    if (fireEvent)
        onPlayerDataDeleted.Raise(*this);
}

void PlayerData::TimeTravel() {
    const std::array resetOrder{petsDamagesMultiplier, petsCriticalChance, petsCriticalStrength, criticalChance,
                                criticalStrength,      swipePower,         powerUp1PowerValue,   powerUp2PowerValue,
                                powerUp3PowerValue,    powerUp4PowerValue, powerUp5PowerValue};
    for (const Stat& stat : resetOrder)
        stat->SetLevel(PlayerStat::kMinLevel);
    SetGold(0);
    // Added to the stock, unlike gold and shards, which are replaced: 5 held and 3 earned make 8.
    AddTesseracts(GameManager::Instance()->OverallTesseractsEarnings());
    SetShards(0);
    // Cleared after the setters above, so listeners they call still see IsTimeTravel() as true.
    timeTravel = false;
    SetTimeTravelOption(0);
}

}  // namespace Game
