/*
 * Loads the design data from local files, keeps one record for each slot, and writes online
 * overrides into those records field by field. Initialize is the normal path, a coroutine that
 * reads the folder of the chosen variant. A request for an empty slot takes the other path,
 * ForcedInit, which loads the base folder within the call. Both paths fill the slots through
 * CacheGameData, and overrides reach only slots that are filled by then.
 */
#include "Game/Data/Design/OrbixGameDataService.h"

#include "Base/Files.h"
#include "Base/Reflection/Json.h"
#include "Base/Text.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "QZR/GameData/GameDataServices.h"
#include "Services/AppPlatform/RemoteConfig.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using namespace QZR::GameData;
using Jobs::JobContext;

constexpr int kDataVersion = 0;
constexpr int kMaxForcedSteps = 1000;

// In the order of caching and of overriding.
constexpr std::string_view kAssetNames[] = {
    QXGameDataInfo::GameProgressionAssetName,
    QXGameDataInfo::EggsDistributionAssetName,
    QXGameDataInfo::PetGameDataContainerAssetName,
    QXGameDataInfo::GameParameterAssetName,
    QXGameDataInfo::WorldParameterAssetName,
    QXGameDataInfo::GemstonesParameterAssetName,
    QXGameDataInfo::MetagoalRewardDataContainerAssetName,
    QXGameDataInfo::GiftBoxParametersDataAssetName,
    QXGameDataInfo::DailyConnectionRewardDataAssetName,
    QXGameDataInfo::TLEParameterAssetName,
};
// A slot number indexes both this list and the records, so the two must have the same length.
static_assert(std::size(kAssetNames) == OrbixGameDataService::kRecordCount);

// A blank variant means the base folder, and a name that is not plain falls back to it with an
// error, so a remote setting cannot stop the load by its form.
std::filesystem::path VariantFolder() {
    const std::filesystem::path base = GameDataServices::kBaseFolder;
    const std::string variant = Services::RemoteConfig::GetString("gamedata_variant");
    if (Base::Trim(variant).empty())
        return base;
    if (Base::Files::IsPlainName(variant))
        return base / variant;
    Base::Log::Error("[GameData] The variant '{}' is not a plain folder name: using the base data.", variant);
    return base;
}

// Reads into a spare value first, so that a list that fails half way leaves the field as it was.
void OverrideField(Base::Place field, const nlohmann::json& value) {
    // A null is refused here, before any reading. The type must also be able to make and assign a
    // value, as the spare copy below depends on both.
    if (value.is_null() || !field.type->make || !field.type->assign)
        throw Base::FormatError("The field cannot take this value.");
    const auto spare = field.type->make();
    Base::ReadJson({spare.get(), field.type}, value);
    field.type->assign(field.address, spare.get());
}

}  // namespace

OrbixGameDataService::OrbixGameDataService() = default;
// Defined where GameDataServices is a complete type, which destroying a unique_ptr to it requires.
OrbixGameDataService::~OrbixGameDataService() = default;

Engine::Routine OrbixGameDataService::Initialize(Engine::Ref<IConnector> connector, Jobs::JobContextPtr jobCtx) {
    this->connector = connector;
    // CacheGameData prefers the forced loader, so one left from earlier would hide what the boot
    // is about to load.
    forcedLoader.reset();
    bootLoader = std::make_unique<GameDataServices>(connector);
    bootLoader->Initialize(VariantFolder(), kDataVersion);

    const auto load = JobContext::Create();
    co_await bootLoader->LoadAllLocalAssets(load);
    // On failure the records stay as they were and the finished flag is not set. A later request
    // for an empty slot then goes to ForcedInit.
    if (load->IsFailure()) {
        jobCtx->SetFailure();
        co_return;
    }
    // Fills the slots before success is announced, so that whoever waits for the job finds the
    // records in place.
    CacheGameData();
    jobCtx->SetSuccess();
    hasFinishLoadingLocalGameData = true;
}

