#pragma once

#include "Base/Event.h"

#include <map>
#include <optional>
#include <string>

// Push messages of the app platform. This installation registers once for a token of its own, kept with the
// credentials, and follows topics with it; whatever is published to a topic that it follows waits for it on the
// platform's service, which it asks for news every few seconds of a run while it follows one. Both notifications
// come on the main thread. Each operation needs the platform started (AppPlatform::CheckAndFixDependencies); before
// that it does nothing. For the main thread.
namespace Services::AppPlatform::Messaging {

struct Notification {
    std::string title;
    std::string body;
    std::string icon;
    std::string sound;
    std::string tag;
    std::string clickAction;
    std::string color;
};

struct Message {
    std::string from;  // "/topics/news"
    std::string messageId;
    std::string messageType;
    std::optional<Notification> notification;
    std::map<std::string, std::string> data;
    std::string error;
    std::string errorDescription;
    bool notificationOpened = false;  // whether the player opened the game through it
    std::string rawData;              // the message as it came
};

// The registration token, when this installation has one: at its first operation of a run. Never log it.
inline Base::Event<const std::string&> onTokenReceived;
inline Base::Event<const Message&> onMessageReceived;

inline constexpr double kCollectSeconds = 5;

// A topic has one request out at a time; a wish made meanwhile is sent once it is answered, so the last one holds.
void Subscribe(const std::string& topic);
void Unsubscribe(const std::string& topic);
bool IsFollowing(const std::string& topic);

}  // namespace Services::AppPlatform::Messaging
