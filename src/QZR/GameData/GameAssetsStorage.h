#pragma once

#include "Base/OrderedDictionary.h"
#include "QZR/GameData/GameAssetFile.h"

#include <span>

namespace QZR::GameData {

struct GameAssetItem {
    std::string AssetName;
    std::string FileName;
};

// The design-data files of one folder, by asset name. An unknown name fails the job.
class GameAssetsStorage {
public:
    static constexpr const char* kExtension = ".json";

    // No routine of the storage may be running.
    void Initialize(const std::filesystem::path& rootAssetsStoragePath, std::span<const std::string> assetNames);
    bool Initialized() const { return initialised; }

    Engine::Routine GetAssetContent(std::string assetName, Jobs::TextJob::Ptr jobCtx);
    Engine::Routine WriteAssetContent(std::string assetName, std::string assetContent, Jobs::JobContextPtr jobCtx);
    // Of the text in memory.
    Engine::Routine GetAssetHash(std::string assetName, Jobs::TextJob::Ptr jobCtx);
    // Of the file, which is read again.
    Engine::Routine GetAssetFileHash(std::string assetName, Jobs::TextJob::Ptr jobCtx);
    Engine::Routine RefreshAssetContentFromFileAndRefreshPlayerPrefs(std::string assetName, Jobs::TextJob::Ptr jobCtx);

    std::vector<GameAssetItem> GetAssetItems() const;
    // An unknown file is logged, and gives an empty item.
    GameAssetItem GetGameAssetItemFromFileName(std::string_view fileName) const;

    void ClearCache();
    void ClearPlayerPrefs() const;
    void WriteAssetContentToPlayerPrefs() const;

private:
    GameAssetFile* FindOrFail(const std::string& assetName, Jobs::JobContext& jobCtx, std::string_view complaint = {});

    Base::OrderedDictionary<std::string, GameAssetFile> gameAssetFiles;
    bool initialised = false;
};

}  // namespace QZR::GameData
