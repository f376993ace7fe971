#include "Services/Backend/ServiceHost.h"

#include "Base/Log.h"
#include "Base/Reflection/Describe.h"
#include "Base/Text.h"
#include "Engine/Application.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Runtime.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Time.h"
#include "Server/Service.h"

namespace Services::ServiceHost {
namespace {

// Port 9 is the discard service's: it refuses connections wherever nothing runs there.
constexpr std::string_view kNowhere = "http://127.0.0.1:9";

std::optional<Server::Service> service;
std::optional<std::string> url;

std::string Start() {
    if (std::string chosen(Base::Trim(Engine::Settings::Get("serverUrl"))); !chosen.empty()) {
        while (chosen.ends_with('/'))
            chosen.pop_back();
        return chosen;
    }
    try {
        // The clock of a run, which a play script sets; it may be read from any thread.
        service.emplace(Server::Options{.stateFolder = Engine::Application::DataFolder() / "server",
                                        .contentFolder = Engine::Assets::Locate("server"),
                                        .clock = [] { return Engine::Time::UtcNow(); }});
        return service->Url();
    } catch (const std::exception& error) {
        Base::Log::Error("[ServiceHost] The game's own server cannot start: {}", error.what());
        return std::string(kNowhere);
    }
}

void Stop() {
    url.reset();
    service.reset();
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Stop));

}  // namespace

const std::string& Url() {
    if (!url)
        url = Start();
    return *url;
}

Server::Service* OwnService() {
    Url();
    return service ? &*service : nullptr;
}

}  // namespace Services::ServiceHost
