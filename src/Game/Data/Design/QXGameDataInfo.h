/*
 * Names the design-data files and offers the table that ties each name to a class. A constant's
 * text is both file name and class name, so the three have to change together, and a new file
 * needs a constant here and an entry in the list of GetDataTypeLookupTable.
 */
#pragma once

#include "QZR/GameData/GameDataTypeLookupTableProvider.h"

namespace Game {

// The game's design-data files. Each is assets/design/NAME.json, and is read into the registered class of that name.
struct QXGameDataInfo : QZR::GameData::GameDataTypeLookupTableProvider {
    static constexpr const char* GameProgressionAssetName = "GameProgressionData";
    static constexpr const char* EggsDistributionAssetName = "EggsDistributionData";
    static constexpr const char* PetGameDataContainerAssetName = "PetGameDataContainer";
    static constexpr const char* GameParameterAssetName = "GameParametersData";
    static constexpr const char* WorldParameterAssetName = "WorldParametersData";
    static constexpr const char* GemstonesParameterAssetName = "GemstonesParametersData";
    static constexpr const char* TLEParameterAssetName = "TLEParametersData";
    static constexpr const char* MetagoalRewardDataContainerAssetName = "MetagoalRewardDataContainer";
    static constexpr const char* GiftBoxParametersDataAssetName = "GiftBoxParametersData";
    // The text counts, not the constant's name: this one ends in Container.
    static constexpr const char* DailyConnectionRewardDataAssetName = "DailyConnectionRewardContainer";

    QZR::GameData::TypeLookupTable GetDataTypeLookupTable() const override;
};

}  // namespace Game
