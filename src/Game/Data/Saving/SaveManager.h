#pragma once

#include "Base/Event.h"
#include "Game/Data/Saving/DataInstance.h"
#include "Hollowpine/Core/Singleton.h"

namespace Game {

class BackendCloudSavingService;
class CloudBackend;
class Popup_LoadFromCloud;
class Popup_Waiting;
class SaveWriter;
namespace CloudSaveTransfers {
struct Manifest;
}

// The way from the data singletons to their files: it queues their saves for a background thread, stores the
// checksums of what was written, loads them all at the start, and keeps named copies of the files.
//
// While the player is signed in to the backend it also keeps a copy of the save in the cloud (SaveManager.Cloud.cpp):
// two JSON files in a folder that the cloud-saving service keeps in step. Nothing is uploaded until a check since the
// start has compared the cloud copy with the local save, so a new install never overwrites a cloud save unasked.
class SaveManager : public Hollowpine::Singleton<SaveManager> {
public:
    static constexpr std::string_view kLocalSaveFolder = "SAVES";
    static constexpr std::string_view kDefaultSaveName = "default_save";
    static constexpr std::string_view APPDATA_FILENAME = "appData.dat";
    static constexpr std::string_view ALLPLAYER_DATA_FILENAME = "allPlayerData.dat";

    enum class OnlineSavingState { IDLING, LOADING, SAVING };
    enum class PlayerCloudSaveState { OFFLINE, EXISTS, FETCHED, SYNCED };
    enum class CloudSaveRequestResponse {
        ERROR_LOADING,
        NO_SAVE_SUCCESS,
        NO_SAVE_ERROR,
        LOCAL_SAVE_MORE_RECENT,
        USER_CHOICE_GET_CLOUD,
        USER_CHOICE_KEEP_LOCAL_SUCCESS,
        USER_CHOICE_KEEP_LOCAL_ERROR,
        USER_CHOICE_CANCEL,
    };
    using SavedCallback = std::function<void(bool success)>;
    using LoadedCallback = std::function<void(std::optional<DataInstance> data, bool success)>;
    using ResponseCallback = std::function<void(CloudSaveRequestResponse response)>;

    // After each successful upload.
    static inline Base::Event<> onSavedGame;

    Base::DateTime lastSaveTime;
    float autoSaveIntervalSeconds = 300;
    float loadSaveTimeoutSeconds = 30;
    std::string loadingDataPopupWaitingKeyID = "GUI_Overlay_texts_3";
    std::string couldNotLoadDataFromServerKeyID = "GUI_Overlay_texts_22";
    std::string localDataSavedSuccessKeyID = "GUI_Overlay_Texts_42";
    std::string errorSavingLocalDataKeyID = "GUI_Overlay_Texts_43";
    std::string cloudSavingCancelDisconnectKeyID = "GUI_Overlay_Texts_49";
    std::string diskFullKeyID = "saves_disk_full";
    std::string diskRoomKeyID = "saves_disk_room";

    SaveManager();

    void Initialize();

    // Returns at once. With an empty key no checksum is stored.
    void WriteToFileAsync(SaveDictionary content, std::filesystem::path path, std::string playerPrefHashKey);
    // Only queues: the next save or flush writes it. Any thread may call this.
    void AddFileToWrite(SaveDictionary content, std::filesystem::path path, std::string playerPrefHashKey = {});
    void DiscardPendingWrites(const std::filesystem::path& path);
    // Returns once all that is queued is on the disk, with its checksums.
    void SaveImmediate();

    void SaveLocalData();
    void LoadlocalData();
    void CheckCheaters();
    // Wipes the player's progress, empties their cloud save when signed in, signs out and quits.
    void DeleteLocalData();
    void QuitGame();

