// A player's cloud files. Uploads are stored as objects under their MD5 tag, and count only once a manifest that names
// them is committed, so a save of several files changes all at once or not at all. Until then an upload is listed in
// `uploads`, which bounds what a player may leave uncommitted, and for how long.
#include "Base/Hashes.h"
#include "Base/Parse.h"
#include "Base/Text.h"
#include "Server/Database.h"
#include "Server/Routes/Routes.h"
#include "Server/Routes/Sessions.h"
#include "Server/Schema.h"

#include <nlohmann/json.hpp>

namespace Server::Routes {

namespace Hashes = Base::Hashes;
using nlohmann::json;

namespace {

constexpr int64_t kTransferSeconds = 15 * 60;
constexpr int64_t kUploadSeconds = 60 * 60;
constexpr int64_t kMaxUploads = 64;
constexpr int64_t kMaxUploadBytes = 32 << 20;
constexpr size_t kMaxFiles = 32;
constexpr size_t kTagDigits = 32;

struct Object {
    int64_t account = 0;
    std::string tag;
    int64_t size = 0;
};

// By file name, in the order of the request.
using Uploads = std::vector<std::pair<std::string, Object>>;

void RequireOwn(const Call& call, int64_t playerId) {
    if (playerId != call.account)
        throw Refusal(Status::Forbidden, "NotYours");
}

json ReadEntries(const Call& call) {
    json entries = ListIn(call.Body(), "request");
    if (entries.size() > kMaxFiles)
        throw Refusal(Status::TooLarge, "TooLarge");
    return entries;
}

Object ReadObject(const Call& call, const json& entry) {
    RequireOwn(call, IntegerIn(entry, "playerId"));
    const Object object{call.account, Base::ToUpperAscii(TextIn(entry, "checksum")), IntegerIn(entry, "sizeInBytes")};
    const bool isHex = object.tag.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    if (!isHex || object.tag.size() != kTagDigits || object.size < 0)
        throw Refusal(Status::BadRequest, "BadBody");
    if (static_cast<size_t>(object.size) > kMaxBodyBytes)
        throw Refusal(Status::TooLarge, "TooLarge");
    return object;
}

Uploads ReadUploads(const Call& call) {
    Uploads uploads;
    for (const json& entry : ReadEntries(call)) {
        const std::string& name = TextIn(entry, "objectKey");
        RequirePlainName(name);
        if (std::ranges::count(uploads, name, &Uploads::value_type::first) > 0)
            throw Refusal(Status::BadRequest, "BadName");
        uploads.emplace_back(name, ReadObject(call, entry));
    }
    return uploads;
}

// An address that allows one method on one object.
json Sign(const Call& call, std::string_view method, const std::string& key, const Object& object) {
    const std::string secret = Sessions::NewSecret();
    call.database.Run("DELETE FROM transfers WHERE expires <= ?", {call.UnixNow()});
    call.database.Run(
        "INSERT INTO transfers VALUES (?, ?, ?, ?, ?, ?)",
        {Hashes::Sha256(secret), method, object.account, object.tag, object.size, call.UnixNow() + kTransferSeconds});
    return {{"objectKey", key}, {"url", call.request.origin + "/transfer/" + secret}};
}

// Objects that were uploaded and never committed in time, by anyone.
void DropExpiredUploads(const Call& call) {
    call.database.Run(
        "DELETE FROM objects WHERE (account, tag) IN (SELECT account, tag FROM uploads WHERE expires <= ?1) AND NOT "
        "EXISTS (SELECT 1 FROM files WHERE files.account = objects.account AND files.tag = objects.tag)",
        {call.UnixNow()});
    call.database.Run("DELETE FROM uploads WHERE expires <= ?", {call.UnixNow()});
}

Object SignedObject(const Call& call) {
    const auto row =
        call.database.First("SELECT account, tag, size FROM transfers WHERE digest = ? AND method = ? AND expires > ?",
                            {Hashes::Sha256(call.tail), call.request.method, call.UnixNow()});
    if (!row)
        throw Refusal(Status::Forbidden, "InvalidAddress");
    return {row->Integer(0), row->Text(1), row->Integer(2)};
}

Response ManifestReply(const Call& call) {
    const auto manifest = call.database.First("SELECT revision FROM manifests WHERE account = ?", {call.account});
    if (!manifest)
        throw Refusal(Status::NotFound, "NoManifest");
    json entries = json::array();
    for (const Row& file : call.database.Run(
             "SELECT name, size, modified, tag FROM files WHERE account = ? ORDER BY rowid", {call.account})) {
        entries.push_back({{"bucketName", "saves"},
                           {"key", file.Text(0)},
                           {"size", file.Integer(1)},
                           {"lastModified", file.Integer(2)},
                           {"eTag", file.Text(3)}});
    }
    return Reply({{"id", fmt::format("{}-{}", call.account, manifest->Integer(0))},
                  {"manifest", entries},
                  {"replacement", true}});
}

}  // namespace

Response GetManifest(const Call& call) {
    const auto given = call.request.query.find("playerId");
    const auto playerId = given == call.request.query.end() ? std::nullopt : Base::TryParseLong(given->second);
    if (!playerId)
        throw Refusal(Status::BadRequest, "BadQuery");
    RequireOwn(call, *playerId);
    return ManifestReply(call);
}

Response CommitManifest(const Call& call) {
    Database& database = call.database;
    database.Run("DELETE FROM files WHERE account = ?", {call.account});
    for (const auto& [name, object] : ReadUploads(call)) {
        if (!database.First("SELECT 1 FROM objects WHERE account = ? AND tag = ? AND length(bytes) = ?",
                            {call.account, object.tag, object.size}))
            throw Refusal(Status::Conflict, "NotUploaded");
        database.Run("INSERT INTO files VALUES (?, ?, ?, ?, ?)",
                     {call.account, name, object.tag, object.size, call.UnixNow()});
    }
    database.Run("DELETE FROM objects WHERE account = ?1 AND tag NOT IN (SELECT tag FROM files WHERE account = ?1)",
                 {call.account});
    database.Run("DELETE FROM uploads WHERE account = ?", {call.account});
    database.Run("INSERT INTO manifests VALUES (?, 1) ON CONFLICT DO UPDATE SET revision = revision + 1",
                 {call.account});
    return ManifestReply(call);
}

Response SignUploads(const Call& call) {
    json addresses = json::array();
    for (const auto& [name, object] : ReadUploads(call))
        addresses.push_back(Sign(call, "PUT", name, object));
    return Reply({{"response", addresses}});
}

Response SignDownloads(const Call& call) {
    json addresses = json::array();
    for (const json& entry : ReadEntries(call)) {
        const std::string& tag = TextIn(entry, "objectKey");
        const auto file =
            call.database.First("SELECT size FROM files WHERE account = ? AND tag = ?", {call.account, tag});
        if (!file)
            throw Refusal(Status::NotFound, "NoSuchObject");
        addresses.push_back(Sign(call, "GET", tag, {call.account, tag, file->Integer(0)}));
    }
    return Reply({{"response", addresses}});
}

Response Upload(const Call& call) {
    const Object object = SignedObject(call);
    const std::string& bytes = call.request.body;
    if (std::ssize(bytes) != object.size || TagOf(bytes) != object.tag)
        throw Refusal(Status::BadRequest, "ChecksumMismatch");
    DropExpiredUploads(call);
    // The same bytes sent again take no more room.
    if (call.database.First("SELECT 1 FROM objects WHERE account = ? AND tag = ?", {object.account, object.tag}))
        return {};
    const Row held = *call.database.First("SELECT count(*), coalesce(sum(size), 0) FROM uploads WHERE account = ?",
                                          {object.account});
    if (held.Integer(0) >= kMaxUploads || held.Integer(1) + object.size > kMaxUploadBytes)
        throw Refusal(Status::TooLarge, "TooLarge");
    call.database.Run("INSERT INTO objects VALUES (?, ?, ?)", {object.account, object.tag, bytes});
    call.database.Run("INSERT INTO uploads VALUES (?, ?, ?, ?)",
                      {object.account, object.tag, object.size, call.UnixNow() + kUploadSeconds});
    return {};
}

Response Download(const Call& call) {
    const Object object = SignedObject(call);
    const auto row =
        call.database.First("SELECT bytes FROM objects WHERE account = ? AND tag = ?", {object.account, object.tag});
    if (!row)
        throw Refusal(Status::NotFound, "NoSuchObject");
    return {.body = row->Text(0), .contentType = "application/octet-stream"};
}

}  // namespace Server::Routes
