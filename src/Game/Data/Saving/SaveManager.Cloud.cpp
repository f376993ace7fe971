// The cloud copy of the save: its files, the fetch and the comparison with the local save, and the uploads.

#include "Game/Data/Saving/SaveManager.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Engine/Application.h"
#include "Engine/Time.h"
#include "Game/Data/AppData.h"
#include "Game/Data/Saving/Cloud/BackendCloudSavingService.h"
#include "Game/Data/Saving/Cloud/CloudSaveFiles.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_CloseApp.h"
#include "Game/Popups/System/Popup_LoadFromCloud.h"
#include "Game/Popups/System/Popup_Waiting.h"
#include "QZR/Localization/Localization.h"

namespace Game {
namespace {

using QZR::Localization;

constexpr float kPollingIntervalSeconds = 10;

std::string_view StateName(SaveManager::OnlineSavingState state) {
    switch (state) {
    case SaveManager::OnlineSavingState::IDLING: return "IDLING";
    case SaveManager::OnlineSavingState::LOADING: return "LOADING";
    case SaveManager::OnlineSavingState::SAVING: return "SAVING";
    }
    return "?";
}

// Accepts an empty reference, as for a check started without a conflict popup, and leaves an
// inactive popup alone.
void Hide(const Engine::Ref<Popup>& popup) {
    if (popup && popup->Owner().IsActive())
        popup->HidePopup();
}

// Shared by the check and the three answers of its popup.
struct CloudCheck {
    SaveManager::ResponseCallback respond;
    Engine::Ref<Popup_Waiting> waiting;
    Engine::Ref<Popup_LoadFromCloud> loadFromCloud;
    // The load's callback sets it, and CheckAndCompareCloudSave waits for it before it looks at
    // the two fields below.
    bool done = false;
    bool success = false;
    std::optional<DataInstance> data;

