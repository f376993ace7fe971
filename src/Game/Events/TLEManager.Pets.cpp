// What the event's pets are, what the level-up-all offer gives them, and the boost of the boosted pets in the loot.
#include "Game/Events/TLEManager.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Roster/PetsList.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

// The pets of `ids`, in order; an id outside the roster is logged with `message` and skipped.
template <typename Ids, typename IdOf>
PetDatas PetsOf(const Ids& ids, IdOf idOf, std::string_view message) {
    PetDatas pets;
    const PetsList& roster = *PetsList::Instance();
    // The result keeps the list's order and its duplicates: an id listed twice gives the pet
    // twice, so a caller that adds something up per pet, such as GetTLEUnlockAllOfferPrice, counts
    // it twice.
    for (const auto& entry : ids) {
        const int id = idOf(entry);
        if (auto pet = roster.FindPetData(id))
            pets.push_back(std::move(pet));
        else
            Base::Log::Error(fmt::runtime(message), id);
    }
    return pets;
}

std::vector<int> IdsOf(const PetDatas& pets) {
    std::vector<int> ids;
    ids.reserve(pets.size());
    for (const auto& pet : pets)
        ids.push_back(pet->ID());
    return ids;
}

// Each rarity's average base level over the player's pets other than `excluded`.
std::array<int, kPetRarities.size()> AverageLevels(const std::vector<int>& excluded) {
    // Slots are indexed by the rarity's own integer value, so every value in kPetRarities must be
    // smaller than the number of rarities.
    std::array<int, kPetRarities.size()> levels{};
    for (const PetRarity rarity : kPetRarities)
        levels[static_cast<size_t>(rarity)] = PetsList::Instance()->GetAveragePetsBaseLevelFromRarity(rarity, excluded);
    return levels;
}

// The slots are handed over as common, rare, epic and legendary, so PetRarity has to number them 0
// to 3 in that order. A new or reordered rarity needs a change here and in
// GetRelevantLevelForRarity.
int LevelFor(const std::array<int, kPetRarities.size()>& levels, PetRarity rarity) {
    return TLEManager::GetRelevantLevelForRarity(levels[0], levels[1], levels[2], levels[3], rarity);
}

}  // namespace

PetDatas TLEManager::GetEntireUnlockablePetsList() const {
    return PetsOf(
        GetTLEParametersData().orderedUnlockablePetOffers, [](const PetOffer& offer) { return offer.petId; },
        "Invalid PetData (ID: {}) in OrderedUnlockablePetOffers.");
}

// Filters the full offer list by the pets' present state, so the result is only valid until the
// next unlock; it is empty once all are unlocked.
PetDatas TLEManager::GetRemainingPetsToUnlock() const {
    PetDatas pets = GetEntireUnlockablePetsList();
    std::erase_if(pets, [](const Base::Ref<PetData>& pet) { return pet->IsUnlocked(); });
    return pets;
}

PetDatas TLEManager::GetAllTLEPetData() const {
    return PetsOf(
        GetTLEParametersData().allTLEPetIds, [](int id) { return id; }, "Invalid Pet (ID: {}) in AllTLEPetIds.");
}

PetDatas TLEManager::GetBoostedPetsList() const {
    return PetsOf(
        GetTLEParametersData().boostedPetsIds, [](int id) { return id; },
        "Invalid PetData (ID: {}) in BoostedPetsList.");
}

// Gives the raw offers by reference, including ids that GetEntireUnlockablePetsList would log and
// skip because the roster does not know them.
const std::vector<PetOffer>& TLEManager::GetOrderedUnlockablePetOffers() const {
    return GetTLEParametersData().orderedUnlockablePetOffers;
}

// Looks only at the offer list, by id. Neither the event's phase nor whether the pet is already
// unlocked plays a part.
bool TLEManager::PetIsUnlockableDuringTLE(const PetData& pet) const {
    return std::ranges::any_of(GetOrderedUnlockablePetOffers(),
                               [&](const PetOffer& offer) { return offer.petId == pet.ID(); });
}

// A null pet is accepted and counts as no event pet.
bool TLEManager::IsTLEPet(const PetData* pet) const {
    const auto& ids = GetTLEParametersData().allTLEPetIds;
    return pet && std::ranges::find(ids, pet->ID()) != ids.end();
}

int TLEManager::GetRelevantLevelForRarity(int common, int rare, int epic, int legendary, PetRarity rarity) {
    switch (rarity) {
    case PetRarity::Rare: return rare;
    case PetRarity::Epic: return epic;
    case PetRarity::Legendary: return legendary;
    // A value outside the four rarities is treated as common here, whereas
    // GetTLEUnlockAllOfferPrice throws for it.
    default: return common;
    }
}

int TLEManager::GetEggsNeededToReachLevel(const PetData& pet, int level) {
    return PetsList::Instance()->GetPriceToReachBaseLevel(pet, level);
}

