/*
 * Brings up the backend in one routine: it looks at connectivity, connects under the session name,
 * hands the resulting Api to the auth and promo-code services, then raises the initialized event.
 * A player who was set up online before is connected once ahead of the connectivity check. Being
 * offline, or a connection that gives no Api, ends in the offline mode, which listens for
 * connectivity probes and starts the set-up again when one succeeds. The same session name is the
 * prefix under which stored credentials are deleted.
 */
#include "Game/Online/Backend/BackendManager.h"

#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Core/InternetCheckerManager.h"
#include "Game/Online/Backend/BackendAuthService.h"
#include "Game/Online/Backend/BackendGamedataService.h"
#include "Game/Online/Backend/BackendTrialsService.h"
#include "Game/Online/PromoCodes/BackendPromoCodesService.h"
#include "Services/Backend/BackendApi.h"
#include "Services/Credentials/Credentials.h"

#include <nlohmann/json.hpp>

namespace Game {

namespace {

constexpr std::string_view kInitializedOnlineKey = "BackendInitOnline";
constexpr std::string_view kConfigurationFile = "backend/config-defaults.txt";
// Each is appended to the session name, so "12.34" gives "12.34.access_token". Both loops that
// delete credentials go through this list.
constexpr const char* kSessionEndings[] = {".access_token", ".refresh_token", ".expires"};

}  // namespace

REGISTER(BackendManager)

std::string BackendManager::SessionName() {
    const auto file = Engine::Assets::Locate(kConfigurationFile);
    if (!Base::Files::Exists(file))
        return "";
    std::string text = Base::Files::Read(file);
    // JSON allows no raw line break inside a string. A space parses there, and between tokens it
    // changes nothing.
    std::ranges::replace(text, '\n', ' ');
    const auto parsed = Base::ParseJsonQuietly(text);
    if (parsed.isTooDeep)
        Base::Log::Warning("[BackendManager] {} is refused: {}.", file.filename().string(), parsed.refusal);
    const auto& json = parsed.value;
    // Gives an empty text for a missing key or another type. The order matters: reading an absent
    // key of a const json object is undefined, so contains() must come first.
    const auto read = [&](const char* key) {
        return json.is_object() && json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : "";
    };
    const std::string cid = read("cid");
    const std::string pid = read("pid");
    // A cid of "12" and a pid of "34" give "12.34". If either is empty the whole name is, which
    // the deleting methods take as nothing to delete.
    return cid.empty() || pid.empty() ? "" : cid + "." + pid;
}

void BackendManager::DeleteStoredSessions() {
    if (const std::string name = SessionName(); !name.empty()) {
        for (const char* ending : kSessionEndings)
            Services::Credentials::Delete(name + ending);
    }
    BackendAuthService::DeleteStoredRefreshToken();
}

bool BackendManager::HasBeenInitializedOnline() const {
    return Engine::Preferences::GetInt(kInitializedOnlineKey) == 1;
}

void BackendManager::OnDestroy() {
    // The event is static and can outlive this object, so the listener must go before the object
    // does.
    InternetCheckerManager::onRefreshConnectionStatus.Remove(this, &BackendManager::CheckShouldInit);
}

void BackendManager::SetupBackend(bool isKnownOnline) {
    StartRoutine(Setup(isKnownOnline));
}

Engine::Routine BackendManager::Setup(bool isKnownOnline) {
    const auto checker = InternetCheckerManager::Instance();
    if (checker && !checker->Initialized())
        checker->Initialize();
    Base::Log::Info("[BackendManager] Setting up Backend");
    if (m_Initialized)
        co_return;

    if (HasBeenInitializedOnline()) {
        Base::Log::Info("[BackendManager] HasBeenInitializedOnline returned true");
        // The routine and the callback share the outer pointer; the inner one stays null when the
        // connection fails.
        const auto api = std::make_shared<std::shared_ptr<Services::Backend::Api>>();
        co_await Connect(api);
        if (!*api) {
            ClearTokens();
            co_return;
        }
        m_BackendAPI = *api;
    }

    Base::Log::Info("[BackendManager] Checking if Online");
    // Without a checker the game counts as offline, unless the caller knows better.
    if (!isKnownOnline && !(checker && checker->IsOnline())) {
        SetupOfflineMode();
        co_return;
    }

    Base::Log::Info("[BackendManager] Init BackendAPI");
    const auto api = std::make_shared<std::shared_ptr<Services::Backend::Api>>();
    co_await Connect(api);
    if (!*api) {
        ClearTokens();
        co_return;
    }
    m_BackendAPI = *api;
    Base::Log::Info("[BackendManager] Init Backend Auth Service");
    if (m_BackendAuthService)
        m_BackendAuthService->SetupBackend(m_BackendAPI);
    Base::Log::Info("[BackendManager] Init Backend Promo Codes Service");
    if (m_BackendPromoCodesService)
        m_BackendPromoCodesService->SetupBackend(m_BackendAPI);
    // Set before the event is raised, and after the services have their Api, so that a listener
    // finds IsInitialized() true and the services supplied.
    m_Initialized = true;
    // Later probes must not start another set-up.
    InternetCheckerManager::onRefreshConnectionStatus.Remove(this, &BackendManager::CheckShouldInit);
    Base::Log::Info("[BackendManager] Backend is setup online");
    Engine::Preferences::SetInt(kInitializedOnlineKey, 1);
    onBackendInitialized.Raise(m_BackendAPI);
}

Engine::Routine BackendManager::Connect(std::shared_ptr<std::shared_ptr<Services::Backend::Api>> api) {
    // A flag of its own is needed, because a null Api is also a finished answer.
    const auto done = std::make_shared<bool>(false);
    Services::Backend::Api::Connect(
        SessionName(), [api, done](std::shared_ptr<Services::Backend::Api> given, const std::string& error) {
            if (!error.empty())
                Base::Log::Warning("[BackendManager] {}", error);
            *api = std::move(given);
            *done = true;
        });
    co_await Until([done] { return *done; });
}

// Unlike DeleteStoredSessions, this keeps the linked account's refresh token.
void BackendManager::ClearTokens() {
    if (const std::string name = SessionName(); !name.empty()) {
        for (const char* ending : kSessionEndings)
            Services::Credentials::Delete(name + ending);
    }
    SetupOfflineMode();
}

void BackendManager::CheckShouldInit(bool failed) {
    m_isWaitingForInternet = false;
    // A failed probe leaves the listener registered, so the next probe is heard too.
    if (!failed)
        SetupBackend(true);
}

void BackendManager::SetupOfflineMode() {
    const auto checker = InternetCheckerManager::Instance();
    Base::Log::Info("[BackendManager] Offline! Proceed to put further tests {}", checker && checker->IsOnline());
    m_isWaitingForInternet = true;
    // Removing first keeps a single registration however often this runs; with two, one probe
    // would start two set-ups.
    InternetCheckerManager::onRefreshConnectionStatus.Remove(this, &BackendManager::CheckShouldInit);
    InternetCheckerManager::onRefreshConnectionStatus.Add(this, &BackendManager::CheckShouldInit);
}

}  // namespace Game
