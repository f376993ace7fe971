// Push messages of the app platform. An installation registers once for a token of its own, which it keeps, and
// follows topics under it; a message published to a topic waits for each installation that followed it then, until
// that installation collects it.
#include "Base/Errors.h"
#include "Base/Hashes.h"
#include "Base/Reflection/Json.h"
#include "Server/Database.h"
#include "Server/Routes/Routes.h"
#include "Server/Routes/Sessions.h"

#include <nlohmann/json.hpp>

namespace Server::Routes {

using nlohmann::json;

namespace {

// A registration is known by its token's digest alone: it is no account, and takes no account's number.
std::string Registered(const Call& call, const json& body) {
    std::string digest = Base::Hashes::Sha256(TextIn(body, "token"));
    if (!call.database.First("SELECT 1 FROM registrations WHERE digest = ?", {digest}))
        throw Refusal(Status::Unauthorized, "UnknownIdentity");
    return digest;
}

std::string TopicIn(const json& body) {
    const std::string& topic = TextIn(body, "topic");
    RequirePlainName(topic);
    return topic;
}

// A notification's members and the data are texts; nothing else is sent.
void RequireTexts(const json& message, const char* key) {
    const auto member = message.find(key);
    if (member == message.end())
        return;
    if (!member->is_object() ||
        !std::ranges::all_of(member->items(), [](const auto& item) { return item.value().is_string(); }))
        throw Base::ArgumentError("A message's \"{}\" is an object of texts.", key);
}

}  // namespace

Response RegisterForMessages(const Call& call) {
    const std::string token = Sessions::NewSecret();
    call.database.Run("INSERT INTO registrations VALUES (?)", {Base::Hashes::Sha256(token)});
    return Reply({{"token", token}});
}

Response SubscribeToTopic(const Call& call) {
    const json& body = call.Body();
    call.database.Run("INSERT OR IGNORE INTO subscriptions VALUES (?, ?)", {Registered(call, body), TopicIn(body)});
    return Reply(json::object());
}

Response UnsubscribeFromTopic(const Call& call) {
    const json& body = call.Body();
    call.database.Run("DELETE FROM subscriptions WHERE registration = ? AND topic = ?",
                      {Registered(call, body), TopicIn(body)});
    return Reply(json::object());
}

Response CollectMessages(const Call& call) {
    const std::string registration = Registered(call, call.Body());
    json messages = json::array();
    for (const Row& row : call.database.Run("SELECT body FROM messages JOIN inbox ON inbox.message = messages.id "
                                            "WHERE inbox.registration = ? ORDER BY id",
                                            {registration}))
        messages.push_back(Base::ParseJson(row.Text(0)));
    call.database.Run("DELETE FROM inbox WHERE registration = ?", {registration});
    call.database.Run("DELETE FROM messages WHERE id NOT IN (SELECT message FROM inbox)");
    return Reply({{"messages", messages}});
}

void Publish(Database& database, std::string_view topic, const json& message) {
    RequirePlainName(topic);
    if (!message.is_object())
        throw Base::ArgumentError("A message is a JSON object.");
    RequireTexts(message, "notification");
    RequireTexts(message, "data");
    const int64_t id = database.Run("INSERT INTO messages (body) VALUES ('') RETURNING id").at(0).Integer(0);
    json sent = {{"from", fmt::format("/topics/{}", topic)}, {"messageId", std::to_string(id)}};
    for (const char* key : {"notification", "data"}) {
        if (message.contains(key))
            sent[key] = message[key];
    }
    database.Run("UPDATE messages SET body = ? WHERE id = ?", {sent.dump(), id});
    database.Run("INSERT INTO inbox SELECT registration, ? FROM subscriptions WHERE topic = ?", {id, topic});
}

}  // namespace Server::Routes
