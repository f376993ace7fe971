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
