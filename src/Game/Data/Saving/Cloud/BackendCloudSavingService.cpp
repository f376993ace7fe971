/*
 * Keeps one player's folder and the server's manifest in step by way of CloudSaveTransfers, whose
 * completions land back here. `known` is the manifest last agreed with the server: uploads are
 * compared with it, and another id on the server means a newer copy. Initialize or
 * ReinitializeUserData has to come first, since they take the session and start Poll. Poll starts
 * nothing while an upload or a check is under way, and hasPendingUpload carries writes over to a
 * later upload.
 */
#include "Game/Data/Saving/Cloud/BackendCloudSavingService.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Engine/Application.h"

namespace Game {

REGISTER(BackendCloudSavingService)

std::filesystem::path BackendCloudSavingService::FolderOf(int64_t playerId) {
    // Player 42 gets "cloud/42" under the data folder, so two accounts on one device do not share
    // files.
    return Engine::Application::DataFolder() / "cloud" / std::to_string(playerId);
}

// Nothing that the manifest lists is downloaded here. It becomes `known` as it stands, so the
// polls bring in only what is committed after it. `session` must not be null, as its player id is
// read at once.
void BackendCloudSavingService::Initialize(std::shared_ptr<CloudBackend> session, float pollingIntervalSeconds,
                                           std::function<void(bool success)> done) {
    backend = std::move(session);
    playerId = backend->PlayerId();
    isInitialized = false;
    // Cleared before the request goes out, so that a FilesWritten which comes while the answer is
    // awaited is kept and served by a later poll.
    hasPendingUpload = false;
    isInitializing = true;
    // The answer may come after this behaviour is gone; each completion tests the reference before
    // it touches a member.
    const Engine::Ref<BackendCloudSavingService> self = this;
    CloudSaveTransfers::GetManifest(
        backend, true,
        [self, pollingIntervalSeconds, done = std::move(done)](std::optional<CloudSaveTransfers::Manifest> manifest,
                                                               const CloudSaveTransfers::Error& error) {
            if (!self)
                return done(false);
            self->isInitializing = false;
            if (!manifest) {
                Base::Log::Warning("[CloudSaving] No manifest could be had ({})", error);
                return done(false);
            }
            self->known = std::move(*manifest);
            self->isInitialized = true;
            self->RestartRoutine(self->polling, self->Poll(pollingIntervalSeconds));
            done(true);
        });
}

// The commit with no entries comes first: if it fails, the local files are still there. `known`
// then becomes that new manifest, so the next upload is compared with it and not with the list
// from before.
void BackendCloudSavingService::ReinitializeUserData(std::shared_ptr<CloudBackend> session,
                                                     float pollingIntervalSeconds,
                                                     std::function<void(bool success)> done) {
    backend = std::move(session);
    playerId = backend->PlayerId();
    hasPendingUpload = false;
    const Engine::Ref<BackendCloudSavingService> self = this;
    CloudSaveTransfers::CommitManifest(
        backend, {},
        [self, pollingIntervalSeconds, done = std::move(done)](std::optional<CloudSaveTransfers::Manifest> manifest,
                                                               const CloudSaveTransfers::Error&) {
            if (!self || !manifest)
                return done(false);
            self->known = std::move(*manifest);
            try {
                for (const std::filesystem::path& file : self->LocalFiles())
                    Base::Files::Delete(file);
            } catch (const Base::FileError& error) {
                Base::Log::Warning("[CloudSaving] {}", error.what());
                return done(false);
            }
            self->RestartRoutine(self->polling, self->Poll(pollingIntervalSeconds));
            done(true);
        });
}

Engine::Routine BackendCloudSavingService::Poll(float intervalSeconds) {
    while (true) {
        // The wait stands at the top of the loop, so that the `continue` below also waits a full
        // interval instead of spinning.
        co_await Seconds(intervalSeconds);
        if (!ServesSignedInPlayer() || isUploading || isChecking)
            continue;
        if (hasPendingUpload)
            Upload();
        else
            LookForUpdate();
    }
}

// Before initialization, or during an upload, only the flag is set; Poll or the completion in
// Upload picks it up.
void BackendCloudSavingService::FilesWritten() {
    hasPendingUpload = true;
    if (isInitialized && !isUploading && ServesSignedInPlayer())
        Upload();
}

bool BackendCloudSavingService::ServesSignedInPlayer() const {
    // playerId is a copy from the set-up, while the session's own id can change with a new
    // sign-in; the two are compared so that one player's folder never goes to another's cloud.
    return backend && backend->SignedIn() && backend->PlayerId() == playerId;
}

std::vector<std::filesystem::path> BackendCloudSavingService::LocalFiles() const {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& file : Base::Files::ListFiles(LocalFolder())) {
        const std::string name = file.filename().string();
        // Beside a file that is being replaced stands its temporary twin.
        if (!name.starts_with('.') && !name.ends_with(".tmp") && !Base::Files::IsFolder(file))
            files.push_back(file);
    }
    return files;
}

// The flag falls before the files are read, so a write announced during the transfer raises it
// again and the completion starts a second round.
void BackendCloudSavingService::Upload() {
    hasPendingUpload = false;
    if (!ServesSignedInPlayer())
        return;
    // Set before the call, because UploadFiles answers before it returns when nothing has changed
    // or a file cannot be read. Set afterwards, it would stay true and stop the polls.
    isUploading = true;
    const Engine::Ref<BackendCloudSavingService> self = this;
    CloudSaveTransfers::UploadFiles(
        backend, LocalFiles(), known,
        [self](std::optional<CloudSaveTransfers::Manifest> manifest, const CloudSaveTransfers::Error& error) {
            if (!self)
                return;
            self->isUploading = false;
            if (!manifest) {
                // The server no longer holds a file that it listed, as one found damaged
                // there is dropped: the next upload sends every file, as what is known
                // of the server would leave that one out again and again.
                if (error == CloudSaveTransfers::kNotUploaded)
                    self->known.entries.clear();
                // Tried again at the next poll.
                self->hasPendingUpload = true;
                onError.Raise(fmt::format("The upload failed ({})", error));
                return;
            }
            // Must precede the follow-up upload, which compares the files with `known`.
            self->known = std::move(*manifest);
            if (self->hasPendingUpload)
                self->Upload();
        });
}

void BackendCloudSavingService::LookForUpdate() {
    isChecking = true;
    const Engine::Ref<BackendCloudSavingService> self = this;
    // With `false`, a player without a manifest gets none created here; the failure just ends the
    // check.
    CloudSaveTransfers::GetManifest(
        backend, false, [self](std::optional<CloudSaveTransfers::Manifest> manifest, const CloudSaveTransfers::Error&) {
            if (!self)
                return;
            // Tested again since a write may have been announced while the answer was awaited; the
            // local files then take precedence over the download.
            if (!manifest || manifest->id == self->known.id || self->hasPendingUpload || self->isUploading) {
                self->isChecking = false;
                return;
            }
            CloudSaveTransfers::DownloadFiles(self->backend, *manifest, self->LocalFolder(),
                                              [self, manifest = *manifest](const CloudSaveTransfers::Error& error) {
                                                  if (!self)
                                                      return;
                                                  self->isChecking = false;
                                                  if (!error.empty())
                                                      return onError.Raise("The download of a newer copy failed");
                                                  // Updated only after the whole download succeeded.
                                                  // After a failure the old id stays, so the next
                                                  // check finds the same manifest new and tries again.
                                                  self->known = manifest;
                                                  onUpdateReceived.Raise(self->known);
                                              });
        });
}

}  // namespace Game
