#pragma once

#include "Game/Events/TLEParametersData.h"
#include "Game/Pets/Roster/PetDatasLists.h"
#include "QZR/GameData/ScriptableGameData.h"

namespace Game {

// The event's design, in the form that authoring tools edit. It names its pets by a list asset.
struct TLEParametersDataScriptable : QZR::GameData::ScriptableGameDataOf<TLEParametersData> {
    Base::OptionalRef<PetDataListScriptable> allTLEPetDataList;

    TLEParametersDataScriptable();

    std::unique_ptr<QZR::GameData::GameDataRecord> GenerateDataObject() const override;
    // Takes over nothing but the worth of the items.
    void ApplyDataObject(const QZR::GameData::GameDataRecord& object) override;

    DESCRIBE(TLEParametersDataScriptable, ScriptableGameDataOf, allTLEPetDataList)
};

}  // namespace Game
