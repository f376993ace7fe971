#pragma once

#include "Game/Data/Saving/Cloud/CloudBackend.h"

#include <filesystem>
#include <optional>
#include <vector>

// The backend's cloud-saving routes: a manifest of the player's files, and pre-signed addresses to move each file.
// Every operation answers once, on the main thread; a failure answers nullopt or false, never stale data.
namespace Game::CloudSaveTransfers {

struct ManifestEntry {
    std::string bucketName;
    std::string key;  // the file's name, always a plain one
    int32_t size = 0;
    int64_t lastModified = 0;
    std::string eTag;  // upper-case hexadecimal MD5
};

struct Manifest {
    std::string id;
    std::vector<ManifestEntry> entries;
    bool replacement = false;

    const ManifestEntry* Find(std::string_view key) const;
};

struct UploadEntry {
    std::string objectKey;
    int32_t sizeInBytes = 0;
    std::string checksum;
    int64_t playerId = 0;
    int64_t lastModified = 0;
};

struct PresignedUrl {
    std::string objectKey;
    std::string url;
};

// The server's name for a refusal ("NotUploaded", "NoSuchObject"), or what else failed; empty on success.
using Error = std::string;
inline constexpr std::string_view kNotUploaded = "NotUploaded";
inline constexpr std::string_view kNoSuchObject = "NoSuchObject";

using ManifestDone = std::function<void(std::optional<Manifest>, const Error& error)>;
using UrlsDone = std::function<void(std::optional<std::vector<PresignedUrl>>, const Error& error)>;
using Done = std::function<void(const Error& error)>;

// With `createIfMissing`, a player without a manifest gets an empty one.
void GetManifest(std::shared_ptr<CloudBackend> backend, bool createIfMissing, ManifestDone done);
// Replaces the whole manifest: it lists every file.
void CommitManifest(std::shared_ptr<CloudBackend> backend, std::vector<UploadEntry> entries, ManifestDone done);
void GetDownloadUrls(std::shared_ptr<CloudBackend> backend, std::vector<std::string> objectKeys, UrlsDone done);
void GetUploadUrls(std::shared_ptr<CloudBackend> backend, std::vector<UploadEntry> entries, UrlsDone done);

// A pre-signed transfer. An HTTP error is tried again, up to three more times; a failed connection is not.
void SendWithRetries(std::shared_ptr<CloudBackend> backend, std::string method, std::string url, std::string body,
                     CloudBackend::Completion done, int retriesLeft = 3);

// Fetches every file of the manifest, then writes them all into `folder` under their keys; one that fails leaves
// every file there as it was, and answers why: kNoSuchObject when the server holds no file of that tag.
void DownloadFiles(std::shared_ptr<CloudBackend> backend, Manifest manifest, std::filesystem::path folder, Done done);

// Uploads the files that differ from `known`, then commits all of them. Answers the new manifest.
void UploadFiles(std::shared_ptr<CloudBackend> backend, std::vector<std::filesystem::path> files, Manifest known,
                 ManifestDone done);

// Upper-case hexadecimal MD5, as the manifest has it.
std::string Checksum(std::string_view bytes);

}  // namespace Game::CloudSaveTransfers
