/*
 * Holds the design-data services and hands out the newest one. The boot adds a service and loads
 * it as a coroutine, while a request that comes before any exists adds one without loading it.
 * Online overrides go to whichever service is newest at that moment.
 */
#include "Game/Data/Design/OnlineServiceInterface.h"

#include "Base/Log.h"
#include "QZR/GameData/BackendConnector.h"
#include "QZR/GameData/Jobs/JobContext.h"

namespace Game {
namespace {

using QZR::GameData::Jobs::JobContext;

void ReportFailure(const JobContext& job) {
    if (job.IsFailure())
        Base::Log::Error("[OnlineServiceInterface] Couldn't initialize the GameData service");
}

}  // namespace

REGISTER(OnlineServiceInterface)

Engine::Routine OnlineServiceInterface::InitializeGameDataService() {
    // The reference stays good across the co_await even if the vector grows, since each service
    // has its own heap allocation.
    OrbixGameDataService& service = *services.emplace_back(std::make_unique<OrbixGameDataService>());
    if (!backendConnector)
        Base::Log::Error("[OnlineServicesInterface]: No connector was set");
    const auto job = JobContext::Create();
    // The listener has to be attached before the load starts, or an early failure could pass
    // unreported.
    job->OnFinished.Add(&ReportFailure);
    Base::Log::Info("[OnlineServicesInterface] Initialized");
    co_await service.Initialize(backendConnector.Get(), job);
}

OrbixGameDataService& OnlineServiceInterface::GetOrbixGameDataService() {
    if (services.empty()) {
        Base::Log::Warning("OrbixGameData is ForcedInitialized, there is an error in the initialization order");
        services.push_back(std::make_unique<OrbixGameDataService>());
        if (!backendConnector)
            Base::Log::Error("OnlineServicesInterface: No connector was set");
    }
    return *services.back();
}

void OnlineServiceInterface::UpdateOnlineGameData(std::string_view overrideData) {
    Base::Log::Info("[OnlineServicesInterface] Updating the GameData from an online override");
    GetOrbixGameDataService().UpdateOnlineData(overrideData);
}

// Looks the service up at each call, so callers move on to a newer one once the boot has added it.
OrbixGameDataService& DesignData() {
    return OnlineServiceInterface::Instance()->GetOrbixGameDataService();
}

}  // namespace Game