// Each offered pet is raised to the average level of its rarity among the player's other pets. The
// offered pets are left out of that average, so their own low levels do not pull the target down.
std::vector<LevelUpOfferPetData> TLEManager::GetTLELevelUpOfferPetData() const {
    const PetDatas pets = GetEntireUnlockablePetsList();
    auto levels = AverageLevels(IdsOf(pets));
    const TLEParametersData& parameters = GetTLEParametersData();
    // Must stand in the same order as the rarity slots, since the loop below pairs the two arrays
    // by index. With an average of 7 and a minimum of 10 the target is 10; with an average of 12
    // it stays 12.
    const std::array minimums{parameters.levelUpAllMinLevelCommon, parameters.levelUpAllMinLevelRare,
                              parameters.levelUpAllMinLevelEpic, parameters.levelUpAllMinLevelLegendary};
    for (size_t rarity = 0; rarity < levels.size(); ++rarity)
        levels[rarity] = std::max(levels[rarity], minimums[rarity]);

    std::vector<LevelUpOfferPetData> lines;
    for (const auto& pet : pets) {
        const PetGameData& design = pet->GetPetGameData();
        const int level = LevelFor(levels, design.rarity);
        const int eggs = GetEggsNeededToReachLevel(*pet, level);
        // Pets that need no eggs for the target get no line, so the result may be shorter than the
        // offer list, or empty.
        if (eggs >= 1)
            lines.push_back({pet, design, level, eggs});
    }
    return lines;
}

// Unlike GetTLELevelUpOfferPetData, this applies no minimum levels and drops nothing: there is one
// line per given pet, in the given order, even where no eggs are needed.
std::vector<LevelUpOfferPetData> TLEManager::GetLevelUpOfferValues(const PetDatas& pets) const {
    const auto levels = AverageLevels(IdsOf(pets));
    std::vector<LevelUpOfferPetData> lines;
    for (const auto& pet : pets) {
        const PetGameData& design = pet->GetPetGameData();
        const int level = LevelFor(levels, design.rarity);
        lines.push_back({pet, design, level, GetEggsNeededToReachLevel(*pet, level)});
    }
    return lines;
}

bool TLEManager::PetToLevelUpAvailable(const PetDatas& pets) const {
    // An empty list would give false below as well; leaving early spares the averages over the
    // roster.
    if (pets.empty())
        return false;
    // These are the plain averages, as in GetLevelUpOfferValues, without the minimum levels of the
    // level-up-all offer.
    const auto levels = AverageLevels(IdsOf(pets));
    return std::ranges::any_of(pets, [&](const Base::Ref<PetData>& pet) {
        return GetEggsNeededToReachLevel(*pet, LevelFor(levels, pet->GetRarity())) >= 1;
    });
}

int TLEManager::GetTLELevelUpOfferPrice() const {
    return GetTLEParametersData().levelUpAllOfferPrice;
}

int TLEManager::GetTLEUnlockAllOfferPrice() const {
    const TLEParametersData& parameters = GetTLEParametersData();
    int price = 0;
    // Sums over the entire list, not the remaining pets, so the price does not fall as pets are
    // unlocked. Two commons at 100 and one epic at 400 make 600.
    for (const auto& pet : GetEntireUnlockablePetsList()) {
        switch (pet->GetRarity()) {
        case PetRarity::Common: price += parameters.commonDiamondUnlockPrice; break;
        case PetRarity::Rare: price += parameters.rareDiamondUnlockPrice; break;
        case PetRarity::Epic: price += parameters.epicDiamondUnlockPrice; break;
        case PetRarity::Legendary: price += parameters.legendaryDiamondUnlockPrice; break;
        default: throw Base::RangeError("Pet {} has no rarity: {}.", pet->ID(), static_cast<int>(pet->GetRarity()));
        }
    }
    return price;
}

// Both thresholds are inclusive and both must be met: enough time travels performed and a high
// enough tier count.
bool TLEManager::CanShowPopup() {
    const GameParametersData& parameters = *DesignData().GetGameParametersData();
    return StatisticsData::Instance()->TimeTravelsPerformed() >= parameters.pfoPackPrestigeRequired &&
           WorldData::Instance()->TierCount() >= parameters.pfoPackTierRequired;
}

// ---- Level boosts ---------------------------------------------------------------------------------------------------

void TLEManager::EnableLevelBoosts() {
    // The best level of each rarity is read before the first boost is set, so boosts given in this
    // pass cannot alter the levels used for the pets after them.
    std::array<int, kPetRarities.size()> best{};
    for (const PetRarity rarity : kPetRarities)
        best[static_cast<size_t>(rarity)] = PetsList::Instance()->GetMaxPetsBaseLevelFromRarity(rarity);
    for (const auto& pet : GetBoostedPetsList()) {
        // A pet still locked is passed over; it gets its boost when this runs again after it is
        // unlocked.
        if (pet->IsUnlocked())
            pet->EnableLevelBoost(LevelFor(best, pet->GetRarity()));
    }
}

void TLEManager::DisableLevelBoosts() {
    // No check for unlocked pets here: every boosted pet is reset, whatever its state.
    for (const auto& pet : GetBoostedPetsList())
        pet->DisableLevelBoost();
}

// The changed pet itself does not matter: a new level on any pet can move the best or average
// level of its rarity, so boosts and offers are worked out afresh for all.
void TLEManager::OnPetBaseLevelChanged(PetData&) {
    if (!init)
        return;
    if (TLEisLootActive())
        EnableLevelBoosts();
    if (Phase() == TLEPhase::SHOP_ONLY)
        RefreshDynamicOffers(false, true);
}

}  // namespace Game
