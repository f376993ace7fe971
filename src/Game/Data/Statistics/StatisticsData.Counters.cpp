/*
 * Holds the writing side of the statistics: the int counters sit in one array indexed by
 * Statistic, and every change to them made here after construction ends in Set, which stores the
 * value and then raises the counter's change event, if it has one. Add builds on Set and passes
 * the amount on to the matching counter of the current run. The big totals and the biome counts
 * live in their own fields but follow the same order of store first, raise second. Time travel and
 * the daily reset also go through Set, so listeners hear of each zeroed counter.
 */
#include "Game/Data/Statistics/StatisticsData.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "Game/PowerUps/Runes/RunesList.h"

namespace Game {
namespace {

using enum Statistic;

constexpr int kBeyondEveryMission = 1'000'000;

// Each row of the list becomes a pointer to its event, or null for a silent counter. The table is
// indexed by the Statistic's number, so its rows must stand in the order of the enum.
#define ORBIX_EVENT(Name) &StatisticsData::on##Name##Changed,
#define ORBIX_NO_EVENT(Name) nullptr,
constexpr Base::Event<int>* kChangeEvents[] = {ORBIX_STATISTICS(ORBIX_EVENT, ORBIX_NO_EVENT)};

constexpr Statistic kDailyActions[] = {
    DailyBlocksDestroyed,        DailyBossesDefeated, DailyCriticalHits, DailyUpgradesPurchased,
    DailyBlocksDestroyedWithPet, DailyEggsCollected,  DailyAdsWatched,   DailyGiftBoxesOpened,
};

// A counter that starts afresh at each time travel, and the lifetime counter that feeds it.
struct RunCounter {
    Statistic statistic;
    // An empty optional equals no statistic, so such a row is never fed by Add and is only zeroed
    // at time travel.
    std::optional<Statistic> lifetime;
};

// No counter on the left also stands on the right, so the call that Add makes to itself goes one
// level deep and ends.
constexpr RunCounter kRunCounters[] = {
    {UpgradesPurchasedInCurrentRun, UpgradesPurchased},  {EggsCollectedInCurrentRun, EggsCollected},
    {GiftBoxesOpenedInCurrentRun, GiftBoxesOpened},      {PowerUpsUsedInCurrentRun, PowerUpsUsed},
    {SpecialBiomeEncounteredInCurrentRun, std::nullopt}, {TierSkippedInCurrentRun, std::nullopt},
};

}  // namespace

StatisticsData::StatisticsData() : IBaseData("StatisticsData") {
    // Must agree with DefaultOf in the saving code, which gives the same counter 1 on load and on
    // reset.
    counters[static_cast<size_t>(Statistic::HighestTierReached)] = 1;
}

Base::Event<int>& StatisticsData::ChangeEvent(Statistic statistic) {
    if (Base::Event<int>* event = kChangeEvents[static_cast<size_t>(statistic)])
        return *event;
    throw Base::ArgumentError("Statistic {} has no change event.", static_cast<int>(statistic));
}

void StatisticsData::Set(Statistic statistic, int value) {
    const auto index = static_cast<size_t>(statistic);
    // Stored before the event is raised, so a listener that calls Get sees the new value.
    counters[index] = value;
    if (kChangeEvents[index])
        kChangeEvents[index]->Raise(value);
}

// With 10 eggs held, adding 3 raises onEggsCollectedAdded(3) while Get still returns 10, sets the
// total to 13, then adds 3 to the run's counter.
void StatisticsData::Add(Statistic statistic, int amount) {
    if (statistic == Statistic::DailyBlocksDestroyed && amount < 0) {
        Base::Log::Error("Tried to add negative amount of blocks destroyed.");
        return;
    }
    if (statistic == Statistic::EggsCollected)
        onEggsCollectedAdded.Raise(amount);

    // A plain + on two ints would be undefined behaviour on overflow.
    Set(statistic, Base::WrappingAdd(Get(statistic), amount));
    for (const RunCounter& run : kRunCounters) {
        if (run.lifetime == statistic)
            Add(run.statistic, amount);
    }

    // Comes last, so listeners find both the lifetime and the run counter already raised.
    if (statistic == Statistic::GiftBoxesOpened)
        onGiftBoxesOpenedIncreased.Raise(amount);
}

void StatisticsData::IncreaseTierSkipped(int tierSkipped) {
    if (tierSkipped >= 1)
        AddTierSkippedInCurrentRun(tierSkipped);
    else
        Base::Log::Error("{} is an invalid number of tier skipped.", tierSkipped);
}

// Returns nothing in spite of its name: it overwrites the stored counter with a fresh sum.
void StatisticsData::GetTotalRuneLevels() {
    SetTotalRuneLevels(RunesList::Instance()->TotalRuneLevels());
}

void StatisticsData::SetTotalDamage(const Base::BigInteger& value) {
    totalDamage = value;
    onTotalDamageChanged.Raise(totalDamage);
}

void StatisticsData::SetOverallGoldEarned(const Base::BigInteger& value) {
    overallGoldEarned = value;
    onOverallGoldEarnedChanged.Raise(overallGoldEarned);
}

void StatisticsData::SetOverallTesseractsEarned(const Base::BigInteger& value) {
    overallTesseractsEarned = value;
    onOverallTesseractsEarnedChanged.Raise(overallTesseractsEarned);
}

void StatisticsData::AddOverallTesseractsEarned(const Base::BigInteger& amount) {
    SetOverallTesseractsEarned(overallTesseractsEarned + amount);
}

int& StatisticsData::TimesFound(int biomeID) {
    // The vector is sized here on first use; before that it is empty and every id would be out of
    // range.
    CacheDataOnce();
    if (biomeID < 0 || biomeID >= std::ssize(biomesFound))
        throw Base::RangeError("There is no biome {}.", biomeID);
    return biomesFound[biomeID];
}

void StatisticsData::SetBiomeFound(int biomeID, int value) {
    TimesFound(biomeID) = value;
    onBiomesFoundChanged.Raise(biomeID, value);
}

void StatisticsData::IncreaseBiomeFound(int biomeID) {
    SetBiomeFound(biomeID, Base::WrappingAdd(TimesFound(biomeID), 1));
}

void StatisticsData::TimeTravel() {
    // Counted before the zeroing, so a listener to this counter still sees the finished run's
    // numbers.
    IncreaseTimeTravelsPerformed();
    for (const RunCounter& run : kRunCounters)
        Set(run.statistic, 0);
}

void StatisticsData::ResetDailyCounters() {
    for (const Statistic statistic : kDailyActions)
        Set(statistic, 0);
    // Kept out of kDailyActions, which CompleteAllDailyMissions also walks, so the cheat leaves
    // this counter alone.
    SetPurchaseOnceInTheShop(0);
}

void StatisticsData::CompleteAllDailyMissions() {
    for (const Statistic statistic : kDailyActions)
        Set(statistic, kBeyondEveryMission);
}

}  // namespace Game
