/*
 * Chooses the biome for a new tier from three lists, finds biomes by ID or effect, and keeps the
 * unlock state and pet bonus of the special ones. Those two are held on the special biomes
 * themselves, and the special draw depends on them, so they have to be set before a tier is drawn.
 * Lookups return null when nothing matches.
 */
#include "Game/World/Biomes/BiomesList.h"

#include "Base/Errors.h"
#include "Base/Random.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Pets/Roster/PetsList.h"

namespace Game {

using Base::Ref;

REGISTER(NormalBiome)
REGISTER(BiomesList)

namespace {

// The first match in list order wins. The Ref is returned by value, so it stays valid when the
// list searched is a temporary, as in GetBiomeByID.
template <class Kind, class Test>
Ref<Kind> First(const std::vector<Ref<Kind>>& biomes, Test passes) {
    const auto found = std::ranges::find_if(biomes, [&](const Ref<Kind>& biome) { return passes(*biome); });
    return found == biomes.end() ? nullptr : *found;
}

}  // namespace

// The order sets the priority: a step biome due at this tier beats a lucky special one, which
// beats a normal biome whose minimum tier is exactly this one. Only the last draw looks at the
// previous biome, so the earlier steps can repeat it. The result is null if that draw has no
// candidates.
Ref<Biome> BiomesList::GetNewBiomeAtTier(int tierCount, Ref<Biome> previousBiome) const {
    if (const auto due = First(stepBiomes, [&](const StepBiome& biome) { return biome.AppearsAt(tierCount); }))
        return due;
    if (const auto lucky = DrawSpecialBiome())
        return lucky;
    if (const auto opening = First(normalBiomes, [&](const auto& biome) { return biome.minimumTier == tierCount; }))
        return opening;
    return DrawNormalBiome(tierCount, previousBiome);
}

Ref<Biome> BiomesList::GetNewBiomeAtCurrentTier(Ref<Biome> previousBiome) const {
    return GetNewBiomeAtTier(WorldData::Instance()->TierCount(), previousBiome);
}

Ref<Biome> BiomesList::DrawSpecialBiome() const {
    std::vector<Ref<SpecialBiome>> selection;
    for (const auto& biome : specialBiomes) {
        // Each unlocked biome rolls on its own, so several can pass; at 0 percent none does, as
        // the roll is never below 0.
        if (biome->Unlocked() && Base::Random::Range(0, 100) < biome->GetOverallProbability())
            selection.push_back(biome);
    }
    if (selection.empty())
        return nullptr;
    // Those that passed have equal chances here, since their probabilities have already counted.
    return selection[Base::Random::Range(0, static_cast<int>(selection.size()))];
}

Ref<Biome> BiomesList::DrawNormalBiome(int tierCount, Ref<Biome> previousBiome) const {
    std::vector<Ref<NormalBiome>> candidates;
    int totalWeight = 0;
    for (const auto& biome : normalBiomes) {
        // Leaving out the previous biome prevents a repeat, but also leaves no candidate if it is
        // the only one allowed.
        if (biome.Get() == previousBiome.Get() || !biome->IsAllowedAt(tierCount))
            continue;
        candidates.push_back(biome);
        totalWeight += biome->weight;
    }
    if (candidates.empty())
        return nullptr;
    // With weights 3, 5 and 2 the draw is from 0 to 9. A draw of 6 fails against 3, becomes 3, and
    // is below 5, so the second biome is taken.
    int draw = Base::Random::Range(0, totalWeight);
    for (const auto& biome : candidates) {
        if (draw < biome->weight)
            return biome;
        draw -= biome->weight;
    }
    return nullptr;
}

Ref<Biome> BiomesList::GetBiomeByID(int biomeID) const {
    return First(GetAllBiomes(), [&](const Biome& biome) { return biome.biomeID == biomeID; });
}

Ref<SpecialBiome> BiomesList::GetSpecialBiomeByID(int biomeID) const {
    return First(specialBiomes, [&](const Biome& biome) { return biome.biomeID == biomeID; });
}

Ref<Engine::Sprite> BiomesList::GetSpecialBiomeIcon(SpecialEffect effect) const {
    const auto found = First(specialBiomes, [&](const SpecialBiome& biome) { return biome.specialEffect == effect; });
    return found ? found->worldIcon : nullptr;
}

int BiomesList::GetBiomesCount() const {
    return static_cast<int>(normalBiomes.size() + stepBiomes.size() + specialBiomes.size());
}

std::vector<Ref<Biome>> BiomesList::GetAllBiomes() const {
    std::vector<Ref<Biome>> all(normalBiomes.begin(), normalBiomes.end());
    all.insert(all.end(), stepBiomes.begin(), stepBiomes.end());
    all.insert(all.end(), specialBiomes.begin(), specialBiomes.end());
    return all;
}

// Compares identity, not ID; a biome that is not special gives -1.
int BiomesList::SpecialBiomeIndex(Ref<Biome> biome) const {
    for (int index = 0; index < std::ssize(specialBiomes); ++index) {
        if (specialBiomes[index].Get() == biome.Get())
            return index;
    }
    return -1;
}

// Sets every special biome from the reward data, so earlier unlocks and locks are overwritten.
void BiomesList::InitSpecialBiomesUnlockedStatus() {
    const auto milestones = DesignData().GetMetagoalRewardDataContainer();
    for (const auto& biome : specialBiomes)
        biome->SetUnlocked(milestones->SpecialBiomeUnlocked(biome->biomeID));
}

void BiomesList::UnlockSpecialBiome(int biomeID) {
    // An ID that belongs to no special biome is ignored.
    if (const auto biome = GetSpecialBiomeByID(biomeID))
        biome->SetUnlocked(true);
}

void BiomesList::LockAllSpecialBiomes() {
    for (const auto& biome : specialBiomes)
        biome->SetUnlocked(false);
}

void BiomesList::RefreshSpecialBiomesPetExtraProbability() {
    for (const auto& biome : specialBiomes) {
        // The reset comes first, so repeated refreshes don't pile up the bonuses of the same pets.
        biome->ResetPetsExtraProbability();
        for (const int petID : PlayerData::Instance()->GetEquipedPetIDsFromDeck()) {
            // Equipped IDs without pet data add nothing.
            if (const auto pet = PetsList::Instance()->GetPetDataByID(petID))
                biome->IncreasePetsExtraProbability(*pet);
        }
    }
}

void BiomesList::Check() const {
    // IDs must run from 0 without gaps. As there are as many IDs to find as biomes, this also
    // rules out duplicates: three biomes with 0, 1 and 1 fail at 2.
    for (int biomeID = 0; biomeID < GetBiomesCount(); ++biomeID) {
        if (!GetBiomeByID(biomeID))
            throw Base::RangeError(fmt::format("No biome has the ID {}.", biomeID));
    }
}

}  // namespace Game
