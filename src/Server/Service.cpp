#include "Server/Service.h"

#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Server/Catalogue.h"
#include "Server/Listener.h"
#include "Server/Routes/Routes.h"
#include "Server/StateFile.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>

namespace Server {

namespace {

Base::DateTime SystemTime() {
    return Base::DateTime::FromUnixSeconds(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

}  // namespace

struct Service::Running {
    explicit Running(const Options& options)
        : clock(options.clock ? options.clock : SystemTime),
          catalogue(options.contentFolder),
          state(options.stateFolder, clock()),
          listener(options.host, options.port, [this](const Request& request) { return Answer(request); }) {}

    Response Answer(const Request& request) {
        // A large body takes a while to parse and to free, so neither is done in the request's turn. Bodies are parsed
        // one at a time, and held only by the next in line: parsed, one takes several times the memory of its text.
        std::unique_lock parsingTurn(parsing, std::defer_lock);
        if (!request.body.empty())
            parsingTurn.lock();
        const nlohmann::json body = ParseBody(request.body);
        const std::scoped_lock lock(mutex);
        if (parsingTurn)
            parsingTurn.unlock();
        const Base::DateTime now = clock();
        Response response = Attempt(request, body, now);
        response.date = now.ToString("r");
        try {
            state.Upkeep(now);
        } catch (const std::exception& error) {
            Base::Log::Error("[Server] {}", error.what());
        }
        return response;
    }

    // A request that is refused, or that fails half way, changes nothing.
    Response Attempt(const Request& request, const nlohmann::json& body, Base::DateTime now) {
        try {
            Transaction transaction(state.Data());
            Response response = Routes::Dispatch({request, state.Data(), catalogue, now, body});
            transaction.Commit();
            return response;
        } catch (const Refusal& refusal) {
            return refusal.ToResponse();
        } catch (const std::exception& error) {
            // Without the path, which may hold a pre-signed address.
            Base::Log::Error("[Server] A request failed: {}", error.what());
            return Refusal(Status::InternalError, "InternalError").ToResponse();
        }
    }

    std::function<Base::DateTime()> clock;
    Catalogue catalogue;
    StateFile state;
    std::mutex mutex;
    std::mutex parsing;
    Listener listener;  // last, so that its threads end before what they use
};

Service::Service(const Options& options) : running(std::make_unique<Running>(options)) {}

Service::~Service() = default;

void Service::Publish(std::string_view topic, const std::string& message) {
    const auto parsed = Base::ParseJsonQuietly(message).value;
    const std::scoped_lock lock(running->mutex);
    Database& database = running->state.Data();
    Transaction transaction(database);
    Routes::Publish(database, topic, parsed);
    transaction.Commit();
}

int Service::Port() const {
    return running->listener.Port();
}

const std::string& Service::Url() const {
    return running->listener.Url();
}

}  // namespace Server
