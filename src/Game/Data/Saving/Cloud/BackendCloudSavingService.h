#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Saving/Cloud/CloudSaveTransfers.h"

namespace Game {

// Keeps a local folder in step with the signed-in player's cloud files. What the game writes there and announces with
// FilesWritten is uploaded at the next poll; a manifest that another device committed is brought in, and announced.
// Only the game's own writes are ever uploaded, so a stale copy in the folder never replaces a newer cloud save.
class BackendCloudSavingService : public Engine::Behaviour {
public:
    static inline Base::Event<const CloudSaveTransfers::Manifest&> onUpdateReceived;
    static inline Base::Event<std::string> onError;

    // Each player has a folder of their own under the data folder.
    static std::filesystem::path FolderOf(int64_t playerId);
    std::filesystem::path LocalFolder() const { return FolderOf(playerId); }
    bool IsInitializing() const { return isInitializing; }
    bool IsInitialized() const { return isInitialized; }
    // The service serves the player who was signed in when it was set up, and stands still for any other.
    bool IsInitializedFor(int64_t player) const { return isInitialized && playerId == player; }

    // Makes sure that the player has a manifest, then polls. Answers on the main thread.
    void Initialize(std::shared_ptr<CloudBackend> backend, float pollingIntervalSeconds,
                    std::function<void(bool success)> done);
    // Empties the player's cloud files and the local folder.
    void ReinitializeUserData(std::shared_ptr<CloudBackend> session, float pollingIntervalSeconds,
                              std::function<void(bool success)> done);

    // Uploads at once, or after the upload under way.
    void FilesWritten();
    bool HasPendingUpload() const { return hasPendingUpload || isUploading; }

private:
    Engine::Routine Poll(float intervalSeconds);
    void Upload();
    void LookForUpdate();
    std::vector<std::filesystem::path> LocalFiles() const;
    bool ServesSignedInPlayer() const;

    std::shared_ptr<CloudBackend> backend;
    int64_t playerId = 0;
    CloudSaveTransfers::Manifest known;
    Engine::RoutineHandle polling;
    bool isInitializing = false;
    bool isInitialized = false;
    bool hasPendingUpload = false;
    bool isUploading = false;
    bool isChecking = false;

    DESCRIBE(BackendCloudSavingService, Engine::Behaviour, isInitialized)
};

}  // namespace Game
