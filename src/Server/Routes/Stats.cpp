// Each player's private stats: texts by key, which only the player and the operator see.
#include "Server/Database.h"
#include "Server/Routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Server::Routes {

using nlohmann::json;

namespace {

constexpr size_t kMaxStats = 256;
constexpr size_t kMaxValueBytes = 4096;

}  // namespace

Response GetPrivateStats(const Call& call) {
    json stats = json::object();
    for (const Row& row :
         call.database.Run("SELECT key, value FROM stats WHERE account = ? ORDER BY key", {call.account}))
        stats[row.Text(0)] = row.Text(1);
    return Reply({{"stats", stats}});
}

// Sets the keys given and leaves the others as they were.
Response SetPrivateStats(const Call& call) {
    const json body = call.Body();
    const auto stats = body.find("stats");
    if (stats == body.end() || !stats->is_object())
        throw Refusal(Status::BadRequest, "BadBody");
    for (const auto& [key, value] : stats->items()) {
        RequirePlainName(key);
        if (!value.is_string())
            throw Refusal(Status::BadRequest, "BadBody");
        if (value.get_ref<const std::string&>().size() > kMaxValueBytes)
            throw Refusal(Status::TooLarge, "TooLarge");
        call.database.Run("REPLACE INTO stats VALUES (?, ?, ?)", {call.account, key, value.get<std::string>()});
    }
    if (call.database.First("SELECT count(*) FROM stats WHERE account = ?", {call.account})->Integer(0) >
        static_cast<int64_t>(kMaxStats))
        throw Refusal(Status::TooLarge, "TooLarge");
    return GetPrivateStats(call);
}

}  // namespace Server::Routes
