/*
 * Loads the player's trials in one routine, started by SetupBackend: it requests the manifest,
 * checks its entries, then downloads and applies the trials one after another in the manifest's
 * order. Each request fills a shared result that the routine waits on. A trial's reference name
 * decides which receiver gets its text, and a name without a receiver is passed over.
 */
#include "Game/Online/Backend/BackendTrialsService.h"

#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/OnlineServiceInterface.h"
#include "Game/Events/Backend/BackendEventsService.h"
#include "Game/Online/Backend/BackendGamedataService.h"
#include "Game/Online/Backend/BackendManager.h"
#include "Services/Backend/BackendApi.h"
#include "Services/Http/Http.h"

#include <nlohmann/json.hpp>

namespace Game::Backend {

REGISTER(BackendTrialsService)

namespace {

// The trials' texts come from the backend the game is set up with, and from no other address that a manifest could
// name: the scheme is the backend's, and the location must begin with its host.
std::optional<std::string> TrialAddress(const Services::Backend::Api& backend, const std::string& uri) {
    const size_t scheme = backend.Url().find("://");
    // Without a scheme in the backend's own address there is nothing to build on. A ".." is
    // refused because it could lead out of the path that the address appears to name.
    if (scheme == std::string::npos || uri.find("..") != std::string::npos)
        return std::nullopt;
    std::string address = backend.Url().substr(0, scheme + 3) + uri;
    if (!backend.IsServiceAddress(address))
        return std::nullopt;
    return address;
}

// The outcome of one request. The callback and the waiting routine share it through a shared_ptr,
// so the callback can still write to it if the routine has ended.
struct Fetch {
    bool done = false;
    bool ok = false;
    std::string body;
    std::string error;
};

}  // namespace

void BackendTrialsService::SetupBackend(std::shared_ptr<Services::Backend::Api> api) {
    // A null Api changes nothing: an earlier one stays, and no load starts.
    if (!api)
        return;
    m_BackendAPI = std::move(api);
    m_Initialized = true;
    load = StartRoutine(LoadTrialData());
}

bool BackendTrialsService::IsReady() const {
    const auto hub = GameManager::Instance();
    return m_Initialized && hub && hub->GameInitialized();
}

void BackendTrialsService::SetupABVersion(const std::string& version) {
    // Kept even when there is no events service to tell, so GetABVersion still answers.
    m_abVersion = version;
    if (const auto events = BackendEventsService::Instance())
        events->CheckABVersion(version);
}

// A failure ends the load where it stands; the trials before it stay applied.
Engine::Routine BackendTrialsService::LoadTrialData() {
    Base::Log::Info("[TrialData] LoadTrialData called");
    const auto manifest = std::make_shared<Fetch>();
    m_BackendAPI->Request("GET", "/basic/trials/manifest", "", [manifest](const Services::Reply& reply) {
        *manifest = {.done = true, .ok = reply.Ok(), .body = reply.body, .error = reply.error};
    });
    co_await Until([manifest] { return manifest->done; });
    // Parsed before the reply's success is looked at, because the message below may need the
    // parser's refusal. The body of a failed reply is never used.
    const auto parsed = Base::ParseJsonQuietly(manifest->body);
    const auto& json = parsed.value;
    // The tests run from the outside in: contains() and the lookup make sense only once the value
    // is known to be an object.
    if (!manifest->ok || !json.is_object() || !json.contains("trials") || !json["trials"].is_array()) {
        // The request's own error comes first, then the parser's refusal, and last a text that
        // parsed but has the wrong shape.
        Base::Log::Error("[TrialData] The trial manifest could not be read: {}", !manifest->ok ? manifest->error
                                                                                 : parsed.IsRefused()
                                                                                     ? parsed.refusal
                                                                                     : "it is no manifest");
        co_return;
    }
    std::vector<Trial> trials;
    for (const auto& entry : json["trials"]) {
        // All entries are checked before the first download, so one malformed entry means that no
        // trial is applied at all. A refused address or a failed download further down, by
        // contrast, comes after earlier trials have taken effect.
        if (!entry.is_object() || !entry.contains("ref") || !entry["ref"].is_string() || !entry.contains("uri") ||
            !entry["uri"].is_string()) {
            Base::Log::Error("[TrialData] The trial manifest holds an entry without its ref and uri");
            co_return;
        }
        // A missing id or version becomes 0; neither is needed to fetch or apply the trial.
        trials.push_back({.id = entry.value("id", int64_t{0}),
                          .version = entry.value("version", int64_t{0}),
                          .ref = entry["ref"],
                          .uri = entry["uri"]});
    }

    // Each trial is applied before the next is fetched, so of two with the same reference name the
    // later one is handed on last.
    for (const Trial& trial : trials) {
        const auto address = TrialAddress(*m_BackendAPI, trial.uri);
        if (!address) {
            Base::Log::Error("[TrialData] The trial {} lies outside the game's backend, and is refused", trial.ref);
            co_return;
        }
        const auto fetch = std::make_shared<Fetch>();
        Services::Http::Send(
            {.url = *address, .acceptsCompression = true}, [fetch](const Services::Http::Response& response) {
                *fetch = {.done = true,
                          .ok = !response.Failed(),
                          .body = response.body,
                          .error = response.error.empty() ? std::to_string(response.status) : response.error};
            });
        co_await Until([fetch] { return fetch->done; });
        if (!fetch->ok) {
            Base::Log::Error("[TrialData] The trial {} could not be downloaded: {}", trial.ref, fetch->error);
            co_return;
        }
        Base::Log::Info("[TrialData] Trial response : {}", fetch->body);
        Apply(trial, fetch->body);
    }
}

// The names compared are fields that can be set, and the first that matches wins. The cohort's
// name has no branch here, so such a trial is downloaded but not applied. If the receiver does not
// exist, the text is dropped without a message.
void BackendTrialsService::Apply(const Trial& trial, const std::string& text) {
    if (trial.ref == m_baseGamedataOverrideRefName) {
        if (const auto holder = OnlineServiceInterface::Instance())
            holder->UpdateOnlineGameData(text);
    } else if (trial.ref == m_baseGameParameterRefName) {
        const auto manager = BackendManager::Instance();
        if (const auto gamedata = manager ? manager->GetBackendGamedataService() : nullptr)
            gamedata->UpdateGameParameters(text);
    } else if (trial.ref == m_baseABVersionRefName) {
        SetupABVersion(text);
    }
}

}  // namespace Game::Backend