    // The cloud copy. Each operation calls back once, on the main thread; a refusal leaves the state of one under way
    // alone.
    OnlineSavingState GetOnlineSavingState() const { return _onlineSavingState; }
    PlayerCloudSaveState GetPlayerCloudSaveState() const { return playerCloudSaveState; }
    bool IsOnlineInit() const { return _isOnlineInit; }
    // Signed in to the backend, so that the cloud copy is kept.
    bool AuthenticatedOnline() const;
    // Saves locally, then uploads when signed in, synced and idle.
    void SaveAndSendToCloud(SavedCallback callback = {});
    void LoadAllDataFromCloud(LoadedCallback callback);
    // True to keep the local save without asking.
    bool CompareWithLocalSave(const DataInstance* cloudDataInstance) const;
    // A singleton's file and its generation were both damaged, so that it loaded its defaults. Such a save is never
    // sent to the cloud unasked: until the player has chosen, every check offers the cloud copy. Kept across runs.
    bool IsLocalSaveDamaged() const;
    // Starts the comparison of the cloud copy with the local save, which may ask the player. Returns at once.
    void StartCheckCloudSaveCoroutine(ResponseCallback responseCallback, Engine::Ref<Popup_Waiting> popupWaiting,
                                      Engine::Ref<Popup_LoadFromCloud> popupLoadFromCloud);
    void StartOrStopAutosave(bool startIt);
    void SetupBackend();

    // The older copy of the save: the app platform's documents "AppData" and "AllPlayerData" of the signed-in user
    // (SaveManager.DocStore.cpp). Each calls back once: its outcome, or else its time-out.
    using DocumentLoaded = std::function<void(std::optional<SaveDictionary> data)>;
    using InstanceLoaded = std::function<void(std::optional<DataInstance> data)>;
    using TimedOut = std::function<void()>;
    void SaveAppDataDocStore(SavedCallback callback, TimedOut timeoutCallback, bool setShouldLoadLegacyToTrue = false);
    void SaveAllPlayerDataDocStore(SavedCallback callback, TimedOut timeoutCallback);
    void SaveDocument(SavedCallback callback, TimedOut timeoutCallback, float timeout, std::string documentName,
                      const SaveDictionary& documentData);
    void SaveAllDataToDocStore(SavedCallback callback);
    // Nullopt when the document does not exist or cannot be read.
    void GetSaveFromDocStore(DocumentLoaded callback, TimedOut timeoutCallback, float timeout,
                             std::string documentName);
    // Nullopt unless both documents were read.
    void LoadAllDataFromDocStore(InstanceLoaded callback, TimedOut timeoutCallback);
    void LoadAllDataFromAppPlatform(InstanceLoaded callback, TimedOut timeoutCallback) {
        LoadAllDataFromDocStore(std::move(callback), std::move(timeoutCallback));
    }
    // The file's place in the cloud-saving service's folder; the folder itself for an empty name.
    std::filesystem::path GetBackendPath(std::string_view fileName) const;

    // Save slots: folders of copies of the live files. Their names are trimmed and in lower case.
    std::filesystem::path BackupSavePath() const;
    std::string CurrentSaveName() const;
    void SetCurrentSaveName(std::string_view name);
    bool IsDefaultSave() const;
    // From the loading of a slot until the next start has handled it.
    bool LocalSaveJustLoaded() const;
    void SetLocalSaveJustLoaded();
    void SetLocalSaveJustLoadedHandled();

    // These three throw FileError, and stop, at a file that they cannot copy.
    void SaveAs(std::string_view saveName);
    void SaveTo(const std::filesystem::path& folder);
    void CopyFileTo(const std::filesystem::path& source, const std::filesystem::path& folderDestination);

    // Puts the slot's files in place of the live ones and quits; nothing more is saved in this run.
    // On a FileError the running game stays the live one.
    void LoadLocalSave(std::string_view saveName);
    void LoadDefaultSave();
    // Without the default slot.
    std::vector<std::string> GetLocalSaves() const;
    static std::vector<std::string> GetLocalSavesList();
    // Developer tools: copy every slot but the default one to the documents of the app platform's user, or bring
    // the copies there into "SAVES". Each signs in to the app platform when nobody is, and returns at once.
    void UploadAllToServer();
    void DownloadAllFromServer();

private:
    // In the order in which they are saved and loaded.
    static std::vector<IBaseData*> DataSingletons();

