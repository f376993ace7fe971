/*
 * Drives the cloud-saving routes by hand and logs each step. Its operations go through the one
 * backend that InitBackend stores, so that has to run first; Start does it. Downloading chains the
 * manifest, the files and a log of their checksums through callbacks. Uploading gets addresses
 * through a callback, then hands over to the SendFiles routine, which waits for one transfer at a
 * time and commits at the end.
 */
#include "Game/Data/Saving/Cloud/TestCloudSaving.h"

#include "Base/Files.h"
#include "Base/Log.h"
#include "Engine/Time.h"
#include "Game/Data/Saving/Cloud/BackendCloudSavingService.h"
#include "Game/Data/Saving/Cloud/CloudBackend.h"
#include "Game/Data/Saving/EncryptExtension.h"
#include "Game/Data/Saving/SaveManager.h"

#include <nlohmann/json.hpp>

namespace Game {

REGISTER(TestCloudSaving)

namespace Transfers = CloudSaveTransfers;

namespace {

constexpr std::string_view kLog = "[TestCloudSaving] ";

void Called(std::string_view operation) {
    Base::Log::Info("{}{} called", kLog, operation);
}

}  // namespace

void TestCloudSaving::InitBackend() {
    Called("InitBackend");
    // The backend is looked up here and kept, so a change of the current one is noticed only when
    // this runs again.
    backend = CloudBackend::Current();
}

std::filesystem::path TestCloudSaving::GetBackendPath(std::string_view fileName) const {
    // Before a backend is set the player's number is taken as 0, so the path still resolves, but
    // into that number's folder.
    return BackendCloudSavingService::FolderOf(backend ? backend->PlayerId() : 0) / fileName;
}

void TestCloudSaving::GetManifest(bool createIfMissing, Transfers::ManifestDone done) {
    Called("GetManifest");
    // This refusal is answered inside the call itself, before GetManifest returns, while the
    // route's own answer comes through the callback below.
    if (!backend || !backend->SignedIn()) {
        Base::Log::Warning("{}Nobody is signed in to the backend", kLog);
        return done(std::nullopt, "nobody is signed in");
    }
    Transfers::GetManifest(
        backend, createIfMissing, [done](std::optional<Transfers::Manifest> manifest, const Transfers::Error& error) {
            if (manifest) {
                nlohmann::json entries = nlohmann::json::array();
                // Only three fields are logged here; LogManifest, which comes through this method
                // too, then logs all five for each file.
                for (const auto& entry : manifest->entries)
                    entries.push_back({{"key", entry.key}, {"size", entry.size}, {"eTag", entry.eTag}});
                Base::Log::Info("GetManifest Response: {}",
                                nlohmann::json{{"id", manifest->id}, {"manifest", entries}}.dump());
            }
            // The manifest is moved out to the caller, so the logging above has to come first.
            if (done)
                done(std::move(manifest), error);
        });
}

void TestCloudSaving::LogManifest() {
    Called("LogManifest");
    GetManifest(false, [](std::optional<Transfers::Manifest> manifest, const Transfers::Error& error) {
        if (!manifest)
            return Base::Log::Warning("{}No manifest ({})", kLog, error);
        for (const auto& entry : manifest->entries) {
            Base::Log::Info("{}", nlohmann::json{{"bucketName", entry.bucketName},
                                                 {"key", entry.key},
                                                 {"size", entry.size},
                                                 {"lastModified", entry.lastModified},
                                                 {"eTag", entry.eTag}}
                                      .dump());
        }
    });
}

void TestCloudSaving::DownloadAllFiles() {
    Called("DownloadAllFiles");
    // The answer may come after this behaviour is gone, so the callback holds a Ref and tests it
    // before use. The inner callback tests it again, because the download takes time as well.
    GetManifest(false, [self = Engine::Ref<TestCloudSaving>(this)](std::optional<Transfers::Manifest> manifest,
                                                                   const Transfers::Error&) {
        if (!manifest || !self)
            return Base::Log::Warning("{}No manifest to download", kLog);
        Called("DownloadFiles");
        Transfers::DownloadFiles(
            self->backend, *manifest, self->GetBackendPath(""), [self](const Transfers::Error& error) {
                if (!error.empty() || !self)
                    return Base::Log::Warning("{}The download failed", kLog);
                Base::Log::Info("{}all files are downloaded, checking", kLog);
                const auto appData = self->GetBackendPath(SaveManager::APPDATA_FILENAME);
                const auto allPlayerData = self->GetBackendPath(SaveManager::ALLPLAYER_DATA_FILENAME);
                if (Base::Files::Exists(appData))
                    Base::Log::Info("AppData exists");
                if (Base::Files::Exists(allPlayerData))
                    Base::Log::Info("AllPlayerData exists");
                // These checksums are in upper case, like the manifest's eTag, so the two can be
                // compared directly in the log.
                Base::Log::Info(" AppData current checksum : {}", EncryptExtension::GenerateChecksum(appData));
                Base::Log::Info(" AllPlayerData current checksum : {}",
                                EncryptExtension::GenerateChecksum(allPlayerData));
            });
    });
}

// The server takes only true sizes and checksums, so the entries describe the files as they are in the folder.
void TestCloudSaving::UploadAllFiles() {
    Called("UploadAllFiles");
    std::vector<Transfers::UploadEntry> entries;
    for (const std::string_view name : {kFakeFile, kTestFile}) {
        const auto path = GetBackendPath(name);
        // A missing file is described as zero bytes with the MD5 of no data. Addresses are still
        // asked for, and SendFiles then stops at the missing file: without fakeFile.txt, its
        // address leads to the answer "fakeFile.txt is missing" and no commit.
        const std::string bytes = Base::Files::Exists(path) ? Base::Files::Read(path) : "";
        entries.push_back({.objectKey = std::string(name),
                           .sizeInBytes = static_cast<int32_t>(bytes.size()),
                           .checksum = Transfers::Checksum(bytes),
                           .playerId = backend ? backend->PlayerId() : 0,
                           .lastModified = Engine::Time::Now().Ticks()});
    }
    UploadFiles(std::move(entries));
}

void TestCloudSaving::UploadFiles(std::vector<Transfers::UploadEntry> entries, Transfers::ManifestDone done) {
    Called("UploadFiles");
    // UploadAllFiles passes no callback. A default is put in before the first exit, so the code
    // below can call it without testing.
    if (!done) {
        done = [](std::optional<Transfers::Manifest> manifest, const Transfers::Error&) {
            if (manifest)
                Base::Log::Info("{}The upload is committed: {} files", kLog, manifest->entries.size());
        };
    }
    if (!backend || !backend->SignedIn()) {
        Base::Log::Warning("{}Nobody is signed in to the backend", kLog);
        return done(std::nullopt, "nobody is signed in");
    }
    Called("GetCloudSavingUploadURL");
    // The entries are needed twice, for the addresses now and for the commit later, so they are
    // copied into the callback rather than moved.
    Transfers::GetUploadUrls(
        backend, entries,
        [self = Engine::Ref<TestCloudSaving>(this), entries,
         done](std::optional<std::vector<Transfers::PresignedUrl>> urls, const Transfers::Error& error) {
            if (!self)
                return;
            if (!urls) {
                Base::Log::Warning("{}No upload addresses came", kLog);
                return done(std::nullopt, error);
            }
            self->StartRoutine(self->SendFiles(entries, std::move(*urls), done));
        });
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references to the callback's variables would dangle at the first wait. Each early exit calls the
// callback just before co_return, so the caller gets one answer.
Engine::Routine TestCloudSaving::SendFiles(std::vector<Transfers::UploadEntry> entries,
                                           std::vector<Transfers::PresignedUrl> urls, Transfers::ManifestDone done) {
    for (const Transfers::PresignedUrl& url : urls) {
        // The key becomes a file's path here.
        if (!Base::Files::IsPlainName(url.objectKey)) {
            Base::Log::Warning("{}An upload address names no plain file; nothing is committed", kLog);
            done(std::nullopt, "an address for no plain file");
            co_return;
        }
        const auto path = GetBackendPath(url.objectKey);
        Base::Log::Info("File to upload: {}", path.string());
        if (!Base::Files::Exists(path)) {
            Base::Log::Warning("{}{} is missing; nothing is committed", kLog, path.string());
            done(std::nullopt, url.objectKey + " is missing");
            co_return;
        }
        Called("CloudSavingWebRequest");
        // Three states: no value while the transfer runs, then true for sent or false for failed.
        // It is shared with the callback, so a reply that comes after the routine has ended still
        // has somewhere to write.
        const auto sent = std::make_shared<std::optional<bool>>();
        Transfers::SendWithRetries(backend, "PUT", url.url, Base::Files::Read(path),
                                   [sent](const CloudBackend::Reply& reply) { *sent = !reply.Failed(); });
        Called("HandleResponse");
        // Each wait gives the main thread back, which is where the reply is delivered; a plain
        // loop would block it for good. A reply after 0.25 seconds is seen at about the fourth
        // check, near 0.3.
        while (!sent->has_value()) {
            Base::Log::Info("processing file...");
            co_await RealSeconds(0.1f);
        }
        // The first star follows the shared pointer and the second reads the optional, which has a
        // value once the loop ends. False is final, since SendWithRetries has already made its
        // further tries.
        if (!**sent) {
            Base::Log::Warning("{}The transfer of {} failed; nothing is committed", kLog, url.objectKey);
            done(std::nullopt, "the transfer of " + url.objectKey + " failed");
            co_return;
        }
    }
    Called("CommitManifest");
    // Reached only when no transfer in the list failed. The callback now belongs to the commit,
    // which gives the answer.
    Transfers::CommitManifest(backend, std::move(entries), std::move(done));
}

}  // namespace Game
