#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Saving/Cloud/CloudSaveTransfers.h"

namespace Game {

class CloudBackend;

// A developer's console of the cloud-saving routes, for buttons on a test scene: it logs the player's manifest,
// downloads every cloud file into the local cloud folder and logs their checksums, and sends two made-up files of
// that folder through the whole upload. The game itself never uses it.
class TestCloudSaving : public Engine::Behaviour {
public:
    static constexpr std::string_view kFakeFile = "fakeFile.txt";
    static constexpr std::string_view kTestFile = "testFile.json";

    void InitBackend();
    void LogManifest();
    void DownloadAllFiles();
    void UploadAllFiles();
    // Asks for the upload addresses, sends each file there in turn and commits only once all have gone. A file that
    // is missing, an address for no plain file name, or a transfer that fails for good fails it, committing nothing.
    void UploadFiles(std::vector<CloudSaveTransfers::UploadEntry> entries, CloudSaveTransfers::ManifestDone done = {});
    void GetManifest(bool createIfMissing, CloudSaveTransfers::ManifestDone done);
    // The place of a file in the cloud-saving service's folder.
    std::filesystem::path GetBackendPath(std::string_view fileName) const;

private:
    void Start() override { InitBackend(); }
    Engine::Routine SendFiles(std::vector<CloudSaveTransfers::UploadEntry> entries,
                              std::vector<CloudSaveTransfers::PresignedUrl> urls,
                              CloudSaveTransfers::ManifestDone done);

    std::shared_ptr<CloudBackend> backend;

    DESCRIBE(TestCloudSaving, Engine::Behaviour, InitBackend, LogManifest, DownloadAllFiles, UploadAllFiles)
};

}  // namespace Game
