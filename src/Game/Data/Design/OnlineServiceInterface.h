#pragma once

#include "Game/Data/Design/OrbixGameDataService.h"
#include "Hollowpine/Core/Singleton.h"

namespace QZR::GameData {
class BackendConnector;
}

namespace Game {

// The scene's holder of the design-data service.
class OnlineServiceInterface : public Hollowpine::Singleton<OnlineServiceInterface> {
public:
    // A step of the boot: makes a new service and loads it.
    Engine::Routine InitializeGameDataService();
    // Before the boot has made one, this warns and makes one that loads at the first request.
    OrbixGameDataService& GetOrbixGameDataService();
    void UpdateOnlineGameData(std::string_view overrideData);

    Engine::OptionalRef<QZR::GameData::BackendConnector> backendConnector;

private:
    // The last one is in use. An earlier one is kept for the sake of those who hold its records.
    std::vector<std::unique_ptr<OrbixGameDataService>> services;

    DESCRIBE(OnlineServiceInterface, Hollowpine::SingletonBase, backendConnector)
};

}  // namespace Game
