/*
 * Works out what a family offer has to sell, sells it and words the answer for analytics.
 * LevelUpLines takes its target levels from ReferenceLevels and turns them into eggs, and
 * AvailablePromotion uses the result to tell whether anything is left to sell. Both purchase
 * functions deliver first, then charge, raise their event on TLEManager and notify the shop.
 * Nothing is cached here, so a list is only as fresh as the call that made it.
 */
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"

#include "Base/Log.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/TimeLimitedOffers.h"

#include <fmt/format.h>

namespace Game::PetFamilyOffer {

std::array<int, 4> ReferenceLevels(PetCategory family) {
    const PetsList& roster = *PetsList::Instance();
    std::vector<int> familyIds;
    for (const auto& pet : roster.GetPetsFromCategory(family))
        familyIds.push_back(pet->ID());
    std::array<int, 4> levels{};
    // The rarity's number is the index, so kPetRarities may hold only values from 0 to 3; a larger
    // one would write past the array.
    for (const PetRarity rarity : kPetRarities)
        levels[static_cast<int>(rarity)] = roster.GetAveragePetsBaseLevelFromRarity(rarity, familyIds);
    return levels;
}

// Locked pets get no line, as eggs are sold only for pets the player has. If the reference level
// is 5 and reaching it costs a pet 12 eggs, its line carries 5 and 12; if it costs 0, the pet is
// left out.
std::vector<LevelUpOfferPetData> LevelUpLines(PetCategory family) {
    const PetsList& roster = *PetsList::Instance();
    const std::array<int, 4> levels = ReferenceLevels(family);
    std::vector<LevelUpOfferPetData> lines;
    for (const auto& pet : roster.GetPetsFromCategory(family)) {
        if (!pet->IsUnlocked())
            continue;
        const PetRarity rarity = pet->GetRarity();
        // Any other value takes the common level.
        const int level = IsRarity(rarity) ? levels[static_cast<int>(rarity)] : levels[0];
        const int eggs = roster.GetPriceToReachBaseLevel(*pet, level);
        if (eggs > 0)
            lines.push_back({pet, pet->GetPetGameData(), level, eggs});
    }
    return lines;
}

PetDatas PetsOf(const std::vector<LevelUpOfferPetData>& lines) {
    PetDatas pets;
    for (const LevelUpOfferPetData& line : lines)
        pets.push_back(line.PetData);
    return pets;
}

std::shared_ptr<const FamilyPromotion> AvailablePromotion() {
    auto promotion = Shop::Instance()->GetFirstActiveFamilyPromotion();
    if (!promotion)
        return nullptr;
    const PetCategory family = promotion->PetFamily();
    // The locked pets are asked first, so the levels are worked out only for a family that is
    // fully unlocked.
    if (!PetsList::Instance()->GetLockedPetsFromCategory(family).empty() || !LevelUpLines(family).empty())
        return promotion;
    return nullptr;
}

bool IsAvailable() {
    return AvailablePromotion() != nullptr;
}

// The pets change first and the diamonds go afterwards: the button checked them before it asked.
bool PurchaseUnlockAll(const PetDatas& pets, int price) {
    // Counts real unlocks, since null entries and pets unlocked after the list was made are passed
    // over. The price is the caller's and is charged whole, whatever the count.
    int unlocked = 0;
    for (const auto& pet : pets) {
        if (pet && !pet->IsUnlocked()) {
            pet->Unlock();
            ++unlocked;
        }
    }
    if (unlocked == 0) {
        Base::Log::Error("Purchased PFO_UnlockAll but no Pet was unlocked!");
        return false;
    }
    PlayerData::Instance()->SpendDiamonds(price, "pfo_dynamic_unlock_all");
    TLEManager::onUnlockAllOfferBought.Raise();
    Shop::NotifyPurchase();
    return true;
}

bool PurchaseLevelUpAll(const std::vector<LevelUpOfferPetData>& lines, int price) {
    // The two lists grow together: entry i of both belongs to the same pet, and a skipped line
    // adds to neither.
    TLEManager::EggRewards rewards;
    TLEManager::Snapshots snapshots;
    for (const LevelUpOfferPetData& line : lines) {
        if (line.eggsNeeded <= 0 || !line.PetData)
            continue;
        rewards.emplace_back(line.PetData, line.eggsNeeded);
        // Taken before the eggs, so that the reveal fills the gauges from where they were.
        snapshots.push_back(line.PetData->GetSnapshot());
        line.PetData->AddEggs(line.eggsNeeded, "pet_family_offer_levelup");
    }
    // Returning before the charge keeps an empty delivery free, and no event is raised for it.
    if (rewards.empty()) {
        Base::Log::Error("No EggRewards given when buying LevelUpAllOffer.");
        return false;
    }
    PlayerData::Instance()->SpendDiamonds(price, "pfo_dynamic_levelup_all");
    TLEManager::onLevelUpAllOfferBought.Raise(std::move(rewards), std::move(snapshots));
    Shop::NotifyPurchase();
    return true;
}

// Affordability counts only after a yes: a refusal is "refused" even when the player had the
// diamonds.
std::string AnswerText(bool response, bool couldAfford) {
    if (!response)
        return "refused";
    return couldAfford ? "bought" : "cannot_affort";
}

int AnswerCode(bool response, bool couldAfford) {
    if (!response)
        return 0;
    return couldAfford ? 2 : 1;
}

// The doubled braces are fmt's escape for a literal one. The comma goes only between entries, so
// an empty list gives "[]".
std::string UnlockPetsText(const PetDatas& pets) {
    std::string text = "[";
    for (size_t i = 0; i < pets.size(); ++i) {
        text += fmt::format("{{\"Name\" : {}}}", pets[i]->AssetName());
        if (i + 1 < pets.size())
            text += ",";
    }
    return text + "]";
}

std::string LevelUpPetsText(const std::vector<LevelUpOfferPetData>& lines) {
    std::string text = "[";
    for (size_t i = 0; i < lines.size(); ++i) {
        const LevelUpOfferPetData& line = lines[i];
        text += fmt::format("{{\"Name\" : {}\"levelToReach\" : {},\"eggsNeeded\" : {},}}", line.PetData->AssetName(),
                            line.levelToReach, line.eggsNeeded);
        if (i + 1 < lines.size())
            text += ",";
    }
    return text + "]";
}

}  // namespace Game::PetFamilyOffer
