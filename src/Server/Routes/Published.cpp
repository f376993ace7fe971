// What is the same for every player: content and remote values.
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

}  // namespace Server::Routes
