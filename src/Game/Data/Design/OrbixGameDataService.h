#pragma once

#include "Engine/Forward.h"
#include "Engine/Routines/Routine.h"
#include "Game/Data/Design/QXGameDataInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <array>

namespace QZR::GameData {
class GameDataRecord;
class GameDataServices;
class IConnector;
namespace Jobs {
class JobContext;
}
}  // namespace QZR::GameData

namespace Game {

struct DailyConnectionRewardContainer;
struct EggsDistributionData;
struct GameParametersData;
class GameProgressionData;
struct GemstonesParametersData;
struct GiftBoxParametersData;
struct MetagoalRewardDataContainer;
struct PetGameDataContainer;
struct TLEParametersData;
struct WorldParametersData;

// Owns the game's ten design-data records. A record stays valid for as long as the service lives.
class OrbixGameDataService {
public:
    static constexpr size_t kRecordCount = 10;

    OrbixGameDataService();
    ~OrbixGameDataService();

    // The boot's load, from the folder that the remote setting "gamedata_variant" names.
    Engine::Routine Initialize(Engine::Ref<QZR::GameData::IConnector> connector,
                               std::shared_ptr<QZR::GameData::Jobs::JobContext> jobCtx);
    // Loads the base folder within this call.
    void ForcedInit();
    void CacheGameData();
    bool HasLoadedLocalGameData() const { return hasFinishLoadingLocalGameData; }
    bool HasLoadedOnlineGameData() const { return hasFinishLoadingOnlineGameData; }

    // Asking for a record that is not there is an error in the log, and forces a load. The result is empty only when
    // that fails too.
    Engine::Ref<GameProgressionData> GetGameProgression() { return Get<GameProgressionData>(0); }
    Engine::Ref<EggsDistributionData> GetEggsDistributionData() { return Get<EggsDistributionData>(1); }
    Engine::Ref<PetGameDataContainer> GetPetGameDataContainer() { return Get<PetGameDataContainer>(2); }
    Engine::Ref<GameParametersData> GetGameParametersData() { return Get<GameParametersData>(3); }
    Engine::Ref<WorldParametersData> GetWorldParametersData() { return Get<WorldParametersData>(4); }
    Engine::Ref<GemstonesParametersData> GetGemstonesParametersData() { return Get<GemstonesParametersData>(5); }
    Engine::Ref<MetagoalRewardDataContainer> GetMetagoalRewardDataContainer() {
        return Get<MetagoalRewardDataContainer>(6);
    }
    Engine::Ref<GiftBoxParametersData> GetGiftBoxParametersData() { return Get<GiftBoxParametersData>(7); }
    Engine::Ref<DailyConnectionRewardContainer> GetDailyConnectionRewardData() {
        return Get<DailyConnectionRewardContainer>(8);
    }
    Engine::Ref<TLEParametersData> GetTLEParametersData() { return Get<TLEParametersData>(9); }

    // An override is a JSON object. Each key replaces the field of that name in every record that has one; an entry
    // that does not fit is logged and skipped.
    void UpdateOnlineData(std::string_view overrideData);
    void CheckGameDataOverride(std::string_view gameDataOverrideJson = {});
    static void OverrideGameData(QZR::GameData::GameDataRecord& gameData, const nlohmann::json& gameDataOverride);

private:
    // By way of the untyped reference, so that a caller includes only the records that it uses.
    // `slot` is the record's place in the list of asset names.
    template <class Record>
    Engine::Ref<Record> Get(size_t slot) {
        Engine::Ref<Record> record;
        static_cast<Base::AnyRef&>(record) = GetRecord(slot);
        return record;
    }
    Base::AnyRef GetRecord(size_t slot);

    // Two loaders, so that a forced load leaves alone the boot's routine and the records that were handed out.
    std::unique_ptr<QZR::GameData::GameDataServices> bootLoader;
    std::unique_ptr<QZR::GameData::GameDataServices> forcedLoader;
    // In the order of the asset names, each at a place known to its getter: the pets ask for theirs many times a
    // frame, and hashing the name was a fiftieth of it.
    std::array<Engine::Ref<QZR::GameData::GameDataRecord>, kRecordCount> records;
    Engine::Ref<QZR::GameData::IConnector> connector;
    bool hasFinishLoadingLocalGameData = false;
    bool hasFinishLoadingOnlineGameData = true;
};

// The service of the OnlineServiceInterface in the scene: `DesignData().GetWorldParametersData()->worldsPerTier`.
OrbixGameDataService& DesignData();

}  // namespace Game
