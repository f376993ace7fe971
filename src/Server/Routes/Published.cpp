// What is the same for every player: content, remote values and trials.
#include "Server/Catalogue.h"
#include "Server/Routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Server::Routes {

using nlohmann::json;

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

// Null for a code that is unknown or out of its dates. Claims are not counted: the game redeems a code once a profile.
Response FetchPromoCode(const Call& call) {
    return Reply({{"content", call.catalogue.PromoCode(TextIn(call.Body(), "code"), call.now)}});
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
