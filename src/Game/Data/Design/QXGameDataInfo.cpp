#include "Game/Data/Design/QXGameDataInfo.h"

namespace Game {

REGISTER(QXGameDataInfo)

QZR::GameData::TypeLookupTable QXGameDataInfo::GetDataTypeLookupTable() const {
    QZR::GameData::TypeLookupTable table;
    for (const char* name :
         {GameProgressionAssetName, EggsDistributionAssetName, PetGameDataContainerAssetName, GameParameterAssetName,
          WorldParameterAssetName, GemstonesParameterAssetName, TLEParameterAssetName,
          MetagoalRewardDataContainerAssetName, GiftBoxParametersDataAssetName, DailyConnectionRewardDataAssetName}) {
        if (const Base::Type* type = Base::Type::Find(name))
            table.Add(name, type);
    }
    return table;
}

}  // namespace Game
