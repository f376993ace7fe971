/*
 * Fills and maintains the value rows and achievement rows of the statistics popup. Building
 * indexes the fixed rows by source and creates one pair of rows for each biome, and binding ties
 * the counter achievements to their rows; the refresh, visibility and reset code relies on both
 * having run. Changes to a counter then update its value row and its achievement together. Two
 * pairings by position hold this up: biome rows sit at their biome's ID, and fixed achievements
 * follow the order of the statistics data's own list. Layout rebuilds are gathered at the end of
 * bulk work.
 */
#include "Game/Popups/Statistics/Popup_Statistics.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Meta/Achievements/Achievement.h"
#include "Game/Popups/Statistics/StatisticsTexts.h"
#include "Game/Popups/Statistics/UIGlobalStatistic.h"
#include "Game/UI/Statistics/UIAchievement.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Biomes/BiomesList.h"

namespace Game {

namespace {

using Source = UIGlobalStatistic::Source;

// The value rows that show a plain counter.
constexpr std::pair<Source, Statistic> kCounterRows[] = {
    {Source::BlocksHit, Statistic::BlocksHit},
    {Source::CriticalHits, Statistic::CriticalHits},
    {Source::BlocksDestroyed, Statistic::BlocksDestroyed},
    {Source::GemstonesBlocksDestroyed, Statistic::GemstonesBlocksDestroyed},
    {Source::PlanetsDestroyed, Statistic::PlanetsDestroyed},
    {Source::BossesDefeated, Statistic::BossesDefeated},
    {Source::UpgradesPurchased, Statistic::UpgradesPurchased},
    {Source::EggsCollected, Statistic::EggsCollected},
    {Source::HighestTierReached, Statistic::HighestTierReached},
    {Source::TimeTravelsPerformed, Statistic::TimeTravelsPerformed},
    {Source::TotalRuneLevels, Statistic::TotalRuneLevels},
    {Source::TempBoostsActivated, Statistic::TempBoostsActivated},
    {Source::GiftBoxesOpened, Statistic::GiftBoxesOpened},
    {Source::DailyMissionsCompleted, Statistic::DailyMissionsCompleted},
    {Source::DailyRewardsCollected, Statistic::DailyRewardsCollected},
    {Source::AdsWatched, Statistic::AdsWatched},
    {Source::PowerUpsUsed, Statistic::PowerUpsUsed},
    {Source::PowerUpsBlocksDestroyed, Statistic::PowerUpsBlocksDestroyed},
    {Source::PowerUpsCooldownSkipped, Statistic::PowerUpsCooldownSkipped},
};

// A counter may have an achievement but no plain value row; the empty result lets OnCounterChanged
// skip the row and still move the achievement.
std::optional<Source> RowOf(Statistic counter) {
    for (const auto& [source, shown] : kCounterRows)
        if (shown == counter)
            return source;
    return std::nullopt;
}

// The achievements that only mean something after a first time travel.
constexpr Statistic kAfterTimeTravel[] = {Statistic::HighestTierReached,     Statistic::TimeTravelsPerformed,
                                          Statistic::DailyMissionsCompleted, Statistic::DailyRewardsCollected,
                                          Statistic::PowerUpsUsed,           Statistic::PowerUpsCooldownSkipped,
                                          Statistic::PowerUpsBlocksDestroyed};

}  // namespace

// ---- Building -------------------------------------------------------------------------------------------------------

void Popup_Statistics::BuildBiomeRows() {
    // The numeric value of a source is its index here. Starting from nulls is what lets the two
    // checks below tell a repeated row from a missing one.
    rowsBySource.assign(UIGlobalStatistic::kFixedRowCount, nullptr);
    for (const auto& row : valueRows) {
        const auto source = static_cast<size_t>(row->GetSource());
        // The range is tested first, so a source beyond the fixed rows throws before it can index
        // the vector.
        if (source >= rowsBySource.size() || rowsBySource[source])
            throw Base::InvalidOperationError("Popup_Statistics has a second row for {}.",
                                              Base::EnumName(row->GetSource()));
        rowsBySource[source] = row;
    }
    // Once this loop passes, no entry is null, which is why Row can dereference without a check.
    for (size_t source = 0; source < rowsBySource.size(); ++source)
        if (!rowsBySource[source])
            throw Base::InvalidOperationError("Popup_Statistics has no row for {}.",
                                              Base::EnumName(static_cast<Source>(source)));

    const BiomesList& biomes = *BiomesList::Instance();
    // Row objects are made again only when their number no longer matches the biomes; otherwise
    // the existing ones are filled again in place.
    if (std::ssize(biomesFound) != biomes.GetBiomesCount())
        BuildBiomeRowObjects();
    const auto& found = StatisticsData::Instance()->BiomesFound();
    for (int id = 0; id < biomes.GetBiomesCount(); ++id) {
        const Base::Ref<Biome> biome = biomes.GetBiomeByID(id);
        // The saved list may be shorter than the list of biomes. With 10 biomes and 7 saved
        // counts, IDs 7 to 9 count as 0 and their value rows stay hidden.
        const int times = id < std::ssize(found) ? found[static_cast<size_t>(id)] : 0;

        UIAchievement& achievement = *biomesFoundAchievements[static_cast<size_t>(id)];
        achievement.GetBiomeFoundAchievement(biome);
        // A biome may have no achievement; its value row is still filled below.
        if (achievement.GetAchievement()) {
            achievement.InitStars();
            achievement.SetProgression(times);
            achievement.SetVisibility(times > 0);
        }
        achievement.AutoGetSortingIndex();

        UIGlobalStatistic_BiomeFound& value = *biomesFound[static_cast<size_t>(id)];
        value.SetStatIcon(biome->worldIcon);
        value.SetStatName(biome->BiomeName());
        value.Owner().SetActive(times > 0);
    }
}

void Popup_Statistics::BuildBiomeRowObjects() {
    for (const auto& row : biomesFoundAchievements)
        if (row)
            row->Owner().DestroyImmediately();
    for (const auto& row : biomesFound)
        if (row)
            row->Owner().DestroyImmediately();
    // Cleared before building, because BuildBiomeRowObject takes the size of biomesFound as the
    // number of pairs already made.
    biomesFoundAchievements.clear();
    biomesFound.clear();
    // The work is done in the condition: each call adds one pair and tells whether more are due.
    while (BuildBiomeRowObject()) {
    }
}

// Adds one achievement row and one value row, so both lists grow in step and an index means the
// same biome in each. With 3 biomes the calls return true, true and false; with none, the first
// returns false and creates nothing.
bool Popup_Statistics::BuildBiomeRowObject() {
    const auto count = static_cast<size_t>(BiomesList::Instance()->GetBiomesCount());
    if (biomesFound.size() >= count)
        return false;
    biomesFoundAchievements.emplace_back(
        biomeAchievementTemplate->Instantiate<UIAchievement>(&achievementsScrollRect->Content().Owner()));
    biomesFound.emplace_back(biomeStatisticTemplate->Instantiate<UIGlobalStatistic_BiomeFound>(biomeStatisticsLayout));
    return biomesFound.size() < count;
}

void Popup_Statistics::BindAchievementRows() {
    StatisticsData& statistics = *StatisticsData::Instance();
    // The rows are stored in the order of this list, not in their order on screen, and
    // AchievementFor depends on that. The method appends without clearing, so running it twice
    // would store the rows twice.
    for (const auto& counter : StatisticsData::CounterAchievements()) {
        const Base::Ref<Achievement> shown = statistics.*counter.field;
        const auto row = std::ranges::find_if(achievementRows, [&](const auto& candidate) {
            // Matched by the achievement each row already holds, so the rows may be placed in any
            // order in the popup.
            return candidate->GetAchievement() == Base::Ref<BaseAchievement>(shown);
        });
        if (row == achievementRows.end())
            throw Base::InvalidOperationError("Popup_Statistics has no row for {}.", shown->AssetName());
        fixedAchievements.push_back(*row);
        (*row)->Init(statistics.Get(counter.statistic));
    }
    // Not laid out here: the show that follows sorts the rows and lays them out, and a popup loaded without a show is
    // laid out at the end of the frame.
}

// ---- Visibility -----------------------------------------------------------------------------------------------------

void Popup_Statistics::SetAchievementRowsVisibility() {
    const StatisticsData& statistics = *StatisticsData::Instance();
    const bool traveled = HasTimeTraveled();
    SetEggsLayoutVisibility(statistics.EggsCollected() > 0);
    SetTimeTravelLayoutVisibility(traveled);
    SetDailyStuffLayoutVisibility(traveled);

    // The results are used without a null check, so BindAchievementRows must have run and these
    // counters must each have an achievement.
    AchievementFor(Statistic::EggsCollected)->SetVisibility(statistics.EggsCollected() > 0);
    AchievementFor(Statistic::TempBoostsActivated)->SetVisibility(statistics.TempBoostsActivated() > 0);
    for (const Statistic counter : kAfterTimeTravel)
        AchievementFor(counter)->SetVisibility(traveled);
}

namespace {

// Only a change rebuilds the layout.
bool ChangeVisibility(Engine::SceneObject& group, bool visible) {
    if (group.IsActive() == visible)
        return false;
    group.SetActive(visible);
    return true;
}

}  // namespace

void Popup_Statistics::SetEggsLayoutVisibility(bool visible) {
    if (ChangeVisibility(*globalStatisticsEggsLayout, visible))
        RebuildLayout();
}

void Popup_Statistics::SetTimeTravelLayoutVisibility(bool visible) {
    if (ChangeVisibility(*globalStatisticsTimeTravelLayout, visible))
        RebuildLayout();
}

void Popup_Statistics::SetDailyStuffLayoutVisibility(bool visible) {
    if (ChangeVisibility(*globalStatisticsDailyStuffLayout, visible))
        RebuildLayout();
}

// ---- Values ---------------------------------------------------------------------------------------------------------

void Popup_Statistics::RefreshAllStatistics() {
    const StatisticsData& statistics = *StatisticsData::Instance();
    // Goes over the sources, not the counters, because the big numbers and the play time have no
    // entry in the counter table.
    for (int source = 0; source < UIGlobalStatistic::kFixedRowCount; ++source) {
        switch (static_cast<Source>(source)) {
        case Source::TotalDamage: OnBigCounterChanged(source, statistics.TotalDamage()); break;
        case Source::OverallGoldEarned: OnBigCounterChanged(source, statistics.OverallGoldEarned()); break;
        case Source::OverallTesseractsEarned: OnBigCounterChanged(source, statistics.OverallTesseractsEarned()); break;
        // Left to the PlayTime routine, which rewrites this row every second.
        case Source::TotalPlayTime: break;
        default:
            // Sent through OnCounterChanged, so a full refresh also updates the achievements and
            // the visibility of the groups, as a single change would.
            for (const auto& [shown, counter] : kCounterRows)
                if (static_cast<int>(shown) == source)
                    OnCounterChanged(counter, statistics.Get(counter));
        }
    }
    const auto& found = statistics.BiomesFound();
    // Once for all the biomes, not once for each.
    for (size_t id = 0; id < found.size(); ++id)
        ShowBiomeFound(static_cast<int>(id), found[id]);
    RebuildLayout();
}

void Popup_Statistics::OnCounterChanged(Statistic counter, int value) {
    const StatisticsData& statistics = *StatisticsData::Instance();
    // The egg and time travel groups appear with the first count and disappear again if the value
    // returns to 0.
    if (counter == Statistic::EggsCollected)
        SetEggsLayoutVisibility(value > 0);
    else if (counter == Statistic::TimeTravelsPerformed)
        SetTimeTravelLayoutVisibility(value > 0);
    else if (counter == Statistic::HighestTierReached && statistics.TimeTravelsPerformed() == 0)
        return;  // the run before the first time travel is not on the record

    if (const auto source = RowOf(counter))
        Row(static_cast<int>(*source)).SetStatValue(static_cast<int64_t>(value));
    if (const auto achievement = AchievementFor(counter))
        achievement->SetProgression(value);
}

void Popup_Statistics::OnBigCounterChanged(int source, const Base::BigInteger& value) {
    Row(source).SetStatValue(value);
}

void Popup_Statistics::OnBiomesFoundChanged(int biomeID, int value) {
    // ShowBiomeFound leaves the layout alone, so a single change has to rebuild it here, while
    // RefreshAllStatistics does so after its loop.
    ShowBiomeFound(biomeID, value);
    RebuildLayout();
}

void Popup_Statistics::ShowBiomeFound(int biomeID, int value) {
    // The test is against the rows built so far, so BuildBiomeRows has to come first; before it,
    // every ID would be turned away here.
    if (biomeID < 0 || biomeID >= std::ssize(biomesFound)) {
        // A save that counts more biomes than the game has: said once, and the extra ones are left out.
        if (!std::exchange(loggedUnknownBiome, true))
            Base::Log::Error("Biome {} has been found, but there is no such biome.", biomeID);
        return;
    }
    const auto id = static_cast<size_t>(biomeID);
    // This only ever turns a row on. Hiding is left to BuildBiomeRows and ResetRows, so a value of
    // 0 changes the number but not the visibility.
    if (value > 0)
        biomesFound[id]->Owner().SetActive(true);
    biomesFound[id]->SetStatValue(static_cast<int64_t>(value));
    biomesFoundAchievements[id]->SetProgression(value);
}

void Popup_Statistics::UpdatePlayTimeText() {
    Row(static_cast<int>(Source::TotalPlayTime))
        .SetStatValue(StatisticsTexts::PlayTimeText(GameManager::Instance()->TotalPlayTime()));
}

Engine::Routine Popup_Statistics::PlayTime() {
    // Writes before it waits, so the time is there as soon as the routine starts. The loop has no
    // end of its own; whoever starts the routine has to stop it.
    for (;;) {
        UpdatePlayTimeText();
        co_await Engine::RealSeconds(1);
    }
}

// ---- Sorting and resetting ------------------------------------------------------------------------------------------

void Popup_Statistics::SortAchievements() {
    // In this order, each acting on the order left by those before: a ready row sorted later ends above.
    for (const auto& row : fixedAchievements)
        row->CheckSetSorting();
    // Biome rows come after the fixed ones, so a ready biome achievement ends above a ready fixed
    // one.
    for (const auto& row : biomesFoundAchievements)
        row->CheckSetSorting();
    RebuildLayout();
}

void Popup_Statistics::ResetRows() {
    // Calls ChangeVisibility directly, since the three setters would each rebuild the layout. The
    // single rebuild comes from SortAchievements at the end.
    ChangeVisibility(*globalStatisticsEggsLayout, false);
    ChangeVisibility(*globalStatisticsTimeTravelLayout, false);
    ChangeVisibility(*globalStatisticsDailyStuffLayout, false);
    // A new game has found the first biome already.
    for (size_t id = 1; id < biomesFound.size(); ++id) {
        // Starting at 1 leaves the rows of biome 0 as they are; with no biome rows built, the loop
        // does nothing.
        biomesFound[id]->Owner().SetActive(false);
        biomesFoundAchievements[id]->Hide();
    }
    for (const Statistic counter : {Statistic::EggsCollected, Statistic::TempBoostsActivated})
        AchievementFor(counter)->Hide();
    for (const Statistic counter : kAfterTimeTravel)
        AchievementFor(counter)->Hide();
    SortAchievements();
}

// ---- Look-ups -------------------------------------------------------------------------------------------------------

UIGlobalStatistic& Popup_Statistics::Row(int source) const {
    // The checked access throws for a source out of range, and for any source before
    // BuildBiomeRows has filled the list. A negative source such as -1 becomes a huge index and
    // throws as well.
    return *rowsBySource.at(static_cast<size_t>(source));
}

const UIGlobalStatistic& Popup_Statistics::ValueRow(int source) const {
    return Row(source);
}

Base::Ref<UIAchievement> Popup_Statistics::AchievementFor(Statistic counter) const {
    const auto rows = StatisticsData::CounterAchievements();
    // Entry i of the list belongs to row i, as BindAchievementRows stored them. The second bound
    // covers a call made before the rows are bound, which then finds nothing and returns null.
    for (size_t i = 0; i < rows.size() && i < fixedAchievements.size(); ++i)
        if (rows[i].statistic == counter)
            return fixedAchievements[i];
    return nullptr;
}

// The strict form of AchievementFor: it throws where the other returns null, so the reference it
// gives back is always to a real row.
UIAchievement& Popup_Statistics::AchievementRow(Statistic counter) const {
    const auto row = AchievementFor(counter);
    if (!row)
        throw Base::RangeError("No achievement follows {}.", Base::EnumName(counter));
    return *row;
}

std::vector<Base::Ref<UIAchievement>> Popup_Statistics::AchievementsInOrder() const {
    std::vector<Base::Ref<UIAchievement>> rows;
    // Read from the scene, because sorting moves the rows among their siblings while the stored
    // lists keep their order. Children that are not achievement rows are passed over.
    for (const Engine::SceneObject* child : achievementsScrollRect->Content().Owner().Children())
        if (const auto row = child->Get<UIAchievement>())
            rows.push_back(row);
    return rows;
}

bool Popup_Statistics::FirstAchievementIsReady() const {
    for (const auto& row : AchievementsInOrder())
        if (!row->IsHidden())
            return row->RewardIsReady();
    return false;
}

}  // namespace Game