    void OnQuit() override { SaveImmediate(); }
    void OnDestroy() override { SaveImmediate(); }
    void OnGameLoaded() { StartOrStopAutosave(true); }
    void OnGameReset() { StartOrStopAutosave(false); }
    void OnTimeTravel() { SaveAndSendToCloud(); }
    void OnOnlineConnectionChanged();

    void ReplaceLiveFiles(const std::filesystem::path& slotFolder);
    void ForgetLocalSaveDamage();
    Engine::Routine SignInToAppPlatformWhenNeeded();
    Engine::Routine UploadAllToServerCoroutine();
    Engine::Routine DownloadAllFromServerCoroutine();

    void SaveToCloud(SavedCallback callback);
    void SaveAllDataToBackend(SavedCallback callback);
    void HandleSavedToCloud(bool success, SavedCallback callback);
    void LoadFromCloud(LoadedCallback callback);
    void HandleLoadedFromCloud(std::optional<DataInstance> data, LoadedCallback callback);
    void HandleCloudProcessError(std::string_view message, const SavedCallback& callback);
    void HandleCloudProcessError(std::string_view message, const LoadedCallback& callback);
    // What either of those does before it answers.
    void EndCloudProcessOffline(std::string_view message);
    void RefuseCloudProcess(std::string_view message, std::function<void()> answer) const;
    void LoadAllDataFromBackend(LoadedCallback callback, std::function<void(std::string_view message)> failure);
    Engine::Routine WaitLoadBackendSave(LoadedCallback callback, std::function<void(std::string_view)> failure,
                                        int loadNumber);
    void LookAgainForMissingFile(std::shared_ptr<CloudBackend> backend, std::string manifestId, int loadNumber);
    Engine::Routine CheckAndCompareCloudSave(ResponseCallback responseCallback, Engine::Ref<Popup_Waiting> waiting,
                                             Engine::Ref<Popup_LoadFromCloud> loadFromCloud);
    Engine::Routine AutoSaveCoroutine();
    Engine::Routine AutoCheckLoadCloudSaveCoroutine();
    void OnCloudUpdateReceived(const CloudSaveTransfers::Manifest& manifest);
    // After the writer's files: says, once, that the disk has become full, or has room again.
    void SayDiskSpace();
    // How the save manager tells the player how a save or a load went: the text of that key, shown over the game.
    static void Toast(const std::string& key);
    void OnCloudError(std::string message);
    void DeleteCloudDataAndQuit();
    Engine::Ref<BackendCloudSavingService> CloudService();
    Engine::Routine TimeDocumentOut(std::shared_ptr<bool> answered, float timeout, TimedOut timeoutCallback);

    // Shared with the background work, which may outlast this component.
    std::shared_ptr<SaveWriter> writer;
    bool hasLoadedLocalData = false;  // until then the singletons hold nothing worth saving
    bool hasLoadedSlot = false;
    bool isDiskFullSaid = false;

    OnlineSavingState _onlineSavingState = OnlineSavingState::IDLING;
    PlayerCloudSaveState playerCloudSaveState = PlayerCloudSaveState::OFFLINE;
    bool _isOnlineInit = false;
    bool isSettingUpBackend = false;
    bool listensToCloudService = false;
    // The manifest of the fetch under way lists both files.
    bool cloudListsBothFiles = false;
    // Each fetch of the cloud copy has a number, so that a late answer of an earlier one changes nothing.
    int loadNumber = 0;
    bool loadFailed = false;
    Engine::RoutineHandle autoSaveCoroutine;
    Engine::RoutineHandle cloudSaveCheckCoroutine;

    DESCRIBE(SaveManager, Hollowpine::SingletonBase, lastSaveTime, autoSaveIntervalSeconds, loadSaveTimeoutSeconds,
             loadingDataPopupWaitingKeyID, couldNotLoadDataFromServerKeyID, localDataSavedSuccessKeyID,
             errorSavingLocalDataKeyID, cloudSavingCancelDisconnectKeyID, diskFullKeyID, diskRoomKeyID,
             _onlineSavingState, playerCloudSaveState, _isOnlineInit, UploadAllToServer, DownloadAllFromServer)
};

}  // namespace Game
