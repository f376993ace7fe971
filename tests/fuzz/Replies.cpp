// The answers of the game's service as its clients read them: the app platform's installation, remote values,
// sign-in, documents and push messages, and the backend's players. The first byte picks the status; the rest is the
// body of every answer, which may be as long as an answer that the network hands over. No body may crash a client or
// throw out of it, and a body that is read as JSON prints and reads back the same.
#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Engine/Background.h"
#include "Engine/Runtime.h"
#include "Services/AppPlatform/AppPlatform.h"
#include "Services/AppPlatform/Messaging.h"
#include "Services/Backend/BackendApi.h"
#include "Services/Http/Http.h"
#include "Services/Http/Reply.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using namespace Services;
namespace Messaging = AppPlatform::Messaging;

struct Quiet : Base::Log::Handler {
    void Write(Base::Log::Level, std::string_view) override {}
};

std::filesystem::path DataFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "orbix-fuzz-replies-XXXXXX").string();
    if (!mkdtemp(name.data()))
        std::abort();
    // Nothing answers there: every answer comes from the input.
    Base::Files::WriteAtomically(std::filesystem::path(name) / "settings.json",
                                 R"({"serverUrl":"http://127.0.0.1:9"})");
    return name;
}

struct Game {
    Game() : folder(DataFolder()), runtime({.dataFolder = folder}) {
        Base::Log::SetHandler(std::make_shared<Quiet>());
        runtime.Start();
    }
    ~Game() { std::filesystem::remove_all(folder); }

    // Runs frames until `pending` reaches nothing, or a few seconds have passed.
    void Settle(const int& pending) {
        for (int frame = 0; frame < 300 && pending > 0; ++frame) {
            Engine::Background::WaitUntilIdle();
            runtime.RunFrame(1.0 / 60);
        }
    }

    std::filesystem::path folder;
    Engine::Runtime runtime;
};

void ReadAsJson(const Reply& reply) {
    const nlohmann::json json = reply.Json();
    if (!json.is_null() && Base::ParseJson(json.dump()) != json)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    if (size == 0)
        return 0;
    constexpr int kStatuses[] = {200, 400, 401, 404, 500};
    const int status = kStatuses[data[0] % std::size(kStatuses)];
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Forgets what the clients learnt from the input before, the answering transport with it.
    Engine::Runtime::onShutdown.Raise();
    for (const auto& entry : std::filesystem::directory_iterator(game.folder)) {
        if (entry.path().filename().string().starts_with("credentials"))
            std::filesystem::remove(entry.path());
    }
    Http::SetTransport([status, body](Http::Request, Http::Completion done) {
        Engine::Background::Post([status, body, done = std::move(done)] { done({.status = status, .body = body}); });
    });
    ReadAsJson(Reply::From({.status = status, .body = body}, "GET /fuzzed"));

    // Static, since an answer that comes late may come while a later input runs.
    static int pending;
    pending = 3;
    AppPlatform::CheckAndFixDependencies([](const std::string&) {
        AppPlatform::FetchAndActivate([](bool) { --pending; });
        Messaging::Subscribe("news");
    });
    AppPlatform::SignInAnonymously([](const Reply& reply, const std::optional<AppPlatform::User>&) {
        ReadAsJson(reply);
        AppPlatform::GetCollection("saves", [](const Reply&, const std::vector<AppPlatform::Document>&) {
            AppPlatform::GetDocument("saves/a",
                                     [](const Reply&, const std::optional<AppPlatform::Document>&) { --pending; });
        });
    });
    Backend::Api::Connect("fuzz", [](std::shared_ptr<Backend::Api> api, const std::string&) {
        if (!api) {
            --pending;
            return;
        }
        api->FetchCurrentUser([api](const Reply& reply) {
            api->UpdateUser(reply);
            --pending;
        });
    });
    game.Settle(pending);
    return 0;
}