void OrbixGameDataService::ForcedInit() {
    Base::Log::Info("Forced init local GameData");
    if (!forcedLoader) {
        forcedLoader = std::make_unique<GameDataServices>(connector);
        forcedLoader->Initialize(GameDataServices::kBaseFolder, kDataVersion);
    }
    // With a damaged installation this comes again and again, and must not free the records that are in use.
    forcedLoader->Storage().ClearCache();
    for (const GameAssetItem& item : forcedLoader->Storage().GetAssetItems()) {
        if (forcedLoader->SafeGetGameDataObject(item.AssetName))
            continue;
        // Drives the load within this call instead of over several frames, because the caller
        // needs the record on return. The job's result is not looked at; what counts is whether
        // the loader has the object when the slots are filled.
        Hollowpine::RunCoroutineWithoutYields(
            forcedLoader->CoroutineLoadLocalAsset(item.AssetName, JobContext::Create()), kMaxForcedSteps);
    }
    CacheGameData();
    hasFinishLoadingLocalGameData = true;
}

void OrbixGameDataService::CacheGameData() {
    const auto& loader = forcedLoader ? forcedLoader : bootLoader;
    if (!loader)
        throw Base::InvalidOperationError("No design data has been loaded.");
    // Replaces every slot, including those already filled, so all records come from the same
    // loader.
    for (size_t slot = 0; slot < records.size(); ++slot)
        records[slot] = loader->SafeGetGameDataObject<GameDataRecord>(kAssetNames[slot]);
}

Base::AnyRef OrbixGameDataService::GetRecord(size_t slot) {
    const std::string_view assetName = kAssetNames[slot];
    // A reference to the slot and not a copy, so the return below gives what ForcedInit has just
    // put there.
    const auto& record = records[slot];
    if (!record) {
        ForcedInit();
        const bool isGiftBox = assetName == QXGameDataInfo::GiftBoxParametersDataAssetName;
        Base::Log::Error("[GameData] {} not loaded yet", isGiftBox ? "GiftBoxDataContainer" : assetName);
    }
    return record;
}

void OrbixGameDataService::UpdateOnlineData(std::string_view overrideData) {
    // Down while an override is being applied. It goes up again even after an empty one, so it
    // tells that the attempt is over, not that a value changed.
    hasFinishLoadingOnlineGameData = false;
    Base::Log::Guarded("[GameData] Cannot read the override", [&] { CheckGameDataOverride(overrideData); });
    hasFinishLoadingOnlineGameData = true;
}

void OrbixGameDataService::CheckGameDataOverride(std::string_view gameDataOverrideJson) {
    if (gameDataOverrideJson.empty() || gameDataOverrideJson == "{}") {
        Base::Log::Info("[GameData] No GameData to override, early exit");
        return;
    }
    const nlohmann::json entries = Base::ParseJson(gameDataOverrideJson);
    // Checked before the loop, so that text of the wrong shape changes no record at all.
    if (!entries.is_object())
        throw Base::FormatError("An override must be a JSON object.");
    for (size_t slot = 0; slot < records.size(); ++slot) {
        // Every record is offered the same flat object, so a key such as worldHPBase sets that
        // field in each loaded record that has one of this name.
        if (const auto& record = records[slot])
            OverrideGameData(*record, entries);
        else
            Base::Log::Error("[GameData] Cannot override {}, which is not loaded.", kAssetNames[slot]);
    }
}

void OrbixGameDataService::OverrideGameData(GameDataRecord& gameData, const nlohmann::json& gameDataOverride) {
    const Base::Place record = Base::PlaceOf(gameData);
    // The walk goes over the record's fields, not over the keys, so a key that matches no field is
    // passed over without a message.
    for (const Base::Field& field : record.type->fields) {
        const auto entry = gameDataOverride.find(field.name);
        if (entry == gameDataOverride.end())
            continue;
        Base::Log::Info("[GameData] Update variable : {} to {}.", field.name,
                        entry->is_string() ? entry->get<std::string>() : entry->dump());
        // Guarded for each field by itself, so that one unusable value does not cost the record
        // its other overrides.
        Base::Log::Guarded(fmt::format("[GameData] Cannot override {}", field.name),
                           [&] { OverrideField(field.In(record), *entry); });
    }
}

}  // namespace Game
