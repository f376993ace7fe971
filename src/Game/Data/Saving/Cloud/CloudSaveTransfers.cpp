/*
 * Carries out the cloud save's exchanges with the backend as chains of completions. A download
 * asks for addresses, fetches the objects one after another and writes the files only when all
 * have come. An upload compares checksums with the known manifest, sends the changed files and
 * commits a manifest of the whole set last. The state of each chain lives in a shared Download or
 * Upload that the pending completion keeps alive. Requests for manifests and addresses go through
 * the session's Request, the raw bytes through Transfer.
 */
#include "Game/Data/Saving/Cloud/CloudSaveTransfers.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"

#include <nlohmann/json.hpp>

namespace Game::CloudSaveTransfers {
namespace {

using Json = nlohmann::json;

// The player's id is appended to this one; the other paths are used as they are.
constexpr std::string_view kManifestPath = "/basic/cloudsaving?playerId=";
constexpr std::string_view kCommitPath = "/basic/cloudsaving/data/commitManifest";
constexpr std::string_view kDownloadUrlPath = "/basic/cloudsaving/data/downloadURL";
constexpr std::string_view kUploadUrlPath = "/basic/cloudsaving/data/uploadURL";

// `answer` names what the body answers, for the log.
std::optional<Json> ParseObject(const std::string& body, std::string_view answer) {
    auto parsed = Base::ParseJsonQuietly(body);
    if (parsed.IsRefused())
        Base::Log::Warning("[SaveManager] The answer to {} is refused: {}.", answer, parsed.refusal);
    if (!parsed.value.is_object())
        return std::nullopt;
    return std::move(parsed.value);
}

// What the server names becomes a file name here, so only a plain one is taken.
std::optional<Manifest> ReadManifest(const std::string& body, std::string_view answer) {
    const auto json = ParseObject(body, answer);
    if (!json || !json->contains("manifest") || !(*json)["manifest"].is_array())
        return std::nullopt;
    // A missing member takes the default given to value(), but one of the wrong type, such as a
    // number for "eTag", throws and so refuses the whole manifest.
    try {
        Manifest manifest;
        manifest.id = json->value("id", "");
        manifest.replacement = json->value("replacement", false);
        for (const Json& item : (*json)["manifest"]) {
            ManifestEntry entry{item.value("bucketName", ""), item.value("key", ""), item.value("size", 0),
                                item.value("lastModified", int64_t{0}), item.value("eTag", "")};
            // Finish joins the key to the target folder, where one like "../a" would lead out of
            // it. A skipped entry is not in the list, so DownloadFiles does not ask for it either.
            if (!Base::Files::IsPlainName(entry.key) || entry.key.starts_with('.')) {
                Base::Log::Warning("[LoadCloudSave] Skipping a manifest entry whose key is no plain file name");
                continue;
            }
            manifest.entries.push_back(std::move(entry));
        }
        return manifest;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// An empty "response" gives an empty list, which counts as an answer; nullopt means that the body
// had another shape.
std::optional<std::vector<PresignedUrl>> ReadUrls(const std::string& body, std::string_view answer) {
    const auto json = ParseObject(body, answer);
    if (!json || !json->contains("response") || !(*json)["response"].is_array())
        return std::nullopt;
    try {
        std::vector<PresignedUrl> urls;
        for (const Json& item : (*json)["response"])
            urls.push_back({item.value("objectKey", ""), item.value("url", "")});
        return urls;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// Asking for upload addresses and committing a manifest share this body. No entries give
// {"request": []}, with which a commit leaves the player an empty manifest.
Json UploadRequest(const std::vector<UploadEntry>& entries) {
    Json request = Json::array();
    for (const UploadEntry& entry : entries) {
        request.push_back({{"objectKey", entry.objectKey},
                           {"sizeInBytes", entry.sizeInBytes},
                           {"checksum", entry.checksum},
                           {"metadata", nullptr},
                           {"playerId", entry.playerId},
                           {"lastModified", entry.lastModified}});
    }
    return {{"request", request}};
}

constexpr std::string_view kNoManifestYet = "NoManifest";
constexpr std::string_view kNotAManifest = "the answer is no manifest";

// A manifest, or why none came.
void AnswerManifest(const CloudBackend::Reply& reply, std::string_view path, const ManifestDone& done) {
    if (reply.Failed())
        return done(std::nullopt, reply.error);
    auto manifest = ReadManifest(reply.body, path);
    // An optional that was moved from still has a value, so the test beside the move holds
    // whichever argument is evaluated first.
    done(std::move(manifest), manifest ? "" : std::string(kNotAManifest));
}

void RequestManifest(const std::shared_ptr<CloudBackend>& backend, std::string method, std::string path,
                     std::string body, ManifestDone done) {
    // `path` is copied, not moved, because the completion needs it too for its log.
    backend->Request(
        std::move(method), path, std::move(body),
        [path, done = std::move(done)](const CloudBackend::Reply& reply) { AnswerManifest(reply, path, done); });
}

// The completion keeps `path` as a view until the answer comes, so it must refer to text that
// lasts, as the constants above do.
void RequestUrls(const std::shared_ptr<CloudBackend>& backend, std::string_view path, const Json& body, UrlsDone done) {
    backend->Request("POST", std::string(path), body.dump(),
                     [path, done = std::move(done)](const CloudBackend::Reply& reply) {
                         if (reply.Failed())
                             return done(std::nullopt, reply.error);
                         auto urls = ReadUrls(reply.body, path);
                         done(std::move(urls), urls ? "" : "no addresses");
                     });
}

// State of one download. The size of `arrived` is also the index of the next address in `urls`, so
// exactly one element must be added for each address served.
struct Download {
    std::shared_ptr<CloudBackend> backend;
    Manifest manifest;
    std::filesystem::path folder;
    std::vector<PresignedUrl> urls;
    std::vector<std::pair<std::string, std::string>> arrived;  // key, bytes
    Done done;
};

// Every listed file must have come, or the folder would mix the new copy with an older one.
void Finish(const std::shared_ptr<Download>& download) {
    // With two files listed and an address for only one, this stops before anything is written and
    // the folder stays as it was.
    for (const ManifestEntry& entry : download->manifest.entries) {
        if (std::ranges::find(download->arrived, entry.key, &std::pair<std::string, std::string>::first) ==
            download->arrived.end()) {
            Base::Log::Warning("[LoadCloudSave] No address came for {}", entry.key);
            return download->done("no address came for " + entry.key);
        }
    }
    try {
        for (const auto& [key, bytes] : download->arrived)
            Base::Files::WriteAtomically(download->folder / key, bytes);
    } catch (const Base::FileError& error) {
        Base::Log::Warning("[LoadCloudSave] {}", error.what());
        return download->done(error.what());
    }
    download->done({});
}

// Fetches one object, then calls itself from the completion until the addresses run out. An empty
// list goes straight to Finish.
void FetchNext(std::shared_ptr<Download> download) {
    const size_t index = download->arrived.size();
    if (index == download->urls.size())
        return Finish(download);
    const PresignedUrl& url = download->urls[index];
    // Addresses are matched by eTag and not by file name, because DownloadFiles asks for them with
    // the eTags as object keys. The entry found supplies the file name.
    const auto entry = std::ranges::find(download->manifest.entries, url.objectKey, &ManifestEntry::eTag);
    if (entry == download->manifest.entries.end()) {
        Base::Log::Warning("[LoadCloudSave] An address came for an object that the manifest does not list");
        return download->done("an address for an object that the manifest does not list");
    }
    SendWithRetries(download->backend, "GET", url.url, {},
                    [download, key = entry->key](const CloudBackend::Reply& reply) {
                        // One failure ends the whole download; the bytes already fetched are still
                        // only in memory and are dropped.
                        if (reply.Failed())
                            return download->done(reply.error);
                        download->arrived.emplace_back(key, reply.body);
                        FetchNext(download);
                    });
}

// State of one upload. `entries` and `contents` run in parallel, one element for each local file,
// while `urls` covers just the changed files and `sent` counts through it.
struct Upload {
    std::shared_ptr<CloudBackend> backend;
    std::vector<UploadEntry> entries;
    std::vector<std::string> contents;
    std::vector<PresignedUrl> urls;
    size_t sent = 0;
    ManifestDone done;
};

// Lists all the local files, the unchanged ones included: a manifest with only the changed ones
// would lose the rest. It must come after the last transfer, so that no manifest names bytes that
// were not sent.
void Commit(const std::shared_ptr<Upload>& upload) {
    CommitManifest(upload->backend, upload->entries, upload->done);
}

void PutNext(std::shared_ptr<Upload> upload) {
    if (upload->sent == upload->urls.size())
        return Commit(upload);
    const PresignedUrl& url = upload->urls[upload->sent];
    // Here the object key is the file name, unlike in a download, so the addresses may come in
    // another order than the entries.
    const auto entry = std::ranges::find(upload->entries, url.objectKey, &UploadEntry::objectKey);
    if (entry == upload->entries.end())
        return upload->done(std::nullopt, "an address for a file that was not sent");
    // The entry's position gives its bytes, which is why the two vectors must be filled together.
    const std::string& content = upload->contents[entry - upload->entries.begin()];
    SendWithRetries(upload->backend, "PUT", url.url, content, [upload](const CloudBackend::Reply& reply) {
        if (reply.Failed())
            return upload->done(std::nullopt, reply.error);
        ++upload->sent;
        PutNext(upload);
    });
}

}  // namespace

// Gives null when the key is not listed. The pointer leads into `entries` and holds only while
// that vector is unchanged.
const ManifestEntry* Manifest::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &ManifestEntry::key);
    return found == entries.end() ? nullptr : &*found;
}

// UploadFiles compares this with the manifest's eTag as plain text, so the letter case matters: in
// lower case every file would look changed.
std::string Checksum(std::string_view bytes) {
    return Base::Hashes::ToHex(Base::Hashes::Md5(bytes), Base::Hashes::LetterCase::Upper);
}

void GetManifest(std::shared_ptr<CloudBackend> backend, bool createIfMissing, ManifestDone done) {
    const std::string path = std::string(kManifestPath) + std::to_string(backend->PlayerId());
    backend->Request(
        "GET", path, {},
        [backend, createIfMissing, path, done = std::move(done)](const CloudBackend::Reply& reply) mutable {
            // Only this named refusal leads to a new manifest. Any other failure, such as a lost
            // connection, is passed on, since an empty commit then could replace a manifest that
            // does exist.
            if (reply.error == kNoManifestYet && createIfMissing) {
                Base::Log::Info("Creating a new manifest...");
                return CommitManifest(backend, {}, std::move(done));
            }
            AnswerManifest(reply, path, done);
        });
}

void CommitManifest(std::shared_ptr<CloudBackend> backend, std::vector<UploadEntry> entries, ManifestDone done) {
    RequestManifest(backend, "PUT", std::string(kCommitPath), UploadRequest(entries).dump(), std::move(done));
}

void GetDownloadUrls(std::shared_ptr<CloudBackend> backend, std::vector<std::string> objectKeys, UrlsDone done) {
    Json request = Json::array();
    for (const std::string& key : objectKeys)
        request.push_back({{"objectKey", key}});
    RequestUrls(backend, kDownloadUrlPath, {{"request", request}}, std::move(done));
}

void GetUploadUrls(std::shared_ptr<CloudBackend> backend, std::vector<UploadEntry> entries, UrlsDone done) {
    RequestUrls(backend, kUploadUrlPath, UploadRequest(entries), std::move(done));
}

// With retriesLeft at 2, a server that keeps answering 503 gets three transfers in all, each
// started as soon as the last has failed. `done` is called once, with the final reply.
void SendWithRetries(std::shared_ptr<CloudBackend> backend, std::string method, std::string url, std::string body,
                     CloudBackend::Completion done, int retriesLeft) {
    // Passed as copies, since the completion keeps its own set for another attempt.
    backend->Transfer(
        method, url, body,
        [backend, method, url, body, done = std::move(done), retriesLeft](const CloudBackend::Reply& reply) mutable {
            // Only an answer of the server is worth asking again; a connection that failed is not.
            if (reply.status >= 400 && retriesLeft > 0)
                return SendWithRetries(std::move(backend), std::move(method), std::move(url), std::move(body),
                                       std::move(done), retriesLeft - 1);
            if (reply.Failed())
                Base::Log::Warning("[SaveManager] A cloud transfer failed ({})", reply.error);
            done(reply);
        });
}

void DownloadFiles(std::shared_ptr<CloudBackend> backend, Manifest manifest, std::filesystem::path folder, Done done) {
    std::vector<std::string> keys;
    // Must run before the manifest is moved into the shared state below. An eTag is what the
    // backend takes as the object key of a stored file.
    for (const ManifestEntry& entry : manifest.entries)
        keys.push_back(entry.eTag);
    auto download =
        std::make_shared<Download>(Download{backend, std::move(manifest), std::move(folder), {}, {}, std::move(done)});
    GetDownloadUrls(backend, std::move(keys),
                    [download](std::optional<std::vector<PresignedUrl>> urls, const Error& error) {
                        if (!urls)
                            return download->done(error);
                        download->urls = std::move(*urls);
                        FetchNext(download);
                    });
}

// Finds the changed files by checksum, gets addresses for those alone, sends them and commits.
// `done` may be called before this returns, when a file cannot be read or nothing has changed.
void UploadFiles(std::shared_ptr<CloudBackend> backend, std::vector<std::filesystem::path> files, Manifest known,
                 ManifestDone done) {
    auto upload = std::make_shared<Upload>();
    upload->backend = backend;
    upload->done = std::move(done);
    std::vector<UploadEntry> changed;
    try {
        for (const std::filesystem::path& file : files) {
            std::string content = Base::Files::Read(file);
            UploadEntry entry{file.filename().string(), static_cast<int32_t>(content.size()), Checksum(content),
                              backend->PlayerId(), 0};
            const ManifestEntry* listed = known.Find(entry.objectKey);
            // A file counts as changed when the manifest does not list it or lists it under
            // another checksum; dates play no part.
            if (!listed || listed->eTag != entry.checksum)
                changed.push_back(entry);
            upload->entries.push_back(std::move(entry));
            upload->contents.push_back(std::move(content));
        }
    } catch (const Base::FileError& error) {
        Base::Log::Warning("[SaveManager] {}", error.what());
        return upload->done(std::nullopt, error.what());
    }
    // Three known files and the same three unchanged here need no request, and the known manifest
    // is the answer.
    if (changed.empty() && known.entries.size() == upload->entries.size())
        return upload->done(std::move(known), {});
    // Three known files and only two unchanged ones here: nothing has to be sent, but a commit is
    // needed to take the third off the list.
    if (changed.empty())
        return Commit(upload);
    GetUploadUrls(backend, std::move(changed),
                  [upload](std::optional<std::vector<PresignedUrl>> urls, const Error& error) {
                      if (!urls)
                          return upload->done(std::nullopt, error);
                      upload->urls = std::move(*urls);
                      PutNext(upload);
                  });
}

}  // namespace Game::CloudSaveTransfers
