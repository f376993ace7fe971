#include "QZR/GameData/GameAssetsStorage.h"

namespace QZR::GameData {

using Jobs::TextJob;

void GameAssetsStorage::Initialize(const std::filesystem::path& rootAssetsStoragePath,
                                   std::span<const std::string> assetNames) {
    gameAssetFiles.Clear();
    for (const std::string& name : assetNames)
        gameAssetFiles.Add(name, GameAssetFile(name + kExtension, rootAssetsStoragePath));
    initialised = true;
}

Engine::Routine GameAssetsStorage::GetAssetContent(std::string assetName, TextJob::Ptr jobCtx) {
    if (auto* file = FindOrFail(assetName, *jobCtx))
        co_await file->GetAssetContent(jobCtx);
}

Engine::Routine GameAssetsStorage::WriteAssetContent(std::string assetName, std::string assetContent,
                                                     Jobs::JobContextPtr jobCtx) {
    constexpr auto kComplaint = "[GameData] Tried to write asset content into non existing game asset '{}'.";
    if (auto* file = FindOrFail(assetName, *jobCtx, kComplaint))
        co_await file->WriteAssetContent(std::move(assetContent), jobCtx);
}

Engine::Routine GameAssetsStorage::GetAssetHash(std::string assetName, TextJob::Ptr jobCtx) {
    constexpr auto kComplaint =
        "[GameData] The asset {} doesn't exist => Impossible to get the hash of an non existent asset.";
    if (auto* file = FindOrFail(assetName, *jobCtx, kComplaint))
        co_await file->GetContentMD5Hash(jobCtx);
}

Engine::Routine GameAssetsStorage::GetAssetFileHash(std::string assetName, TextJob::Ptr jobCtx) {
    constexpr auto kComplaint = "[GameData] The asset with the name {} is not loaded in the gameAssetFiles.";
    if (auto* file = FindOrFail(assetName, *jobCtx, kComplaint))
        co_await file->RefreshContentMD5HashFromFile(jobCtx);
}

Engine::Routine GameAssetsStorage::RefreshAssetContentFromFileAndRefreshPlayerPrefs(std::string assetName,
                                                                                    TextJob::Ptr jobCtx) {
    if (auto* file = FindOrFail(assetName, *jobCtx))
        co_await file->RefreshAssetContentFromFileAndRefreshPlayerPrefs(jobCtx);
}

std::vector<GameAssetItem> GameAssetsStorage::GetAssetItems() const {
    std::vector<GameAssetItem> items;
    for (const auto& [name, file] : gameAssetFiles)
        items.push_back({name, file.FileName()});
    return items;
}

GameAssetItem GameAssetsStorage::GetGameAssetItemFromFileName(std::string_view fileName) const {
    for (const GameAssetItem& item : GetAssetItems()) {
        if (item.FileName == fileName)
            return item;
    }
    Base::Log::Error("[GameData] Error while getting AssetItem from a file's name {}", fileName);
    return {};
}

void GameAssetsStorage::ClearCache() {
    for (auto& [name, file] : gameAssetFiles)
        file.ClearCache();
}

void GameAssetsStorage::ClearPlayerPrefs() const {
    for (const auto& [name, file] : gameAssetFiles)
        file.ClearAssetContentFromPlayerPrefs();
}

void GameAssetsStorage::WriteAssetContentToPlayerPrefs() const {
    for (const auto& [name, file] : gameAssetFiles)
        file.WriteAssetContentToPlayerPrefs();
}

GameAssetFile* GameAssetsStorage::FindOrFail(const std::string& assetName, Jobs::JobContext& jobCtx,
                                             std::string_view complaint) {
    GameAssetFile* file = gameAssetFiles.Find(assetName);
    if (!file) {
        if (!complaint.empty())
            Base::Log::Error(fmt::format(fmt::runtime(complaint), assetName));
        jobCtx.SetFailure();
    }
    return file;
}

}  // namespace QZR::GameData
