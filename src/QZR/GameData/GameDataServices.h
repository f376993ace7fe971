#pragma once

#include "Engine/Forward.h"
#include "QZR/GameData/GameAssetsStorage.h"
#include "QZR/GameData/GameDataRecord.h"
#include "QZR/GameData/GameDataTypeLookupTableProvider.h"

namespace QZR::GameData {

class IConnector;

// Reads the design-data files of one folder into their records, and owns those. It must outlive its routines.
class GameDataServices {
public:
    using Records = std::map<std::string, std::unique_ptr<GameDataRecord>, std::less<>>;

    // Where the shipped files lie among the assets.
    static constexpr const char* kBaseFolder = "design";

    explicit GameDataServices(Engine::Ref<IConnector> connector);
    virtual ~GameDataServices() = default;

    // The tables of all providers. The first one to name an asset decides its type.
    static TypeLookupTable GetDataTypeLookupTable();
    // Reads one file of the base folder, past any storage. Throws when it cannot.
    static std::unique_ptr<GameDataRecord> LoadEditorFile(const std::string& fileName, std::string_view assetName);

    // Must come before any load.
    void Initialize(const std::filesystem::path& rootPath, int version);
    // A file that is missing or malformed is logged and skipped, and the job still succeeds.
    Engine::Routine LoadAllLocalAssets(Jobs::JobContextPtr jobCtx);
    Engine::Routine CoroutineLoadLocalAsset(std::string assetName, Jobs::JobContextPtr jobCtx);

    const Records& LoadedAssets() const { return loadedAssets; }
    Engine::Ref<GameDataRecord> SafeGetGameDataObject(std::string_view assetName) const;
    // Logs an asset that is not loaded, and throws CastError for one of another type.
    template <class T>
    Engine::Ref<T> SafeGetGameDataObject(std::string_view assetName) const {
        return static_cast<T*>(Require(assetName, typeid(T)).Get());
    }
    Engine::Ref<GameDataRecord> Require(std::string_view assetName, const std::type_info& type) const;

    // The texts and the hashes of the files.
    GameAssetsStorage& Storage() { return gameAssetsStorage; }
    const Engine::Ref<IConnector>& Connector() const { return connector; }
    int Version() const { return version; }

protected:
    virtual void OnDataLoaded() {}

private:
    GameAssetsStorage gameAssetsStorage;
    Engine::Ref<IConnector> connector;
    int version = 0;
    Records loadedAssets;
    TypeLookupTable typeLUT;
};

}  // namespace QZR::GameData
