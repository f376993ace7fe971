/*
 * Once the asset has loaded, copies the rewards of each referenced day into the plain record, in
 * list order, with initial and cycle days kept apart.
 */
#include "Game/Meta/Calendar/DailyConnectionRewardDataScriptable.h"

namespace Game {
namespace {

std::vector<DailyConnectionRewardData> ToRecords(const DailyConnectionRewardDataScriptable::Days& days) {
    std::vector<DailyConnectionRewardData> records;
    for (const auto& day : days)
        records.push_back({day->rewards});
    return records;
}

}  // namespace

REGISTER(DailyConnectionReward)
REGISTER(DailyConnectionRewardDataScriptable)

void DailyConnectionRewardDataScriptable::OnLoaded() {
    // Both lists are replaced whole, so loading again adds no duplicates.
    values.initialDailyConnectionRewardDatas = ToRecords(initialDailyConnectionRewardScriptables);
    values.cycleDailyConnectionRewardDatas = ToRecords(cycleDailyConnectionRewardScriptables);
}

}  // namespace Game
