/*
 * Holds the one session that the game shares, made on first use and dropped at shutdown, and sends
 * token-free transfers straight over HTTP.
 */
#include "Game/Data/Saving/Cloud/CloudBackend.h"

#include "Base/Reflection/Describe.h"
#include "Engine/Runtime.h"
#include "Game/Data/Saving/Cloud/GameCloudBackend.h"
#include "Services/Http/Http.h"
#include "Services/Http/Reply.h"

namespace Game {
namespace {

std::shared_ptr<CloudBackend> current;

// Only this reference is let go; a transfer under way may still hold the session through its own
// shared pointer.
void Forget() {
    current.reset();
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Forget));

}  // namespace

void CloudBackend::Transfer(std::string method, std::string url, std::string body, Completion done) {
    Services::Http::Request request{.url = std::move(url), .method = std::move(method), .body = std::move(body)};
    if (request.method == "PUT")
        request.headers["Content-Type"] = "application/octet-stream";
    request.timeoutSeconds = 20;
    // Has to be taken before the request is moved into Send.
    std::string answer = Services::Reply::NameOfTransfer(request);
    Services::Http::Send(std::move(request), [done = std::move(done),
                                              answer = std::move(answer)](const Services::Http::Response& response) {
        done(Reply::From(Services::Reply::From(response, answer)));
    });
}

CloudBackend::Reply CloudBackend::Reply::From(const Services::Reply& reply) {
    return {reply.status, reply.body, reply.error};
}

// After SetCurrent with null, the next call makes a fresh GameCloudBackend. `current` has no lock.
std::shared_ptr<CloudBackend> CloudBackend::Current() {
    if (!current)
        current = std::make_shared<GameCloudBackend>();
    return current;
}

void CloudBackend::SetCurrent(std::shared_ptr<CloudBackend> backend) {
    current = std::move(backend);
}

}  // namespace Game
