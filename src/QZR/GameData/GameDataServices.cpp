#include "QZR/GameData/GameDataServices.h"

#include "Base/Files.h"
#include "Base/Reflection/Json.h"
#include "Engine/Assets/Assets.h"

namespace QZR::GameData {
namespace {

template <class T>
std::unique_ptr<T> Create(const Base::Type& type) {
    return std::unique_ptr<T>(static_cast<T*>(type.create().release()));
}

std::unique_ptr<GameDataRecord> ReadRecord(const Base::Type& type, std::string_view text) {
    auto record = Create<GameDataRecord>(type);
    Base::ReadJsonText(Base::PlaceOf(*record), text, {.ignoresCase = true});
    return record;
}

}  // namespace

GameDataServices::GameDataServices(Engine::Ref<IConnector> connector) : connector(std::move(connector)) {
    Base::Log::Info("[GameData] Connector set called");
}

TypeLookupTable GameDataServices::GetDataTypeLookupTable() {
    TypeLookupTable merged;
    for (const Base::Type* provider : Base::Type::Registered()) {
        if (!provider->create || !provider->IsA(typeid(GameDataTypeLookupTableProvider)))
            continue;
        for (const auto& [name, type] : Create<GameDataTypeLookupTableProvider>(*provider)->GetDataTypeLookupTable()) {
            if (!merged.Contains(name))
                merged.Add(name, type);
        }
    }
    return merged;
}

std::unique_ptr<GameDataRecord> GameDataServices::LoadEditorFile(const std::string& fileName,
                                                                 std::string_view assetName) {
    const auto path = std::filesystem::path(kBaseFolder) / (fileName + GameAssetsStorage::kExtension);
    const std::string text = Base::Files::Read(Engine::Assets::Locate(path));
    return ReadRecord(*GetDataTypeLookupTable().At(assetName), text);
}

void GameDataServices::Initialize(const std::filesystem::path& rootPath, int version) {
    this->version = version;
    loadedAssets.clear();
    typeLUT = GetDataTypeLookupTable();

    std::vector<std::string> names;
    for (const auto& [name, type] : typeLUT)
        names.push_back(name);
    gameAssetsStorage.Initialize(rootPath, names);
}

Engine::Routine GameDataServices::LoadAllLocalAssets(Jobs::JobContextPtr jobCtx) {
    for (const GameAssetItem& item : gameAssetsStorage.GetAssetItems())
        co_await CoroutineLoadLocalAsset(item.AssetName, Jobs::JobContext::Create());
    co_await Engine::NextFrame();
    jobCtx->SetSuccess();
    OnDataLoaded();
}

Engine::Routine GameDataServices::CoroutineLoadLocalAsset(std::string assetName, Jobs::JobContextPtr jobCtx) {
    const auto content = Jobs::TextJob::Create();
    co_await gameAssetsStorage.GetAssetContent(assetName, content);

    const Base::Type* const* type = typeLUT.Find(assetName);
    if (content->IsFailure() || content->Result.empty()) {
        Base::Log::Error("[GameData] Cannot retrieve asset content : {}", assetName);
    } else if (!type || !*type) {
        Base::Log::Error("[GameData] Cannot find asset type : {}", assetName);
    } else {
        Base::Log::Guarded("[GameData] Cannot read asset " + assetName,
                           [&] { loadedAssets.insert_or_assign(assetName, ReadRecord(**type, content->Result)); });
    }
    jobCtx->SetSuccess();
}

Engine::Routine GameDataServices::UpdateClientAssets(Jobs::JobContextPtr jobCtx) {
    const auto context = Jobs::JobContext::Create();
    if (_gameDataServiceServerMode == GameDataServiceServerMode::ONLINE) {
        co_await LoadOnlineData(version, context);
        if (context->IsFailure()) {
            Base::Log::Error("An error occurred while downloading online GameData.");
            jobCtx->SetFailure();
            co_return;
        }
    } else {
        co_await LoadAllLocalAssets(context);
        if (context->IsFailure()) {
            jobCtx->SetFailure();
            co_return;
        }
    }
    jobCtx->SetSuccess();
}

Engine::Routine GameDataServices::LoadOnlineData(int dataVersion, Jobs::JobContextPtr jobCtx) {
    Base::Log::Info("[GameData] Start loading online GameData.");
    const auto search = std::make_shared<Jobs::JobContextWithResult<std::vector<MetaFileRequest>>>();
    co_await FindMetaFilesToDownload(dataVersion, search);
    if (!search->IsSuccess()) {
        jobCtx->SetFailure();
        co_return;
    }
    if (!search->Result.empty()) {
        Base::Log::Info("[GameData] Data have changed on the server, new data will be download.");
        const auto download = Jobs::JobContext::Create();
        co_await DownloadAllAssets(search->Result, dataVersion, download);
        if (!download->IsSuccess()) {
            jobCtx->SetFailure();
            co_return;
        }
        co_await LoadAllLocalAssets(Jobs::JobContext::Create());
    }
    jobCtx->SetSuccess();
}

Engine::Routine GameDataServices::FindMetaFilesToDownload(
    int dataVersion, std::shared_ptr<Jobs::JobContextWithResult<std::vector<MetaFileRequest>>> jobCtx) {
    std::vector<std::string> names;
    for (const GameAssetItem& item : gameAssetsStorage.GetAssetItems()) {
        if (std::ranges::find(names, item.FileName) == names.end())
            names.push_back(item.FileName);
    }
    const auto tags = std::make_shared<Jobs::JobContextWithResult<std::vector<MetafileDTO>>>();
    co_await GetMetaFilesFromDB(dataVersion, names, tags);
    if (!tags->IsSuccess()) {
        Base::Log::Info("[GameData] jobCtx is set to failure, returning");
        jobCtx->SetFailure();
        co_return;
    }
    std::vector<MetaFileRequest> requests;
    for (const MetafileDTO& tag : tags->Result) {
        const std::string assetName = gameAssetsStorage.GetGameAssetItemFromFileName(tag.FileName).AssetName;
        const auto hash = Jobs::TextJob::Create();
        co_await gameAssetsStorage.GetAssetHash(assetName, hash);
        if (!hash->IsSuccess()) {
            Base::Log::Error("[GameData] Error while getting the hash of {}.", assetName);
            jobCtx->SetFailure();
            co_return;
        }
        if (hash->Result == tag.ContentMD5Hash)
            continue;
        const auto fileHash = Jobs::TextJob::Create();
        co_await gameAssetsStorage.GetAssetFileHash(assetName, fileHash);
        if (!fileHash->IsSuccess()) {
            jobCtx->SetFailure();
            co_return;
        }
        if (fileHash->Result != tag.ContentMD5Hash) {
            requests.push_back({tag, assetName, tag.FileName});
            continue;
        }
        const auto refresh = Jobs::TextJob::Create();
        co_await gameAssetsStorage.RefreshAssetContentFromFileAndRefreshPlayerPrefs(assetName, refresh);
        if (!refresh->IsSuccess())
            Base::Log::Error("[GameData] Rewriting cache failed for asset {}", assetName);
    }
    jobCtx->SetSuccessWithResult(std::move(requests));
}

Engine::Routine
GameDataServices::GetMetaFilesFromDB(int gameDataVersion, std::vector<std::string> assetsNames,
                                     std::shared_ptr<Jobs::JobContextWithResult<std::vector<MetafileDTO>>> jobCtx) {
    const auto answer = std::make_shared<std::optional<std::optional<std::vector<MetafileDTO>>>>();
    if (!connector) {
        Base::Log::Error("[GameData] Error while loading meta files");
        jobCtx->SetFailure();
        co_return;
    }
    connector->GetMetaFiles(std::move(assetsNames), gameDataVersion,
                            [answer](std::optional<std::vector<MetafileDTO>> tags) { *answer = std::move(tags); });
    co_await Engine::Until([answer] { return answer->has_value(); });
    if (!**answer) {
        Base::Log::Error("[GameData] Error while loading meta files");
        jobCtx->SetFailure();
        co_return;
    }
    jobCtx->SetSuccessWithResult(std::move(***answer));
}

Engine::Routine GameDataServices::DownloadAllAssets(std::vector<MetaFileRequest> requests, int dataVersion,
                                                    Jobs::JobContextPtr jobCtx) {
    std::vector<std::pair<std::string, std::string>> texts;
    std::string failed;
    for (const MetaFileRequest& request : requests) {
        const auto download = Jobs::TextJob::Create();
        co_await DownloadFile(request.AssetName, dataVersion, download);
        if (download->IsFailure())
            failed += request.AssetName;
        else
            texts.emplace_back(request.AssetName, download->Result);
    }
    co_await Engine::NextFrame();
    if (!failed.empty()) {
        Base::Log::Error("[GameData] Some files could not be downloaded:{}", failed);
        jobCtx->SetFailure();
        co_return;
    }
    for (auto& [assetName, text] : texts) {
        const auto write = Jobs::JobContext::Create();
        co_await gameAssetsStorage.WriteAssetContent(assetName, std::move(text), write);
        if (!write->IsSuccess()) {
            if (write->IsRunning())
                Base::Log::Error("[GameData] This shouldn't be running");
            else
                Base::Log::Error("[GameData] The download of {} could not be written", assetName);
            jobCtx->SetFailure();
            co_return;
        }
    }
    jobCtx->SetSuccess();
}

Engine::Routine GameDataServices::DownloadFile(std::string assetName, int appVersion, Jobs::TextJob::Ptr jobCtx) {
    const auto answer = std::make_shared<std::optional<DownloadedFileArgs>>();
    if (connector)
        connector->DownloadFile(assetName, appVersion,
                                [answer](DownloadedFileArgs args) { *answer = std::move(args); });
    else
        *answer = DownloadedFileArgs{.Error = "No connector"};
    co_await Engine::Until([answer] { return answer->has_value(); });
    const DownloadedFileArgs& args = **answer;
    if (args.Error) {
        Base::Log::Error("<color=red>[GameData] DownloadFile.Error.Name:'{}'</color> {}", assetName, *args.Error);
        jobCtx->SetFailure();
    } else if (args.Cancelled) {
        jobCtx->SetFailure();
    } else {
        jobCtx->SetSuccessWithResult(args.DownloadedContent);
    }
}

Engine::Ref<GameDataRecord> GameDataServices::SafeGetGameDataObject(std::string_view assetName) const {
    const auto found = loadedAssets.find(assetName);
    return found == loadedAssets.end() ? nullptr : found->second.get();
}

Engine::Ref<GameDataRecord> GameDataServices::Require(std::string_view assetName, const std::type_info& type) const {
    const auto record = SafeGetGameDataObject(assetName);
    if (!record) {
        Base::Log::Error("[GameData]: Error while SafeGetGameDataObject() with assetName {} the asset is not loaded.",
                         assetName);
    } else if (!Base::PlaceOf(*record).type->IsA(type)) {
        throw Base::CastError("The design data {} is of another type.", assetName);
    }
    return record;
}

}  // namespace QZR::GameData
