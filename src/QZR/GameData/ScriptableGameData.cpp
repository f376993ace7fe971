/*
 * Marks uniqueID for the inspector and logs the type of a record that ApplyDataObject turned away.
 */
#include "QZR/GameData/ScriptableGameData.h"

#include "Base/Log.h"
#include "Base/TypeName.h"
#include "QZR/Reflection/InspectorAttributes.h"

namespace QZR::GameData {

MARK_FIELD(ScriptableGameData, uniqueID, UniqueIDAttribute())

void ScriptableGameData::LogWrongType(const GameDataRecord& object) {
    // typeid reads the record's dynamic type here, because GameDataRecord is polymorphic.
    Base::Log::Error("[GameData] Can't apply, wrong object type {}", Base::ShortTypeName(typeid(object)));
}

}  // namespace QZR::GameData
