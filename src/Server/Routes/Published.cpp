// What is the same for every player: content, remote values, promo codes and trials.
#include "Server/Catalogue.h"
#include "Server/Database.h"
#include "Server/Routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Server::Routes {

using nlohmann::json;

namespace {

// Counts the player as one who has the code, unless it has gone to as many players as it allows. A player is counted
// once, so one who asks again (having updated the game, say, or lost the save) still gets it.
bool Claim(const Call& call, const json& content) {
    const std::string& code = content.at("m_PromoCodeId").get_ref<const std::string&>();
    if (call.database.First("SELECT 1 FROM claims WHERE code = ? AND account = ?", {code, call.account}))
        return true;
    const int64_t limit = content.value("m_MaxNbClaims", int64_t{-1});
    if (limit >= 0 && call.database.First("SELECT count(*) FROM claims WHERE code = ?", {code})->Integer(0) >= limit)
        return false;
    call.database.Run("INSERT INTO claims VALUES (?, ?)", {code, call.account});
    return true;
}

}  // namespace

Response GetContentManifest(const Call& call) {
    json entries = call.catalogue.Contents(call.now);
    for (json& entry : entries)
        entry.erase("properties");
    return Reply({{"entries", entries}});
}

Response GetContent(const Call& call) {
    for (const json& content : call.catalogue.Contents(call.now)) {
        if (content.at("contentId").get<std::string>() == call.tail)
            return Reply(content);
    }
    throw Refusal(Status::NotFound, "NoSuchContent");
}

// Null for a code that is unknown, out of its dates, or claimed by as many players as it allows (a negative limit is
// none). The game itself keeps a profile from redeeming a code twice.
Response FetchPromoCode(const Call& call) {
    json content = call.catalogue.PromoCode(TextIn(call.Body(), "code"), call.now);
    if (!content.is_null() && !Claim(call, content))
        content = nullptr;
    return Reply({{"content", content}});
}

Response GetRemoteValues(const Call& call) {
    return Reply({{"values", call.catalogue.RemoteValues(call.now)}});
}

// Each entry's "uri" is where its text is, without the scheme: on this service, as the client reached it.
Response GetTrialManifest(const Call& call) {
    const std::string_view origin = call.request.origin;
    const size_t scheme = origin.find("://");
    const std::string host(scheme == std::string_view::npos ? origin : origin.substr(scheme + 3));
    json trials = json::array();
    for (const json& trial : call.catalogue.Trials()) {
        trials.push_back({{"id", trial.at("id")},
                          {"version", trial.at("version")},
                          {"ref", trial.at("ref")},
                          {"uri", host + "/trials/" + trial.at("name").get<std::string>()}});
    }
    return Reply({{"trials", trials}});
}

Response GetTrialDocument(const Call& call) {
    for (const json& trial : call.catalogue.Trials()) {
        if (trial.at("name").get<std::string>() == call.tail)
            return {.body = trial.at("text"), .contentType = "text/plain; charset=utf-8"};
    }
    throw Refusal(Status::NotFound, "NoSuchTrial");
}

}  // namespace Server::Routes
