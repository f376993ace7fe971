/*
 * Gives three of the four design data assets their starting values on construction, over whatever
 * the records' own initialisers set. The gemstones asset has no constructor here and keeps its
 * record's defaults.
 */
#include "Game/Data/Design/DesignDataScriptables.h"

namespace Game {

REGISTER(GameProgressionDataScriptable)
REGISTER(WorldParametersDataScriptable)
REGISTER(GemstonesParametersDataScriptable)
REGISTER(GiftBoxParametersDataScriptable)

GameProgressionDataScriptable::GameProgressionDataScriptable() {
    values.voxelRespawnDelay = 0.1f;
    values.respawnGaugeDecreasePerVoxel = 0.05f;
    values.respawnGaugeRefillRate = 0.2f;
    values.respawnGaugeStunTime = 5;
    values.timeTravelTier = 10;
}

WorldParametersDataScriptable::WorldParametersDataScriptable() {
    values.nbTouchHitsPerSecondOnSameVoxel = 30;
    values.maxNbTouchHitsPerSecond = 30;
}

GiftBoxParametersDataScriptable::GiftBoxParametersDataScriptable() {
    values.worldSpeed = 1;
    values.spawnDelay = {180, 240};
    // Both curves start as the same straight line, which gives 0.25 at a quarter of the way.
    values.toPopupPositionLerpCurve = values.toBigRewardPositionLerpCurve = Base::Curve::Linear(0, 0, 1, 1);
    values.baseRewardVoxelGoldMultiplier = 200;
    values.baseTLECurrencyReward = 20;
    values.bigRewardProbability = 25;
    values.bigRewardVoxelGoldMultiplier = 5000;
    values.bigRewardDiamondsAmount = 10;
    values.bigRewardTLECurrencyAmount = 50;
    // Each minimum starts equal to its maximum, so a weight spans no range until the asset is
    // given different values.
    values.bigRewardVoxelGoldMinWeight = values.bigRewardVoxelGoldMaxWeight = 25;
    values.bigRewardDiamondsMinWeight = values.bigRewardDiamondsMaxWeight = 25;
    values.bigRewardEggsMinWeight = values.bigRewardEggsMaxWeight = 10;
    values.bigRewardDiamondsWeightReductionPercentPerOpening = 0.5f;
}

void GiftBoxParametersDataScriptable::ApplyDataObject(const QZR::GameData::GameDataRecord& object) {
    // The pointer form of dynamic_cast gives null for another type instead of throwing, so a
    // mismatch is only logged. With the right type nothing happens, and `values` stays unchanged
    // either way.
    if (!dynamic_cast<const GiftBoxParametersData*>(&object))
        LogWrongType(object);
}

}  // namespace Game
