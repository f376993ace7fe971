/*
 * Adapts the session held by two singletons, AuthentificationManager and BackendManager, to the
 * CloudBackend interface. Nothing is cached: each method looks its singletons up again, so they
 * may come or go between calls, and a missing one has its own answer. Requests and transfers go to
 * the backend's client, whose replies come back through Converted in CloudBackend's own form.
 */
#include "Game/Data/Saving/Cloud/GameCloudBackend.h"

#include "Engine/Background.h"
#include "Game/Online/AuthentificationManager.h"
#include "Game/Online/Backend/BackendManager.h"
#include "Services/Backend/BackendApi.h"

namespace Game {
namespace {

std::shared_ptr<Services::Backend::Api> Api() {
    const auto manager = BackendManager::Instance();
    return manager ? manager->Api() : nullptr;
}

Services::Backend::Done Converted(CloudBackend::Completion done) {
    return [done = std::move(done)](const Services::Reply& reply) { done(CloudBackend::Reply::From(reply)); };
}

}  // namespace

bool GameCloudBackend::SignedIn() const {
    const auto authentication = AuthentificationManager::Instance();
    return authentication && Api() && authentication->Initialized() && authentication->AuthenticatedOnline();
}

int64_t GameCloudBackend::PlayerId() const {
    const auto api = Api();
    // A missing client and a missing user both give 0, so callers can't tell them apart.
    return api && api->CurrentUser() ? api->CurrentUser()->id : 0;
}

void GameCloudBackend::Request(std::string method, std::string path, std::string body, Completion done) {
    const auto api = Api();
    // Still answered in a later frame, as every request is.
    if (!api)
        return Engine::Background::Post([done = std::move(done)] { done({}); });
    api->Request(std::move(method), std::move(path), std::move(body), Converted(std::move(done)));
}

void GameCloudBackend::Transfer(std::string method, std::string url, std::string body, Completion done) {
    const auto api = Api();
    // Without a client the base class's own transfer takes over, whereas Request ends with an
    // empty reply.
    if (!api)
        return CloudBackend::Transfer(std::move(method), std::move(url), std::move(body), std::move(done));
    api->Transfer(std::move(method), std::move(url), std::move(body), Converted(std::move(done)));
}

void GameCloudBackend::SignOut() {
    if (const auto authentication = AuthentificationManager::Instance())
        authentication->SignOut({});
}

}  // namespace Game
