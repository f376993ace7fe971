/*
 * Defines the list of counters once, as a macro that takes two other macros and applies one of
 * them to each row. Whoever needs something for every counter passes in what a row should become,
 * and the compiler repeats it in list order; the enum below is built this way. A row's position is
 * also its numeric value, so inserting, removing or moving a row renumbers the ones after it. The
 * constants at the end follow from the list and need no edit when it grows.
 */
#pragma once

#include <cstddef>

// Every 32-bit counter of StatisticsData, in the order of the save. A row gives the counter its enumerator, its save
// key (the name with a small first letter: never rename one), and its operations in StatisticsData.
// An ANNOUNCED counter has a change event; a SILENT one has none.
#define ORBIX_STATISTICS(ANNOUNCED, SILENT)                                                                            \
    ANNOUNCED(DailyBlocksDestroyed)                                                                                    \
    ANNOUNCED(DailyBossesDefeated)                                                                                     \
    ANNOUNCED(DailyCriticalHits)                                                                                       \
    ANNOUNCED(DailyUpgradesPurchased)                                                                                  \
    ANNOUNCED(DailyBlocksDestroyedWithPet)                                                                             \
    ANNOUNCED(DailyEggsCollected)                                                                                      \
    ANNOUNCED(DailyAdsWatched)                                                                                         \
    ANNOUNCED(DailyGiftBoxesOpened)                                                                                    \
    ANNOUNCED(DailyUsedPowerUps)                                                                                       \
    ANNOUNCED(PurchaseOnceInTheShop)                                                                                   \
    SILENT(ShopPurchaseEggsOffer)                                                                                      \
    ANNOUNCED(BlocksHit)                                                                                               \
    ANNOUNCED(CriticalHits)                                                                                            \
    ANNOUNCED(BlocksDestroyed)                                                                                         \
    ANNOUNCED(GemstonesBlocksDestroyed)                                                                                \
    ANNOUNCED(PlanetsDestroyed)                                                                                        \
    ANNOUNCED(BossesDefeated)                                                                                          \
    ANNOUNCED(UpgradesPurchased)                                                                                       \
    SILENT(UpgradesPurchasedInCurrentRun)                                                                              \
    ANNOUNCED(EggsCollected)                                                                                           \
    SILENT(EggsCollectedInCurrentRun)                                                                                  \
    ANNOUNCED(HighestTierReached)                                                                                      \
    SILENT(TierSkippedInCurrentRun)                                                                                    \
    ANNOUNCED(TimeTravelsPerformed)                                                                                    \
    ANNOUNCED(TotalRuneLevels)                                                                                         \
    ANNOUNCED(TempBoostsActivated)                                                                                     \
    ANNOUNCED(GiftBoxesOpened)                                                                                         \
    SILENT(GiftBoxesOpenedInCurrentRun)                                                                                \
    ANNOUNCED(DailyMissionsCompleted)                                                                                  \
    ANNOUNCED(DailyRewardsCollected)                                                                                   \
    ANNOUNCED(AdsWatched)                                                                                              \
    SILENT(TotalPlayTime)                                                                                              \
    SILENT(SpecialBiomeEncounteredInCurrentRun)                                                                        \
    ANNOUNCED(PowerUpsUsed)                                                                                            \
    SILENT(PowerUpsUsedInCurrentRun)                                                                                   \
    ANNOUNCED(PowerUpsCooldownSkipped)                                                                                 \
    ANNOUNCED(PowerUpsBlocksDestroyed)

namespace Game {

// Turns a row into its name and a comma. The comma after the last row is what allows Count to
// follow the list. The macro is needed for the enum alone and is undefined right after it, so it
// does not leak into the files that include this header, whereas ORBIX_STATISTICS stays defined
// for them.
#define ORBIX_ENUMERATOR(Name) Name,
// The same macro is passed for both kinds of row, because a counter needs an enumerator whether or
// not it has a change event. The values start at 0 and have no gaps, so they can serve as array
// indexes: DailyBlocksDestroyed is 0, ShopPurchaseEggsOffer, a silent one, is 10, and BlocksHit is
// 11. Count must stay last, since its value is the number of rows; it is not a counter itself.
enum class Statistic { ORBIX_STATISTICS(ORBIX_ENUMERATOR, ORBIX_ENUMERATOR) Count };
#undef ORBIX_ENUMERATOR

// The number of counters, 37 with the present rows, as a size_t for array sizes and loop bounds.
// The cast is needed because a scoped enum does not convert to a number by itself.
inline constexpr auto kStatisticCount = static_cast<size_t>(Statistic::Count);
// The last real counter, for ranges that include their end: value 36, PowerUpsBlocksDestroyed,
// with the present rows. The list must keep at least one row, as 0 - 1 would wrap round to the
// largest size_t.
inline constexpr auto kLastStatistic = static_cast<Statistic>(kStatisticCount - 1);

}  // namespace Game
