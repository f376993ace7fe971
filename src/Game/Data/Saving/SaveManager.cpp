#include "Game/Data/Saving/SaveManager.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Engine/Application.h"
#include "Engine/Background.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/AppData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SaveWriter.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Online/AuthentificationManager.h"
#include "QZR/Localization/Localization.h"

namespace Game {
namespace {

constexpr std::string_view kDamagedSaveKey = "DAMAGED_SAVE_KEY";

// A save and its checksum are committed together: until the checksums are on the disk, the marker stays, and the next
// start trusts none of them.
void StoreChecksums(SaveWriter& writer) {
    for (const auto& [key, checksum] : writer.TakeChecksums())
        Engine::Preferences::SetString(key, checksum);
    if (Engine::Preferences::Save())
        writer.RemoveMarker();
}

}  // namespace

REGISTER(SaveManager)

SaveManager::SaveManager() : writer(std::make_shared<SaveWriter>()) {
    _persistent = true;
}

std::vector<IBaseData*> SaveManager::DataSingletons() {
    return {&*AppData::Instance(), &*PlayerData::Instance(), &*StatisticsData::Instance(), &*WorldData::Instance(),
            &*TimeData::Instance()};
}

void SaveManager::Initialize() {
    lastSaveTime = Engine::Time::Now();
    // Removed first, so that a second call leaves one subscription of each.
    GameManager::onGameLoaded.Remove(this, &SaveManager::OnGameLoaded);
    GameManager::onGameReset.Remove(this, &SaveManager::OnGameReset);
    GameManager::onTimeTravel.Remove(this, &SaveManager::OnTimeTravel);
    GameManager::onGameLoaded.Add(this, &SaveManager::OnGameLoaded);
    GameManager::onGameReset.Add(this, &SaveManager::OnGameReset);
    GameManager::onTimeTravel.Add(this, &SaveManager::OnTimeTravel);
    AuthentificationManager::updateOnlineConnected.Remove(this, &SaveManager::OnOnlineConnectionChanged);
    AuthentificationManager::updateOnlineConnected.Add(this, &SaveManager::OnOnlineConnectionChanged);
    _onlineSavingState = OnlineSavingState::IDLING;
}

void SaveManager::WriteToFileAsync(SaveDictionary content, std::filesystem::path path, std::string playerPrefHashKey) {
    if (hasLoadedSlot)
        return;
    AddFileToWrite(std::move(content), std::move(path), std::move(playerPrefHashKey));
    if (writer->ClaimWorker())
        Engine::Background::Run([shared = writer] { shared->Work(); },
                                [shared = writer] {
                                    StoreChecksums(*shared);
                                    if (const auto self = Instance())
                                        self->SayDiskSpace();
                                });
}

void SaveManager::AddFileToWrite(SaveDictionary content, std::filesystem::path path, std::string playerPrefHashKey) {
    writer->Add({std::move(content), std::move(path), std::move(playerPrefHashKey)});
}

void SaveManager::DiscardPendingWrites(const std::filesystem::path& path) {
    writer->Discard(path);
}

void SaveManager::SaveImmediate() {
    writer->Drain();
    StoreChecksums(*writer);
    SayDiskSpace();
}

// A full disk fails every save until there is room, so it is said when it begins and when it ends, not for each file.
void SaveManager::SayDiskSpace() {
    const std::optional<std::string> diskFull = writer->DiskFull();
    if (diskFull.has_value() == isDiskFullSaid)
        return;
    isDiskFullSaid = diskFull.has_value();
    if (diskFull)
        Base::Log::Error("[SaveManager] The disk is full: progress cannot be saved until there is room. {}", *diskFull);
    else
        Base::Log::Info("[SaveManager] There is room on the disk again: progress is saved.");
    Toast(diskFull ? diskFullKeyID : diskRoomKeyID);
}

void SaveManager::Toast(const std::string& key) {
    OverlayText::DisplayText(QZR::Localization::Localize(key));
}

void SaveManager::SaveLocalData() {
    for (IBaseData* data : DataSingletons())
        data->SaveData();
    Base::Log::Info("[SaveManager] Locally saved");
}

void SaveManager::LoadlocalData() {
    // The agreement is saved before the load, and the check that follows must find file and checksum in step.
    SaveImmediate();
    for (IBaseData* data : DataSingletons()) {
        data->LoadData();
        if (data->IsLostToDamage())
            Engine::Preferences::SetInt(kDamagedSaveKey, 1);
    }
    hasLoadedLocalData = true;
}

bool SaveManager::IsLocalSaveDamaged() const {
    return Engine::Preferences::HasKey(kDamagedSaveKey);
}

void SaveManager::ForgetLocalSaveDamage() {
    Engine::Preferences::DeleteKey(kDamagedSaveKey);
}

void SaveManager::CheckCheaters() {
    // The last run was killed while it saved, so its checksums prove nothing.
    if (Base::Files::Exists(Engine::Application::DataFolder() / SaveWriter::kMarkerName)) {
        for (const IBaseData* data : DataSingletons())
            Engine::Preferences::DeleteKey(data->HashKey());
    }

    const IBaseData* unchecked = TimeData::Instance().Get();
    for (IBaseData* data : DataSingletons()) {
        if (data != unchecked)
            data->CheckCheaters();
    }

    // What was lost to damage stands again at once, as its defaults: with its damaged copies aside and nothing in
    // their place, a kill before the next save would make the next start a first one, which wipes the files that are
    // still whole and forgets the damage. Only now, for a marker left by a killed run must be seen first.
    bool isAnyLost = false;
    for (IBaseData* data : DataSingletons()) {
        if (data->IsLostToDamage()) {
            data->SaveData();
            isAnyLost = true;
        }
    }
    if (isAnyLost)
        SaveImmediate();
}

void SaveManager::DeleteLocalData() {
    PlayerData::Instance()->DeleteData(true);
    StatisticsData::Instance()->DeleteData(false);
    WorldData::Instance()->DeleteData(true);
    TimeData::Instance()->DeleteData(false);

    AppData::Instance()->ResetCloudSaveData();
    AppData::Instance()->SaveData();
    SaveImmediate();
    if (AuthenticatedOnline())
        DeleteCloudDataAndQuit();
    else
        QuitGame();
}

void SaveManager::QuitGame() {
    Engine::Application::RequestQuit();
}

}  // namespace Game
