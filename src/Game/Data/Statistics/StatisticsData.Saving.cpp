/*
 * Turns the statistics into a save dictionary and back through one table, where each entry holds a
 * key, a default and a pair of functions to write and read the value. Saving, listing the defaults
 * and loading all walk that same table, so they cannot disagree on the keys. Counters and big
 * totals are loaded through their setters, which raises the change events as in play. The mission
 * slots and biome counts must be sized before anything is loaded, so the entry points call
 * CacheDataOnce first. A reset goes through the setters too, without using the table.
 */
#include "Game/Data/Statistics/StatisticsData.h"

#include "Game/Data/Saving/BaseData.h"
#include "Game/Meta/Achievements/Achievement.h"
#include "Game/World/Biomes/BiomesList.h"

namespace Game {
namespace {

using Base::BigInteger;
using Base::Variant;

#define ORBIX_NAME(Name) #Name,
// Indexed by the Statistic's number, like the event table, so the order must be that of the enum.
constexpr std::string_view kCounterNames[] = {ORBIX_STATISTICS(ORBIX_NAME, ORBIX_NAME)};

// Serves as the default in the save, as the stand-by for a saved value that cannot be cast, and as
// the value after a reset.
int DefaultOf(Statistic statistic) {
    return statistic == Statistic::HighestTierReached ? 1 : 0;
}

// BlocksHit is saved as blocksHit. The key comes from the row's name, so renaming a row also
// changes where its value is looked for in existing saves.
std::string KeyOf(Statistic statistic) {
    const std::string_view name = kCounterNames[static_cast<size_t>(statistic)];
    return Base::ToLowerAscii(name.substr(0, 1)).append(name.substr(1));
}

// Both ends included.
std::vector<Statistic> Between(Statistic first, Statistic last) {
    std::vector<Statistic> statistics;
    // Relies on the enum's numbers being consecutive. If first lies after last, the list is empty.
    for (int index = static_cast<int>(first); index <= static_cast<int>(last); ++index)
        statistics.push_back(static_cast<Statistic>(index));
    return statistics;
}

std::vector<int> ByBiome(const Variant& saved) {
    return BaseData::TryParseIntArray(saved.ToString(), BiomesList::Instance()->GetBiomesCount());
}

}  // namespace

REGISTER(StatisticsData)

// One key of the save: its default, and the way there and back.
struct StatisticsData::SavedValue {
    using Self = StatisticsData;
    using List = std::vector<SavedValue>;

    std::string key;
    // Used for DefaultDictionary only; it has to be something that read accepts.
    Variant fallback;
    std::function<Variant(const Self&)> write;
    std::function<void(Self&, const Variant&)> read;

    static SavedValue Counter(Statistic statistic) {
        // The lambdas capture by value because they live on in the static layout long after this
        // call has returned.
        return {KeyOf(statistic), DefaultOf(statistic), [=](const Self& self) { return self.Get(statistic); },
                [=](Self& self, const Variant& saved) {
                    // Set and not Add: loading 50 collected eggs with Add would also put 50 on the
                    // current run's counter.
                    self.Set(statistic, BaseData::TryCastInt32(saved, DefaultOf(statistic)));
                }};
    }

    // Saved as text, since the number may exceed any built-in integer. Reading goes through the
    // setter so that the total's own event is raised.
    static SavedValue Total(std::string key, BigInteger Self::* field, void (Self::*set)(const BigInteger&)) {
        return {std::move(key), "", [=](const Self& self) { return (self.*field).ToString(); },
                [=](Self& self, const Variant& saved) { (self.*set)(BaseData::TryParseBigInt(saved.ToString())); }};
    }

    static SavedValue Level(const CounterAchievement& row) {
        // The row is copied into the lambda, but the achievement is looked up at each save or
        // load, so the field must be assigned by then.
        return {std::string(row.levelKey), 0, [=](const Self& self) { return (self.*row.field)->Level(); },
                [=](Self& self, const Variant& saved) { (self.*row.field)->SetLevel(BaseData::TryCastInt32(saved)); }};
    }

    static SavedValue Missions() {
        // Only the records are saved; RestoreDailyMissions finds the mission objects again by ID.
        return {"dailyMissionDatas", "",
                [](const Self& self) { return BaseData::GetSerializedArray(self.dailyMissionDatas); },
                [](Self& self, const Variant& saved) { self.RestoreDailyMissions(saved.ToString()); }};
    }

    static SavedValue GlobalReward() {
        return {"dailyMissionsGlobalRewardCollected", false,
                [](const Self& self) { return self.dailyMissionsGlobalRewardCollected; },
                [](Self& self, const Variant& saved) {
                    self.dailyMissionsGlobalRewardCollected = BaseData::TryCastBool(saved);
                }};
    }

