// The app platform's document database. A path names a collection, a document in it, a collection in that, and so on.
#include "Base/Reflection/Json.h"
#include "Base/Text.h"
#include "Server/Catalogue.h"
#include "Server/Database.h"
#include "Server/Routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Server::Routes {

using nlohmann::json;

namespace {

enum class Kind { Document, Collection };

struct Location {
    std::string collection;
    std::string id;      // empty for a collection
    bool isOwn = false;  // or else the operator's, which all may read
};

Location Locate(const Call& call, Kind kind) {
    std::vector<std::string> steps = Base::Split(call.tail, '/');
    std::ranges::for_each(steps, RequirePlainName);
    if ((steps.size() % 2 == 0) != (kind == Kind::Document))
        throw Refusal(Status::BadRequest, "BadPath");
    if (steps[0] == "users" && (steps.size() < 2 || steps[1] != std::to_string(call.account)))
        throw Refusal(Status::Forbidden, "NotYours");

    // The path of a named save holds no user id, yet each user has a "cloudSaves" of their own.
    Location location{.isOwn = steps[0] == "users" || steps[0] == "cloudSaves"};
    if (kind == Kind::Document) {
        location.id = steps.back();
        steps.pop_back();
    }
    location.collection = Base::Join(steps, "/");
    return location;
}

json Snapshot(const std::string& id, const json& fields) {
    return {{"id", id}, {"fields", fields}};
}

// The documents at a location, sorted by id.
json Snapshots(const Call& call, const Location& location) {
    json snapshots = json::array();
    if (location.isOwn) {
        for (const Row& row :
             call.database.Run("SELECT id, fields FROM documents WHERE account = ?1 AND collection = ?2 "
                               "AND (length(?3) = 0 OR id = ?3) ORDER BY id",
                               {call.account, location.collection, location.id}))
            snapshots.push_back(Snapshot(row.Text(0), Base::ParseJson(row.Text(1))));
        return snapshots;
    }
    for (const auto& [path, fields] : call.catalogue.Documents().get_ref<const json::object_t&>()) {
        const std::string id = path.substr(path.rfind('/') + 1);
        if (path == location.collection + "/" + id && (location.id.empty() || id == location.id))
            snapshots.push_back(Snapshot(id, fields));
    }
    return snapshots;
}

}  // namespace

Response GetDocument(const Call& call) {
    const json snapshots = Snapshots(call, Locate(call, Kind::Document));
    if (snapshots.empty())
        throw Refusal(Status::NotFound, "NoSuchDocument");
    return Reply(snapshots.front());
}

Response SetDocument(const Call& call) {
    const Location location = Locate(call, Kind::Document);
    if (!location.isOwn)
        throw Refusal(Status::Forbidden, "NotYours");
    call.database.Run("REPLACE INTO documents VALUES (?, ?, ?, ?)",
                      {call.account, location.collection, location.id, call.Body().dump()});
    return {};
}

Response ListCollection(const Call& call) {
    return Reply({{"documents", Snapshots(call, Locate(call, Kind::Collection))}});
}

}  // namespace Server::Routes
