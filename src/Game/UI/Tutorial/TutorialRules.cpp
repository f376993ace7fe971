/*
 * Decides which step a player belongs to, when the game has to wait for it, and which features
 * open on the way. The functions keep no state of their own; the caller passes in steps, tiers and
 * places. They compare steps by value, so the order of FTUEState is part of the rules.
 */
#include "Game/UI/Tutorial/TutorialRules.h"

#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/Tutorial/FTUE.h"

namespace Game::TutorialRules {

using enum FTUEState;

namespace {

constexpr int kDailyDealTier = 5;

struct Unlock {
    FTUEState step;
    const Base::Event<>* event;
};

constexpr Unlock kUnlocks[] = {
    {PurchaseUpgrade, &FTUE::onUpgradesMenuUnlock},
    {UpgradeCompanion, &FTUE::onPetsUpgradesUnlock},
    {DailyDeal, &FTUE::onShopUnlock},
    {ActivateTempBoost, &FTUE::onTempBoostUnlock},
    {ClaimAchievement, &FTUE::onAchievementsUnlock},
    {PerformTimeTravel, &FTUE::onTimeTravelMenuUnlock},
    {Complete, &FTUE::onFTUEComplete},
};

void AnnounceUnlocks(FTUEState from, FTUEState to) {
    for (const Unlock& unlock : kUnlocks) {
        // The range leaves out `from` and takes in `to`, so a step that was already reached is not
        // announced again, and a move backwards announces nothing.
        if (from < unlock.step && unlock.step <= to)
            unlock.event->Raise();
    }
}

void GiveFirstPet(bool equipped) {
    PetData& pet = *PetsList::Instance()->GetAllPetDatas().front();
    if (!pet.IsUnlocked())
        pet.Unlock();
    pet.SetCheck(true);
    if (equipped && !pet.IsInDeck())
        pet.AddToDeck();
}

}  // namespace

std::optional<int> Goal(FTUEState step, int timeTravelTier) {
    switch (step) {
    case DestroyBlocks: return kBlocksToDestroy;
    case ReachTier3: return 3;
    case ReachTier4: return 4;
    case ReachTier6: return 6;
    case ReachTier8: return 8;
    case ReachTimeTravelTier: return timeTravelTier;
    default: return std::nullopt;
    }
}

FTUEState StepAtTier(FTUEState step, int tier, int timeTravelTier) {
    // The first match wins, so the tiers must run from high to low. Tier 5 falls through to the
    // entry for 4 and gives CollectGiftBox, unless `step` is already later.
    const std::pair<int, FTUEState> milestones[] = {
        {timeTravelTier, PerformTimeTravel},
        {8, ClaimAchievement},
        {6, ActivateTempBoost},
        {4, CollectGiftBox},
        {3, UpgradeCompanion},
        {2, FindEgg},
    };
    for (const auto& [firstTier, firstStep] : milestones) {
        if (tier >= firstTier)
            return std::max(step, firstStep);
    }
    return step;
}

bool IsForced(FTUEState step, Place place) {
    switch (step) {
    case PurchaseUpgrade:
    case AssignCompanion:
    case UpgradeCompanion: return place.isBoss;
    case DailyDeal: return place.tier == kDailyDealTier && place.world == 1;
    case LevelUpPet: return place.tier == kDailyDealTier && place.isBoss;
    default: return HasStandIn(step) && place.isBoss;
    }
}

bool HasStandIn(FTUEState step) {
    return step == CollectGiftBox || step == ActivateTempBoost || step == ClaimAchievement;
}

void UnlockBetween(FTUEState from, FTUEState to) {
    // Unlocks up to FindEgg come first, then the pet, then the later unlocks, so listeners of the
    // later events find the pet already there. If the whole move lies on one side of FindEgg, the
    // other call gets an empty or reversed range and raises nothing.
    AnnounceUnlocks(from, std::min(to, FindEgg));
    // Whoever was asked to find the egg gets the pet from it.
    if (from < FindEgg && to >= AssignCompanion)
        GiveFirstPet(to > AssignCompanion);
    AnnounceUnlocks(std::max(from, FindEgg), to);
}

void AnnounceEveryUnlock() {
    AnnounceUnlocks(Welcome, Complete);
}

}  // namespace Game::TutorialRules