    static SavedValue BiomeCounts() {
        // A save without counts has found no biome: only a reset counts the first one.
        return {"biomesFound", "", [](const Self& self) { return BaseData::GetSerializedArray(self.biomesFound); },
                [](Self& self, const Variant& saved) {
                    // The whole vector is replaced before the first event, so a listener to biome
                    // 0 already sees the loaded counts of the others. The loop then stores the
                    // same numbers again just to raise the events.
                    self.biomesFound = ByBiome(saved);
                    for (int biome = 0; biome < std::ssize(self.biomesFound); ++biome)
                        self.SetBiomeFound(biome, self.biomesFound[biome]);
                }};
    }

    static SavedValue BiomeLevels() {
        return {"biomesFoundLevels", "",
                [](const Self& self) { return BaseData::GetSerializedArray(self.BiomesFoundLevels()); },
                [](Self& self, const Variant& saved) { self.SetBiomesFoundLevels(ByBiome(saved)); }};
    }

    // In the order of the file.
    static List All() {
        List list;
        // A counter added to the enum between two ends is saved without a change here, while one
        // outside all the ranges is not. The ranges must not overlap, or a key would be added
        // twice.
        const auto addCounters = [&](Statistic first, Statistic last) {
            std::ranges::transform(Between(first, last), std::back_inserter(list), Counter);
        };
        list.push_back(Missions());
        addCounters(Statistic::DailyBlocksDestroyed, Statistic::ShopPurchaseEggsOffer);
        list.push_back(GlobalReward());
        addCounters(Statistic::BlocksHit, Statistic::CriticalHits);
        list.push_back(Total("totalDamage", &Self::totalDamage, &Self::SetTotalDamage));
        addCounters(Statistic::BlocksDestroyed, Statistic::BossesDefeated);
        list.push_back(Total("overallGoldEarned", &Self::overallGoldEarned, &Self::SetOverallGoldEarned));
        addCounters(Statistic::UpgradesPurchased, Statistic::TimeTravelsPerformed);
        list.push_back(
            Total("overallTesseractsEarned", &Self::overallTesseractsEarned, &Self::SetOverallTesseractsEarned));
        addCounters(Statistic::TotalRuneLevels, Statistic::TotalPlayTime);
        list.push_back(BiomeCounts());
        addCounters(Statistic::SpecialBiomeEncounteredInCurrentRun, kLastStatistic);
        // Apply follows the same order, so the counters are set before the achievement levels are.
        std::ranges::transform(CounterAchievements(), std::back_inserter(list), Level);
        list.push_back(BiomeLevels());
        return list;
    }
};

const std::vector<StatisticsData::SavedValue>& StatisticsData::SaveLayout() {
    // Built once, at the first call, and usable for any instance because each function is handed
    // the object it works on.
    static const SavedValue::List layout = SavedValue::All();
    return layout;
}

SaveDictionary StatisticsData::GetDictionaryToSerialize() {
    CacheDataOnce();
    SaveDictionary data;
    for (const SavedValue& value : SaveLayout())
        data.Add(value.key, value.write(*this));
    return data;
}

SaveDictionary StatisticsData::DefaultDictionary() const {
    SaveDictionary data;
    for (const SavedValue& value : SaveLayout())
        data.Add(value.key, value.fallback);
    return data;
}

void StatisticsData::Apply(const SaveDictionary& data) {
    // Without this, SetBiomeFound would trigger CacheData in the middle of loading and wipe the
    // missions restored just before, along with the biome counts.
    CacheDataOnce();
    for (const SavedValue& value : SaveLayout())
        value.read(*this, data.At(value.key));
}

// Clears the missions and counts on each direct call, whether or not they were filled before. With
// four biomes the counts become 1, 0, 0, 0.
void StatisticsData::CacheData() {
    ClearDailyMissions();
    biomesFound.assign(BiomesList::Instance()->GetBiomesCount(), 0);
    // Calling front on an empty vector is undefined behaviour.
    if (!biomesFound.empty())
        biomesFound.front() = 1;
    dataCached = true;
}

void StatisticsData::CacheDataOnce() {
    if (!dataCached)
        CacheData();
}

void StatisticsData::ResetData() {
    CacheDataOnce();
    // Needed as well as the line above, which does nothing if the data was already cached.
    ClearDailyMissions();
    ResetDailyCounters();
    dailyMissionsGlobalRewardCollected = false;
    ResetAchievements();

    // Starts behind the daily counters, which ResetDailyCounters has dealt with.
    for (const Statistic statistic : Between(Statistic::BlocksHit, kLastStatistic))
        Set(statistic, DefaultOf(statistic));
    SetTotalDamage(0);
    SetOverallGoldEarned(0);
    SetOverallTesseractsEarned(0);
    // The same start as in CacheData, but set one by one so that listeners hear of each biome.
    for (int biome = 0; biome < std::ssize(biomesFound); ++biome)
        SetBiomeFound(biome, biome == 0 ? 1 : 0);
}

// The event comes last, so listeners already read the values of a new player.
void StatisticsData::DeleteData(bool) {
    DeleteSaveFile();
    ResetData();
    onStatisticsDataDeleted.Raise();
}

}  // namespace Game
