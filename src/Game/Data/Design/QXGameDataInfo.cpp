/*
 * Builds the table that leads from the name of a design-data file to the class it is read into.
 */
#include "Game/Data/Design/QXGameDataInfo.h"

namespace Game {

REGISTER(QXGameDataInfo)

QZR::GameData::TypeLookupTable QXGameDataInfo::GetDataTypeLookupTable() const {
    QZR::GameData::TypeLookupTable table;
    for (const char* name :
         {GameProgressionAssetName, EggsDistributionAssetName, PetGameDataContainerAssetName, GameParameterAssetName,
          WorldParameterAssetName, GemstonesParameterAssetName, TLEParameterAssetName,
          MetagoalRewardDataContainerAssetName, GiftBoxParametersDataAssetName, DailyConnectionRewardDataAssetName}) {
        // One name serves as key and as class name. The order is not that of the service's slots:
        // TLEParametersData stands seventh here and has slot 9 there.
        table.Add(name, Base::Type::Find(name));
    }
    return table;
}

}  // namespace Game
