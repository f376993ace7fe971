#pragma once

#include "Engine/Forward.h"
#include "QZR/GameData/GameAssetsStorage.h"
#include "QZR/GameData/GameDataRecord.h"
#include "QZR/GameData/GameDataTypeLookupTableProvider.h"
#include "QZR/GameData/IConnector.h"
#include "QZR/GameData/Jobs/JobContextWithResult.h"

namespace QZR::GameData {

enum class GameDataServiceServerMode { OFFLINE, ONLINE };

// A file whose tag on the server differs from its text here.
struct MetaFileRequest {
    MetafileDTO MetaFileDto;
    std::string AssetName;
    std::string FileName;
};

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

    // Online, the files are first brought up to date from the connector's store. Nothing in the game sets that mode.
    GameDataServiceServerMode ServerMode() const { return _gameDataServiceServerMode; }
    void SetServerMode(GameDataServiceServerMode mode) { _gameDataServiceServerMode = mode; }
    Engine::Routine UpdateClientAssets(Jobs::JobContextPtr jobCtx);
    // Downloads the files whose tags differ and loads again. A failed search or download fails the job, and then
    // nothing of the server's is written over the texts here.
    Engine::Routine LoadOnlineData(int version, Jobs::JobContextPtr jobCtx);
    virtual Engine::Routine
    FindMetaFilesToDownload(int version,
                            std::shared_ptr<Jobs::JobContextWithResult<std::vector<MetaFileRequest>>> jobCtx);
    virtual Engine::Routine
    GetMetaFilesFromDB(int gameDataVersion, std::vector<std::string> assetsNames,
                       std::shared_ptr<Jobs::JobContextWithResult<std::vector<MetafileDTO>>> jobCtx);
    // Writes the texts only once all have come.
    Engine::Routine DownloadAllAssets(std::vector<MetaFileRequest> requests, int version, Jobs::JobContextPtr jobCtx);
    // The text, which is not written yet.
    virtual Engine::Routine DownloadFile(std::string assetName, int appVersion, Jobs::TextJob::Ptr jobCtx);

protected:
    virtual void OnDataLoaded() {}

private:
    GameAssetsStorage gameAssetsStorage;
    Engine::Ref<IConnector> connector;
    int version = 0;
    GameDataServiceServerMode _gameDataServiceServerMode = GameDataServiceServerMode::OFFLINE;
    Records loadedAssets;
    TypeLookupTable typeLUT;
};

}  // namespace QZR::GameData
