#pragma once

#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/GemstonesParametersData.h"
#include "Game/Data/Design/GiftBoxParametersData.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "QZR/GameData/ScriptableGameData.h"

// The authoring assets of the design data. Unlike a record, each starts with values that a game can run on.
namespace Game {

struct GameProgressionDataScriptable : QZR::GameData::ScriptableGameDataOf<GameProgressionData> {
    GameProgressionDataScriptable();
};

struct WorldParametersDataScriptable : QZR::GameData::ScriptableGameDataOf<WorldParametersData> {
    WorldParametersDataScriptable();
};

struct GemstonesParametersDataScriptable : QZR::GameData::ScriptableGameDataOf<GemstonesParametersData> {};

struct GiftBoxParametersDataScriptable : QZR::GameData::ScriptableGameDataOf<GiftBoxParametersData> {
    GiftBoxParametersDataScriptable();
    // This asset is only ever a source: it checks the type and takes nothing over.
    void ApplyDataObject(const QZR::GameData::GameDataRecord& object) override;
};

}  // namespace Game
