#pragma once

#include "Base/DateTime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Server {

struct Options {
    std::filesystem::path stateFolder;    // made when it is missing
    std::filesystem::path contentFolder;  // assets/server
    std::string host = "127.0.0.1";
    int port = 0;  // 0 takes any free one
    // The present in UTC; the system's when unset. Called on the service's threads, one at a time.
    std::function<Base::DateTime()> clock;
};

// The game backend and the app platform, as one HTTP service on threads of its own (docs/server.md). It answers from
// the moment it is constructed, and its destructor waits for the requests under way. A start that fails throws.
class Service {
public:
    explicit Service(const Options& options);
    ~Service();

    int Port() const;
    // "http://127.0.0.1:41234"
    const std::string& Url() const;

    // Sends a push message to every installation that follows `topic` (docs/server.md). `message` is a JSON object
    // that may hold "notification" and "data", each an object of texts. Throws when it is not so.
    void Publish(std::string_view topic, const std::string& message);

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace Server