    void Answer(SaveManager::CloudSaveRequestResponse response) const {
        if (respond)
            respond(response);
    }
};

}  // namespace

bool SaveManager::AuthenticatedOnline() const {
    const auto backend = CloudBackend::Current();
    return backend && backend->SignedIn();
}

// The boot's template puts the service beside the manager; a manager made on its own gets one here.
Engine::Ref<BackendCloudSavingService> SaveManager::CloudService() {
    return &Owner().Ensure<BackendCloudSavingService>();
}

std::filesystem::path SaveManager::GetBackendPath(std::string_view fileName) const {
    const auto backend = CloudBackend::Current();
    // Worked out anew on each call, as the signed-in player may change; without a backend the id
    // is 0.
    const std::filesystem::path folder = BackendCloudSavingService::FolderOf(backend ? backend->PlayerId() : 0);
    return fileName.empty() ? folder / "" : folder / fileName;
}

void SaveManager::SaveAndSendToCloud(SavedCallback callback) {
    // Comes before the cloud tests, so the local save is made even when the upload is refused.
    SaveLocalData();
    Base::Log::Info("[SaveManager] SavingToCloud....");
    const bool signedIn = AuthenticatedOnline();
    const bool synced = playerCloudSaveState == PlayerCloudSaveState::SYNCED;
    // SYNCED means that a load has seen what the cloud holds. Without it an upload could replace a
    // save from another device that has not been compared with this one.
    if (_onlineSavingState == OnlineSavingState::IDLING && signedIn && synced) {
        _onlineSavingState = OnlineSavingState::SAVING;
        SaveToCloud(std::move(callback));
        return;
    }
    const std::string_view message = !signedIn ? "Not authenticated to online service."
                                     : synced  ? "A saving process is already ongoing."
                                               : "Couldn't check the save on the server beforehand.";
    // A running process owns both states. HandleCloudProcessError would set them to IDLING and
    // OFFLINE under it, so a refusal just answers.
    if (_onlineSavingState != OnlineSavingState::IDLING) {
        return RefuseCloudProcess(message, [&] {
            if (callback)
                callback(false);
        });
    }
    HandleCloudProcessError(message, callback);
}

void SaveManager::SaveToCloud(SavedCallback callback) {
    Base::Log::Info("[SaveManager] SaveToCloud called");
    const Engine::Ref<SaveManager> self = this;
    SaveAllDataToBackend([self, callback = std::move(callback)](bool success) {
        if (self)
            self->HandleSavedToCloud(success, callback);
    });
}

// Writes both files to the player's local backend folder and tells the service. The callback runs
// before this returns, and its success says that the files are written there, not that the server
// has them.
void SaveManager::SaveAllDataToBackend(SavedCallback callback) {
    try {
        Base::Files::MakeFolders(GetBackendPath(""));
        Base::Files::WriteAtomically(GetBackendPath(APPDATA_FILENAME),
                                     CloudSaveFiles::ToJson(AppData::Instance()->GetDictionaryToSerialize()));
        Base::Files::WriteAtomically(GetBackendPath(ALLPLAYER_DATA_FILENAME),
                                     CloudSaveFiles::ToJson(CloudSaveFiles::AllPlayerData()));
    } catch (const Base::FileError& error) {
        Base::Log::Warning("[SaveManager] {}", error.what());
        return callback(false);
    }
    // Waits for both files: a failure at either skips it, so the service is not told of half a
    // save.
    CloudService()->FilesWritten();
    callback(true);
}

void SaveManager::HandleSavedToCloud(bool success, SavedCallback callback) {
    _onlineSavingState = OnlineSavingState::IDLING;
    if (!success)
        return HandleCloudProcessError("Error saving game.", callback);
    Base::Log::Info("[SaveManager] Saved with success !");
    lastSaveTime = Engine::Time::Now();
    onSavedGame.Raise();
    if (callback)
        callback(true);
}

// The callback must hold a function: a refusal and a finished load call it untested.
void SaveManager::LoadAllDataFromCloud(LoadedCallback callback) {
    Base::Log::Info("[SaveManager] Loading game progress from the cloud.");
    const bool signedIn = AuthenticatedOnline();
    if (_onlineSavingState != OnlineSavingState::IDLING) {
        return RefuseCloudProcess(signedIn ? "Another process is already ongoing."
                                           : "Not authenticated to online service.",
                                  [&] { callback(std::nullopt, false); });
    }
    if (!signedIn)
        return HandleCloudProcessError("Not authenticated to online service.", callback);
    _onlineSavingState = OnlineSavingState::LOADING;
    LoadFromCloud(std::move(callback));
}

void SaveManager::LoadFromCloud(LoadedCallback callback) {
    const Engine::Ref<SaveManager> self = this;
    LoadAllDataFromBackend(
        [self, callback](std::optional<DataInstance> data, bool) {
            Base::Log::Info("[LoadCloudSave] LoadFromCloud called, playerCloudSaveState set to SYNCED");
            if (self)
                self->HandleLoadedFromCloud(std::move(data), callback);
        },
        [self, callback](std::string_view message) {
            Base::Log::Info("[LoadCloudSave] Timeout from server called, Set to OFFLINE");
            if (self)
                self->HandleCloudProcessError(message, callback);
        });
}

void SaveManager::HandleLoadedFromCloud(std::optional<DataInstance> data, LoadedCallback callback) {
    Base::Log::Info("[SaveManager] HandleLoadedFromCloud called");
    // SYNCED also when the cloud holds no whole save: the load has shown that there is nothing to
    // compare, and the first upload needs this state.
    playerCloudSaveState = PlayerCloudSaveState::SYNCED;
    _onlineSavingState = OnlineSavingState::IDLING;
    callback(std::move(data), true);
}

void SaveManager::EndCloudProcessOffline(std::string_view message) {
    // Logged first, as the message names the state that the lines below reset.
    Base::Log::Warning("[SaveManager] Error while {} : {}", StateName(_onlineSavingState), message);
    playerCloudSaveState = PlayerCloudSaveState::OFFLINE;
    _onlineSavingState = OnlineSavingState::IDLING;
}

void SaveManager::HandleCloudProcessError(std::string_view message, const SavedCallback& callback) {
    EndCloudProcessOffline(message);
    if (callback)
        callback(false);
}

void SaveManager::HandleCloudProcessError(std::string_view message, const LoadedCallback& callback) {
    EndCloudProcessOffline(message);
    if (callback)
        callback(std::nullopt, false);
}

// A refusal because another load or save is under way leaves that one's states alone.
void SaveManager::RefuseCloudProcess(std::string_view message, std::function<void()> answer) const {
    Base::Log::Warning("[SaveManager] Refused while {} : {}", StateName(_onlineSavingState), message);
    answer();
}

// Starts a fetch from scratch. The raised loadNumber makes the callbacks of earlier fetches stale:
// once load 5 has started, a late download of load 4 finds that 4 is not 5 and changes nothing.
void SaveManager::LoadAllDataFromBackend(LoadedCallback callback, std::function<void(std::string_view)> failure) {
    playerCloudSaveState = PlayerCloudSaveState::OFFLINE;
    loadFailed = false;
    cloudListsBothFiles = false;
    StartRoutine(WaitLoadBackendSave(std::move(callback), std::move(failure), ++loadNumber));
}

// Runs one fetch: waits for pending uploads, gets the manifest, downloads the files if they
// differ, then reads both. The callbacks of the transfers do not resume the routine; they set
// playerCloudSaveState, loadFailed and cloudListsBothFiles, which it polls. The parameters are
// taken by value because the routine outlives the call that starts it.
Engine::Routine SaveManager::WaitLoadBackendSave(LoadedCallback callback, std::function<void(std::string_view)> failure,
                                                 int number) {
    // One deadline for all the waiting, so a slow upload shortens the time left for the manifest
    // and the download.
    const double deadline = Engine::Time::Elapsed() + loadSaveTimeoutSeconds;
    const auto backend = CloudBackend::Current();
    const auto service = CloudService();
    if (!backend)
        co_return failure("Not authenticated to online service.");
    // A copy that is still on its way up would be taken for an older one, and replaced.
    co_await Until([&] { return !service || !service->HasPendingUpload() || Engine::Time::Elapsed() >= deadline; });

    const Engine::Ref<SaveManager> self = this;
    CloudSaveTransfers::GetManifest(
        backend, false,
        [self, number, backend](std::optional<CloudSaveTransfers::Manifest> manifest,
                                const CloudSaveTransfers::Error&) {
            // A missing manifest sets nothing, so the routine waits until its deadline and reports
            // a time-out.
            if (!self || self->loadNumber != number || !manifest)
                return;
            for (const auto& entry : manifest->entries) {
                Base::Log::Info("[LoadCloudSave] Reading manifest : {}, {}, {}, {}, {}", entry.key, entry.size,
                                entry.bucketName, entry.lastModified, entry.eTag);
            }
            const auto* app = manifest->Find(APPDATA_FILENAME);
            const auto* all = manifest->Find(ALLPLAYER_DATA_FILENAME);
            // A manifest with one of the two files, or neither, is a finished fetch without a
            // save: cloudListsBothFiles stays false.
            if (!app || !all) {
                self->playerCloudSaveState = PlayerCloudSaveState::FETCHED;
                return;
            }
            self->cloudListsBothFiles = true;
            // EXISTS marks a save that is listed but not yet known to be here.
            // OnCloudUpdateReceived may also raise it to FETCHED.
            self->playerCloudSaveState = PlayerCloudSaveState::EXISTS;
            // Compares the local copy's checksum with the server's tag. A copy that is absent or
            // cannot be read counts as different and so leads to the download.
            const auto matches = [&](const CloudSaveTransfers::ManifestEntry& entry) {
                const std::filesystem::path path = self->GetBackendPath(entry.key);
                try {
                    return Base::Files::Exists(path) &&
                           CloudSaveTransfers::Checksum(Base::Files::Read(path)) == entry.eTag;
                } catch (const Base::FileError&) {
                    return false;
                }
            };
            if (matches(*app) && matches(*all)) {
                self->playerCloudSaveState = PlayerCloudSaveState::FETCHED;
                return;
            }
            CloudSaveTransfers::DownloadFiles(
                backend, *manifest, self->GetBackendPath(""),
                [self, number, backend, id = manifest->id](const CloudSaveTransfers::Error& error) {
                    if (!self || self->loadNumber != number)
                        return;
                    // A missing object needs a second look at the manifest before the load is
                    // given up; the state stays EXISTS meanwhile, and the routine keeps waiting.
                    if (error.empty())
                        self->playerCloudSaveState = PlayerCloudSaveState::FETCHED;
                    else if (error == CloudSaveTransfers::kNoSuchObject)
                        self->LookAgainForMissingFile(backend, id, number);
                    else
                        self->loadFailed = true;
                });
        });

    // Ends when the files are fetched, the load has failed, a newer load has begun or time is up.
    // The newer load is tested for first below, as the states then belong to it.
    co_await Until([&] {
        return playerCloudSaveState == PlayerCloudSaveState::FETCHED || loadFailed || loadNumber != number ||
               Engine::Time::Elapsed() >= deadline;
    });
    Base::Log::Info("[LoadCloudSave] checking playerCloudSaveState");
    if (loadNumber != number)
        co_return;
    if (loadFailed)
        co_return failure("The cloud files did not arrive.");
    // Without a manifest, or with a download still under way, the folder holds nothing that may be trusted.
    if (playerCloudSaveState != PlayerCloudSaveState::FETCHED)
        co_return failure("Timeout from the server");

    DataInstance instance;
    Base::Log::Info("[SaveManager] Checking cloud files... for player {}", backend ? backend->PlayerId() : 0);
    // An empty instance with success is how "no cloud save" is told, and the check then sends the
    // local one.
    if (!cloudListsBothFiles) {
        Base::Log::Info("[SaveManager] No file found, no data is returned");
        co_return callback(std::move(instance), true);
    }
    instance.appData = CloudSaveFiles::Read(GetBackendPath(APPDATA_FILENAME));
    instance.allPlayerData = CloudSaveFiles::Read(GetBackendPath(ALLPLAYER_DATA_FILENAME));
    // A failure, not an empty instance: that would pass for a cloud without a save, and the local
    // one would be sent over it.
    if (!instance.HasBoth())
        co_return failure("The cloud files could not be read.");
    callback(std::move(instance), true);
}

// The server holds no file of a tag that its manifest lists. Unless another device has committed since, every later
// fetch would fail the same way, and no save would reach the cloud again: the copy is taken for no whole cloud save, as
// one whose file the server dropped, so that the local save is sent in its place, every file of it.
void SaveManager::LookAgainForMissingFile(std::shared_ptr<CloudBackend> backend, std::string manifestId, int number) {
    const Engine::Ref<SaveManager> self = this;
    CloudSaveTransfers::GetManifest(
        std::move(backend), false,
        [self, number, manifestId](std::optional<CloudSaveTransfers::Manifest> manifest,
                                   const CloudSaveTransfers::Error&) {
            if (!self || self->loadNumber != number)
                return;
            // The id tells whether another device has committed since. With a new manifest, or
            // none, this load fails, and a later one starts from a fresh list.
            if (!manifest || manifest->id != manifestId) {
                self->loadFailed = true;
                return;
            }
            Base::Log::Warning("[LoadCloudSave] The cloud manifest {} lists a file that the server does not hold: it "
                               "is no whole cloud save",
                               manifestId);
            // FETCHED with this flag off makes the waiting routine answer with an empty instance,
            // which leads the check to send the local save.
            self->cloudListsBothFiles = false;
            self->playerCloudSaveState = PlayerCloudSaveState::FETCHED;
        });
}

void SaveManager::SetupBackend() {
    const bool signedIn = AuthenticatedOnline();
    const auto service = CloudService();
    Base::Log::Info("[SaveManager] SetupBackend: set up {}, signed in {}, initializing {}", _isOnlineInit, signedIn,
                    service->IsInitializing());
    // Nothing to do when set up, signed out or already on the way. CheckAndCompareCloudSave clears
    // _isOnlineInit for another player, which lets the set-up run again.
    if (_isOnlineInit || !signedIn || isSettingUpBackend)
        return;
    // The set-up may be tried more than once, after a failure or for another player; the flag
    // keeps the handlers from being added again.
    if (!listensToCloudService) {
        listensToCloudService = true;
        BackendCloudSavingService::onUpdateReceived.Add(this, &SaveManager::OnCloudUpdateReceived);
        BackendCloudSavingService::onError.Add(this, &SaveManager::OnCloudError);
    }
    // Catches a set-up of the service that was not begun here, which isSettingUpBackend does not
    // know of.
    if (service->IsInitializing()) {
        Base::Log::Error("[SaveManager] The cloud-saving service is already being set up");
        return;
    }
    // Set before the call, so that a callback that comes at once is not undone by it.
    isSettingUpBackend = true;
    const Engine::Ref<SaveManager> self = this;
    service->Initialize(CloudBackend::Current(), kPollingIntervalSeconds, [self](bool success) {
        if (!self)
            return;
        self->isSettingUpBackend = false;
        self->_isOnlineInit = success;
        if (success)
            Base::Log::Info("[SaveManager] The cloud-saving service is set up");
        else
            Base::Log::Error("[SaveManager] The cloud-saving service could not be set up");
    });
}

void SaveManager::DeleteCloudDataAndQuit() {
    // Autosave stops first, lest it send the save again while the cloud data is being deleted.
    StartOrStopAutosave(false);
    const Engine::Ref<SaveManager> self = this;
    CloudService()->ReinitializeUserData(CloudBackend::Current(), kPollingIntervalSeconds, [self](bool success) {
        // The outcome changes only the log: the player is signed out either way, and the game
        // quits if the manager is still there.
        if (success)
            Base::Log::Info("[SaveManager] Data deleted on cloud!");
        else
            Base::Log::Error("[SaveManager] The cloud save could not be deleted");
        if (const auto backend = CloudBackend::Current())
            backend->SignOut();
        if (self)
            self->QuitGame();
    });
}

void SaveManager::OnCloudUpdateReceived(const CloudSaveTransfers::Manifest&) {
    // Only EXISTS may step up: an update that comes while no listed save is awaited must not make
    // the state look fetched.
    if (playerCloudSaveState == PlayerCloudSaveState::EXISTS)
        playerCloudSaveState = PlayerCloudSaveState::FETCHED;
}

void SaveManager::OnCloudError(std::string message) {
    Base::Log::Warning("[SaveManager] Cloud saving: {}", message);
}

// A player who signs out has nothing more to send, and one who signs in again must be checked before sending.
void SaveManager::OnOnlineConnectionChanged() {
    if (AuthenticatedOnline())
        return;
    autoSaveCoroutine.Stop();
    cloudSaveCheckCoroutine.Stop();
    // When idle, OFFLINE blocks uploads until the next check has succeeded; a process under way
    // keeps the state it relies on.
    if (_onlineSavingState == OnlineSavingState::IDLING)
        playerCloudSaveState = PlayerCloudSaveState::OFFLINE;
}

void SaveManager::StartOrStopAutosave(bool startIt) {
    if (!AuthenticatedOnline())
        return;
    // A running routine is stopped for a start too, so two do not run side by side and the
    // interval begins anew.
    if (autoSaveCoroutine.IsRunning()) {
        autoSaveCoroutine.Stop();
        Base::Log::Info("[SaveManager] Autosave was stopped");
    }
    if (startIt) {
        Base::Log::Info("[SaveManager] Autosave is started");
        autoSaveCoroutine = StartRoutine(AutoSaveCoroutine());
    }
    // Tied to the sync state and not to `startIt`: even a call that stops autosave starts the
    // check routine while the state is not SYNCED. Autosave's uploads are refused until a check
    // gets it there.
    cloudSaveCheckCoroutine.Stop();
    if (playerCloudSaveState != PlayerCloudSaveState::SYNCED)
        cloudSaveCheckCoroutine = StartRoutine(AutoCheckLoadCloudSaveCoroutine());
}

Engine::Routine SaveManager::AutoSaveCoroutine() {
    Base::Log::Info("[SaveManager] AutoSave routine started");
    while (true) {
        // Waits first, so the first autosave comes a full interval after the start.
        co_await Seconds(autoSaveIntervalSeconds);
        SaveAndSendToCloud([](bool success) {
            Base::Log::Info("[SaveManager] Autosaving to cloud success: {}", success ? "True" : "False");
        });
    }
}

Engine::Routine SaveManager::AutoCheckLoadCloudSaveCoroutine() {
    Base::Log::Info("[SaveManager] Starting Coroutine CheckLoadCloudSave");
    while (true) {
        co_await Seconds(autoSaveIntervalSeconds);
        // Done once synced, whichever check brought that about. A check that fails leaves the
        // state short of SYNCED, and the loop tries again an interval later.
        if (playerCloudSaveState != PlayerCloudSaveState::SYNCED)
            co_return;
        auto& waiting = PopupManager::Instance()->OpenPopup<Popup_Waiting>();
        waiting.SetText(Localization::Localize(loadingDataPopupWaitingKeyID));
        // The conflict popup opens only when there is something to ask.
        StartCheckCloudSaveCoroutine(
            [](CloudSaveRequestResponse response) {
                if (response == CloudSaveRequestResponse::USER_CHOICE_GET_CLOUD)
                    PopupManager::Instance()->OpenPopup<Popup_CloseApp>();
            },
            &waiting, {});
    }
}

// True means that the local save stays. Without a cloud save there is nothing to prefer to it.
bool SaveManager::CompareWithLocalSave(const DataInstance* cloudDataInstance) const {
    if (!cloudDataInstance)
        return true;
    const AppData& app = *AppData::Instance();
    return CloudSaveFiles::KeepsLocalSave(*cloudDataInstance, app.saveVersion, app.firstSaveTime, Engine::Time::Now());
}

void SaveManager::StartCheckCloudSaveCoroutine(ResponseCallback responseCallback,
                                               Engine::Ref<Popup_Waiting> popupWaiting,
                                               Engine::Ref<Popup_LoadFromCloud> popupLoadFromCloud) {
    StartRoutine(CheckAndCompareCloudSave(std::move(responseCallback), popupWaiting, popupLoadFromCloud));
}

// Sets up the service if need be, loads the cloud save and ends in one of four ways: an error, no
// whole cloud save, a local save that wins, or the popup with its three answers. `check` is shared
// because the player may answer the popup long after the routine has ended.
Engine::Routine SaveManager::CheckAndCompareCloudSave(ResponseCallback responseCallback,
                                                      Engine::Ref<Popup_Waiting> waiting,
                                                      Engine::Ref<Popup_LoadFromCloud> loadFromCloud) {
    const auto check = std::make_shared<CloudCheck>(CloudCheck{std::move(responseCallback), waiting, loadFromCloud});
    if (waiting) {
        waiting->Owner().SetActive(true);
        waiting->SetText(Localization::Localize(loadingDataPopupWaitingKeyID));
        waiting->ShowPopup(false);
    }
    Base::Log::Info("[SaveManager] StartCheckCloudSaveCoroutine called");
    // Covers the set-up alone; the load that follows has its own deadline.
    const double deadline = Engine::Time::Elapsed() + loadSaveTimeoutSeconds;
    // Another player may have signed in since the service was set up.
    if (_isOnlineInit && !CloudService()->IsInitializedFor(CloudBackend::Current()->PlayerId()))
        _isOnlineInit = false;
    if (!_isOnlineInit) {
        Base::Log::Info("[SaveManager] Setting up the backend for the cloud save");
        SetupBackend();
        // The set-up answers later, so its flag is polled. SetupBackend does nothing for a player
        // who is signed out, and the wait then lasts until the deadline.
        co_await Until([&] { return _isOnlineInit || Engine::Time::Elapsed() >= deadline; });
    }

    if (_isOnlineInit) {
        // Captures `check` and not the manager, as it touches nothing else. A refused load answers
        // before the call returns, and the wait below then ends at once.
        LoadAllDataFromCloud([check](std::optional<DataInstance> data, bool success) {
            check->done = true;
            check->success = success;
            check->data = std::move(data);
        });
        // The load answers within its own time-out, and its answer must never come after the check has given up.
        co_await Until([&] { return check->done; });
    }

    // Also reached when the set-up ran out of time, since `success` starts false.
    if (!check->success) {
        Toast(couldNotLoadDataFromServerKeyID);
        Hide(check->loadFromCloud);
        Hide(check->waiting);
        check->Answer(CloudSaveRequestResponse::ERROR_LOADING);
        co_return;
    }

    if (!check->data || !check->data->HasBoth()) {
        Base::Log::Info("[Cloudsave] No cloud save, creating one.");
        ForgetLocalSaveDamage();
        const std::string success = localDataSavedSuccessKeyID;
        const std::string error = errorSavingLocalDataKeyID;
        SaveAndSendToCloud([check, success, error](bool saved) {
            Toast(saved ? success : error);
            check->Answer(saved ? CloudSaveRequestResponse::NO_SAVE_SUCCESS : CloudSaveRequestResponse::NO_SAVE_ERROR);
        });
        // The save above has answered by now. After a failure the state is OFFLINE, and for a
        // signed-in player this call starts the check routine besides autosave.
        StartOrStopAutosave(true);
        Hide(check->loadFromCloud);
        Hide(check->waiting);
        co_return;
    }

    Base::Log::Info("[Cloudsave] Comparing cloud with local save.");
    // The state is SYNCED here, so a running autosave would be free to send the local save over
    // the cloud's before the player has chosen.
    StartOrStopAutosave(false);
    // A save that loaded as new for damage may well look the further on: the player must see the cloud's.
    if (IsLocalSaveDamaged()) {
        Base::Log::Info("[Cloudsave] The local save was damaged, so the cloud save is offered.");
    } else if (CompareWithLocalSave(&*check->data)) {
        // Nothing is sent at this point: the first autosave brings the local save to the cloud an
        // interval later.
        StartOrStopAutosave(true);
        Hide(check->waiting);
        Hide(check->loadFromCloud);
        check->Answer(CloudSaveRequestResponse::LOCAL_SAVE_MORE_RECENT);
        Toast(localDataSavedSuccessKeyID);
        co_return;
    }

    if (!check->loadFromCloud)
        check->loadFromCloud = &PopupManager::Instance()->OpenPopup<Popup_LoadFromCloud>();
    check->loadFromCloud->Owner().SetActive(true);
    check->loadFromCloud->ShowPopup(false);
    const Engine::Ref<SaveManager> self = this;
    // The answers are, in order: take the cloud save, keep the local one, cancel. The routine ends
    // here, and the waiting popup stays until one of them hides it.
    check->loadFromCloud->Init(
        *check->data,
        [self, check] {
            // Must come before SaveLocalData, which would otherwise write the old state.
            check->data->ApplyAllData();
            if (!self)
                return;
            // Without this the next check would offer the cloud save again, however far on the
            // local one is.
            self->ForgetLocalSaveDamage();
            self->SaveLocalData();
            self->StartOrStopAutosave(true);
            Hide(check->waiting);
            check->Answer(CloudSaveRequestResponse::USER_CHOICE_GET_CLOUD);
        },
        [self, check] {
            if (!self)
                return;
            self->ForgetLocalSaveDamage();
            const std::string success = self->localDataSavedSuccessKeyID;
            const std::string error = self->errorSavingLocalDataKeyID;
            // This save replaces the copy that the player turned down; the load has left the state
            // at SYNCED, which lets it through.
            self->SaveAndSendToCloud([check, success, error](bool saved) {
                Toast(saved ? success : error);
                check->Answer(saved ? CloudSaveRequestResponse::USER_CHOICE_KEEP_LOCAL_SUCCESS
                                    : CloudSaveRequestResponse::USER_CHOICE_KEEP_LOCAL_ERROR);
            });
            self->StartOrStopAutosave(true);
            Hide(check->waiting);
        },
        [self, check] {
            Hide(check->waiting);
            if (self) {
                // The order matters: with OFFLINE set first, and the player still signed in, this
                // call would start a new check routine.
                self->StartOrStopAutosave(false);
                // The sign-out ends in a later frame; until then no upload may pass for this player's.
                self->playerCloudSaveState = PlayerCloudSaveState::OFFLINE;
            }
            if (const auto backend = CloudBackend::Current())
                backend->SignOut();
            check->Answer(CloudSaveRequestResponse::USER_CHOICE_CANCEL);
            if (self)
                Toast(self->cloudSavingCancelDisconnectKeyID);
        });
}

}  // namespace Game
