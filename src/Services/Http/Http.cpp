/*
 * Sends requests and brings their answers to the completion. Send first looks up a fault for the
 * address's path: some kinds are answered without any traffic, a delay wraps the completion, and
 * what remains goes to Deliver. That uses the substitute transport when one is set, and otherwise
 * runs Exchange in the background. Those exchanges share one stop source, which is triggered when
 * the game quits and again at shutdown.
 */
#include "Services/Http/Http.h"

#include "Base/Reflection/Describe.h"
#include "Base/Text.h"
#include "Engine/Background.h"
#include "Engine/Runtime.h"
#include "Services/Faults/Faults.h"
#include "Services/Http/Exchange.h"

namespace Services::Http {
namespace {

Transport substitute;
std::stop_source cancellation;

// The runtime waits for its background work, and a silent server must not hold up the exit.
void CancelRequests() {
    // A new source takes the old one's place, so requests sent later do not start out cancelled.
    std::exchange(cancellation, {}).request_stop();
}

void Reset() {
    CancelRequests();
    substitute = {};
}

AT_STARTUP(Engine::Runtime::onQuitHandled.Add(&CancelRequests));
AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

// "/a/b" of "http://host:80/a/b?c".
std::string_view PathOf(std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t start = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (start == std::string_view::npos)
        return "/";
    // With no query or fragment the count is far too large, and substr cuts it to the end.
    return url.substr(start, url.find_first_of("?#", start) - start);
}

void Deliver(Request request, Completion done) {
    if (substitute) {
        substitute(std::move(request), std::move(done));
        return;
    }
    // The work fills it and the completion reads it afterwards, so both share ownership. The stop
    // token is taken here, before the work starts, so the worker does not touch `cancellation`.
    const auto response = std::make_shared<Response>();
    Engine::Background::Run([response, request = std::move(request),
                             stop = cancellation.get_token()] { *response = Exchange(request, stop); },
                            [response, done = std::move(done)] { done(*response); });
}

}  // namespace

std::string Response::Header(std::string_view name) const {
    const auto found = headers.find(Base::ToLower(name));
    return found == headers.end() ? "" : found->second;
}

void Send(Request request, Completion done) {
    using Faults::Kind;
    // Looked up before the transport is chosen, so faults also apply while a substitute is set.
    const Faults::Fault fault = Faults::Find(PathOf(request.url));
    if (fault.kind == Kind::Fail || fault.kind == Kind::Cancel) {
        // Posted rather than called here, so `done` does not run inside Send.
        Engine::Background::Post([done = std::move(done)] { done({.error = "Could not connect to the server"}); });
        return;
    }
    if (fault.kind == Kind::Deep) {
        // 200 KB, under every bound on size: only the nesting is wrong.
        constexpr size_t kDepth = 100'000;
        Engine::Background::Post([done = std::move(done)] {
            done({.status = 200, .body = std::string(kDepth, '[') + std::string(kDepth, ']')});
        });
        return;
    }
    if (fault.kind == Kind::Stall) {
        // "stall 30" fails after 30 seconds, a bare "stall" after the request's own limit, 10 by
        // default.
        const double seconds = fault.seconds > 0 ? fault.seconds : request.timeoutSeconds;
        Faults::After(seconds, [done = std::move(done)] { done({.error = "Timeout was reached"}); });
        return;
    }
    if (fault.kind == Kind::Delay) {
        // Counted from the answer, not from the sending: one that takes 2 seconds with "delay 4"
        // arrives after about 6. The response is copied, as the reference does not last that long.
        done = [seconds = fault.seconds, done = std::move(done)](const Response& response) {
            Faults::After(seconds, [done, response] { done(response); });
        };
    }
    Deliver(std::move(request), std::move(done));
}

// An empty function gives the network back its place.
void SetTransport(Transport transport) {
    substitute = std::move(transport);
}

}  // namespace Services::Http
