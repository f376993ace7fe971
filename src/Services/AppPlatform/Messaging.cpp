#include "Services/AppPlatform/Messaging.h"

#include "Base/Reflection/Describe.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "Services/AppPlatform/AppPlatform.h"
#include "Services/Credentials/Credentials.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace Services::AppPlatform::Messaging {
namespace {

using nlohmann::json;

constexpr std::string_view kCredential = "MessagingToken";

// A topic has one request out at a time: two sent at once may reach the service in either order, and leave it on
// the wish that came first.
struct Topic {
    bool wished = false;  // the last wish
    bool isSending = false;
};

struct State {
    std::string token;
    bool isAnnounced = false;
    bool isRegistering = false;
    std::vector<std::function<void(const std::string&)>> waiting;  // for the token
    std::map<std::string, Topic, std::less<>> topics;
    std::set<std::string, std::less<>> following;  // wished, and confirmed by the service
    bool isCollecting = false;
    double nextCollect = 0;
};
State state;

void Reset() {
    state = {};
    onTokenReceived.Clear();
    onMessageReceived.Clear();
}

std::string TextIn(const json& object, const char* key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

Message ReadMessage(const json& entry) {
    Message message{.from = TextIn(entry, "from"),
                    .messageId = TextIn(entry, "messageId"),
                    .messageType = TextIn(entry, "messageType"),
                    .error = TextIn(entry, "error"),
                    .errorDescription = TextIn(entry, "errorDescription"),
                    .rawData = entry.dump()};
    if (const auto shown = entry.find("notification"); shown != entry.end() && shown->is_object()) {
        message.notification = Notification{.title = TextIn(*shown, "title"),
                                            .body = TextIn(*shown, "body"),
                                            .icon = TextIn(*shown, "icon"),
                                            .sound = TextIn(*shown, "sound"),
                                            .tag = TextIn(*shown, "tag"),
                                            .clickAction = TextIn(*shown, "clickAction"),
                                            .color = TextIn(*shown, "color")};
    }
    if (const auto data = entry.find("data"); data != entry.end() && data->is_object()) {
        for (const auto& [key, value] : data->items())
            message.data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return message;
}

void Announce() {
    if (!std::exchange(state.isAnnounced, true))
        onTokenReceived.Raise(state.token);
}

// Runs `then` with the registration token, registering this installation first when it has none.
void WithToken(std::function<void(const std::string&)> then) {
    if (state.token.empty())
        state.token = Credentials::Get(kCredential);
    if (!state.token.empty()) {
        Announce();
        then(state.token);
        return;
    }
    state.waiting.push_back(std::move(then));
    if (std::exchange(state.isRegistering, true))
        return;
    SendAsInstallation("/platform/messaging/register", "{}", [](const Reply& reply) {
        state.isRegistering = false;
        const std::string token = reply.Ok() ? TextIn(reply.Json(), "token") : "";
        // Without a token, what waited for one hears so with an empty one: the next wish asks again.
        auto waiting = std::exchange(state.waiting, {});
        if (!token.empty()) {
            Credentials::Set(kCredential, token);
            state.token = token;
            Announce();
        }
        for (const auto& then : waiting)
            then(token);
    });
}

// A token that the service no longer knows is forgotten, so that the next operation registers anew.
void ForgetRefusedToken(const Reply& reply) {
    if (reply.error == "UnknownIdentity") {
        Credentials::Delete(kCredential);
        state.token.clear();
        state.isAnnounced = false;
    }
}

void SendWish(const std::string& topic);

// A wish made while the request was out goes now, so the last one wins.
void Answered(const std::string& topic, bool follows, bool isConfirmed) {
    Topic& entry = state.topics[topic];
    entry.isSending = false;
    if (entry.wished != follows)
        SendWish(topic);
    else if (isConfirmed && follows)
        state.following.insert(topic);
}

void SendWish(const std::string& topic) {
    Topic& entry = state.topics[topic];
    entry.isSending = true;
    const bool follows = entry.wished;
    WithToken([topic, follows](const std::string& token) {
        if (token.empty())
            return Answered(topic, follows, false);
        SendAsInstallation(follows ? "/platform/messaging/subscribe" : "/platform/messaging/unsubscribe",
                           json{{"token", token}, {"topic", topic}}.dump(), [topic, follows](const Reply& reply) {
                               ForgetRefusedToken(reply);
                               Answered(topic, follows, reply.Ok());
                           });
    });
}

void Follow(const std::string& topic, bool follows) {
    Topic& entry = state.topics[topic];
    entry.wished = follows;
    if (!follows)
        state.following.erase(topic);
    if (!entry.isSending)
        SendWish(topic);
}

void CollectWhenDue() {
    const double now = Engine::Time::RealElapsed();
    if (state.following.empty() || state.token.empty() || state.isCollecting || now < state.nextCollect)
        return;
    state.isCollecting = true;
    state.nextCollect = now + kCollectSeconds;
    SendAsInstallation("/platform/messaging/inbox", json{{"token", state.token}}.dump(), [](const Reply& reply) {
        state.isCollecting = false;
        ForgetRefusedToken(reply);
        const json body = reply.Json();
        if (!reply.Ok() || !body.is_object() || !body.contains("messages") || !body["messages"].is_array())
            return;
        for (const json& entry : body["messages"]) {
            if (entry.is_object())
                onMessageReceived.Raise(ReadMessage(entry));
        }
    });
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));
AT_STARTUP(Engine::Runtime::onInput.Add(&CollectWhenDue));

}  // namespace

void Subscribe(const std::string& topic) {
    Follow(topic, true);
}

void Unsubscribe(const std::string& topic) {
    Follow(topic, false);
}

bool IsFollowing(const std::string& topic) {
    return state.following.contains(topic);
}

}  // namespace Services::AppPlatform::Messaging
