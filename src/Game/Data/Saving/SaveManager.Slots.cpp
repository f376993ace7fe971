#include "Game/Data/Saving/SaveManager.h"

#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Game/Data/Saving/Cloud/CloudSaveFiles.h"
#include "Game/Data/Saving/EncryptExtension.h"
#include "Game/Online/AppPlatformManager.h"
#include "Game/Online/AuthentificationManager.h"

namespace Game {
namespace {

namespace Files = Base::Files;
namespace Preferences = Engine::Preferences;

constexpr std::string_view kCurrentSaveKey = "CURRENT_SAVE_KEY";
constexpr std::string_view kLocalSaveJustLoadedKey = "LOCAL_SAVE_LOADED_KEY";
// How long the upload of one file may take before the next one starts.
constexpr double kSlotUploadSeconds = 3;

// Nothing for a blank name, or one that would lead out of the slots' folder.
std::optional<std::string> SlotName(std::string_view saveName) {
    std::string name = Base::ToLower(Base::Trim(saveName));
    if (Files::IsPlainName(name))
        return name;
    if (!name.empty())
        Base::Log::Error(R"([SaveManager] "{}" cannot be the name of a save slot.)", name);
    return std::nullopt;
}

}  // namespace

std::filesystem::path SaveManager::BackupSavePath() const {
    return Engine::Application::DataFolder() / kLocalSaveFolder;
}

std::string SaveManager::CurrentSaveName() const {
    return Preferences::GetString(kCurrentSaveKey, kDefaultSaveName);
}

void SaveManager::SetCurrentSaveName(std::string_view name) {
    Preferences::SetString(kCurrentSaveKey, name);
}

bool SaveManager::IsDefaultSave() const {
    return CurrentSaveName() == kDefaultSaveName;
}

bool SaveManager::LocalSaveJustLoaded() const {
    return Preferences::HasKey(kLocalSaveJustLoadedKey);
}

void SaveManager::SetLocalSaveJustLoaded() {
    Preferences::SetInt(kLocalSaveJustLoadedKey, 1);
}

void SaveManager::SetLocalSaveJustLoadedHandled() {
    Preferences::DeleteKey(kLocalSaveJustLoadedKey);
}

void SaveManager::SaveAs(std::string_view saveName) {
    if (const auto name = SlotName(saveName))
        SaveTo(BackupSavePath() / *name);
}

void SaveManager::SaveTo(const std::filesystem::path& folder) {
    SaveImmediate();
    Files::MakeFolders(folder);
    for (const IBaseData* data : DataSingletons())
        CopyFileTo(data->SavePath(), folder);
}

void SaveManager::CopyFileTo(const std::filesystem::path& source, const std::filesystem::path& folderDestination) {
    Files::Copy(source, folderDestination / source.filename());
}

void SaveManager::LoadLocalSave(std::string_view saveName) {
    const auto name = SlotName(saveName);
    if (!name)
        return;

    // There will be no save on quitting, so this is the last chance for what has been played since the last one.
    if (hasLoadedLocalData)
        SaveLocalData();
    SaveImmediate();
    if (IsDefaultSave())
        SaveTo(BackupSavePath() / kDefaultSaveName);

    const Files::Path folder = BackupSavePath() / *name;
    if (!Files::IsFolder(folder))
        return;

    // The name is stored first. If a crash left the slot's files passing for the default game, the next load would
    // copy them over the only copy of that game.
    const std::string formerName = CurrentSaveName();
    SetCurrentSaveName(*name);
    Preferences::Save();
    try {
        ReplaceLiveFiles(folder);
    } catch (const Base::FileError&) {
        SetCurrentSaveName(formerName);
        Preferences::Save();
        throw;
    }
    hasLoadedSlot = true;
    SetLocalSaveJustLoaded();
    Preferences::Save();
    QuitGame();
}

// Every file is copied beside its place before the first is moved in, so that a full disk cannot leave the live files
// half of one game and half of another. The generations of the live files go first, so that none of the game before
// can stand in for a file of the slot's, and come back once all are in.
void SaveManager::ReplaceLiveFiles(const std::filesystem::path& slotFolder) {
    const auto staged = [](const Files::Path& live) { return Files::Path(live.string() + ".incoming"); };

    std::map<Files::Path, std::string> contents;
    for (const Files::Path& file : Files::ListFiles(slotFolder)) {
        const Files::Path live = Engine::Application::DataFolder() / file.filename();
        const std::string bytes = Files::Read(file);
        Files::WriteAtomically(staged(live), bytes);
        contents[live] = bytes;
    }
    for (const auto& entry : contents)
        Files::Delete(Files::GenerationOf(entry.first));

    try {
        for (const auto& entry : contents)
            Files::Rename(staged(entry.first), entry.first);
    } catch (const Base::FileError&) {
        SaveLocalData();
        SaveImmediate();
        throw;
    }

    for (const auto& [live, bytes] : contents) {
        try {
            Files::WriteAtomically(Files::GenerationOf(live), bytes);
        } catch (const Base::FileError& error) {
            // The file is whole; its next save writes the generation.
            Base::Log::Warning("[SaveManager] {}", error.what());
        }
    }
    for (const IBaseData* data : DataSingletons()) {
        if (const auto copied = contents.find(data->SavePath()); copied != contents.end())
            Preferences::SetString(data->HashKey(), EncryptExtension::GetMD5Hash(copied->second));
    }
}

void SaveManager::LoadDefaultSave() {
    if (!IsDefaultSave())
        LoadLocalSave(kDefaultSaveName);
}

std::vector<std::string> SaveManager::GetLocalSaves() const {
    std::vector<std::string> names;
    for (const Files::Path& folder : Files::ListFolders(BackupSavePath())) {
        if (folder.filename() != kDefaultSaveName)
            names.push_back(folder.filename());
    }
    return names;
}

std::vector<std::string> SaveManager::GetLocalSavesList() {
    return Instance()->GetLocalSaves();
}

void SaveManager::UploadAllToServer() {
    StartRoutine(UploadAllToServerCoroutine());
}

void SaveManager::DownloadAllFromServer() {
    StartRoutine(DownloadAllFromServerCoroutine());
}

Engine::Routine SaveManager::SignInToAppPlatformWhenNeeded() {
    const auto authentication = AuthentificationManager::Instance();
    if (!authentication || !authentication->AppPlatformUserId().empty())
        co_return;
    co_await authentication->HandleAppPlatformAuthentification(
        [](std::optional<Services::AppPlatform::User> user, bool) {
            Base::Log::Info("[SaveManager] App platform user {}: {}", user ? user->id : "none",
                            user ? "signed in" : "sign-in failed");
        });
}

Engine::Routine SaveManager::UploadAllToServerCoroutine() {
    co_await SignInToAppPlatformWhenNeeded();
    for (const std::string& slot : GetLocalSaves()) {
        for (const Files::Path& file : Files::ListFiles(BackupSavePath() / slot)) {
            std::optional<SaveDictionary> data;
            try {
                const std::string text = Files::Read(file);
                data = text.empty() ? std::optional<SaveDictionary>(SaveDictionary())
                                    : EncryptExtension::BinaryDecompressAndDecrypt(text);
            } catch (const Base::Error&) {
                data.reset();
            }
            const auto platform = AppPlatformManager::Instance();
            if (!data || !platform) {
                Base::Log::Warning("Couldn't read file and decompress file : '{}'", file.string());
                continue;
            }
            const auto reply = std::make_shared<std::optional<Services::Reply>>();
            platform->UploadLocalSaveToCloud(slot, file.stem().string(), CloudSaveFiles::ToJson(*data),
                                             [reply](const Services::Reply& answer) { *reply = answer; });
            const double deadline = Engine::Time::RealElapsed() + kSlotUploadSeconds;
            co_await Until([reply, deadline] { return reply->has_value() || Engine::Time::RealElapsed() >= deadline; });
            if (!*reply)
                Base::Log::Warning("Upload of save timed out: '{}' had no answer within {} s", file.string(),
                                   kSlotUploadSeconds);
            else if ((*reply)->Ok())
                Base::Log::Info("Upload of file success");
            else
                Base::Log::Warning("Upload of save was cancelled or faulted. Reason : {}", (*reply)->error);
        }
    }
}

Engine::Routine SaveManager::DownloadAllFromServerCoroutine() {
    co_await SignInToAppPlatformWhenNeeded();
    Files::MakeFolders(BackupSavePath());
    if (const auto platform = AppPlatformManager::Instance())
        platform->FetchAllCloudSavesLocally(BackupSavePath());
}

}  // namespace Game
