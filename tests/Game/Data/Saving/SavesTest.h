#pragma once

#include "Base/Files.h"
#include "Game/Data/AppData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Saving/EncryptExtension.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Game {

// A game that has started as far as the loading and checking of its saves.
class SavesTest : public Testing::EngineTest {
protected:
    SavesTest() { Boot(); }

    // A new process on the same data folder, up to the moment before the load.
    void StartWithoutLoading() {
        Restart();
        Build(R"(<OnlineServiceInterface with="BackendConnector" backendConnector="."/>)");
        DesignData().ForcedInit();
        RunesList::Instance()->Init();
        Spawn<SaveManager>().Initialize();
    }

    void Boot() {
        StartWithoutLoading();
        Saves().LoadlocalData();
        Saves().CheckCheaters();
    }

    static void SaveAll() {
        Saves().SaveLocalData();
        Saves().SaveImmediate();
    }

    static void WriteSave(const IBaseData& data, const SaveDictionary& content) {
        Base::Files::WriteAtomically(data.SavePath(), EncryptExtension::BinaryCompressAndEncrypt(content));
    }

    static SaveManager& Saves() { return *SaveManager::Instance(); }
    static AppData& App() { return *AppData::Instance(); }
    static TimeData& Timers() { return *TimeData::Instance(); }
    static WorldData& World() { return *WorldData::Instance(); }
};

}  // namespace Game
