#include "Services/Http/Http.h"

#include "Base/Reflection/Describe.h"
#include "Base/Text.h"
#include "Engine/Background.h"
#include "Engine/Runtime.h"
#include "Services/Http/Exchange.h"

namespace Services::Http {
namespace {

Transport substitute;
std::stop_source cancellation;

// The runtime waits for its background work, and a silent server must not hold up the exit.
void CancelRequests() {
    std::exchange(cancellation, {}).request_stop();
}

void Reset() {
    CancelRequests();
    substitute = {};
}

AT_STARTUP(Engine::Runtime::onQuitHandled.Add(&CancelRequests));
AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

}  // namespace

std::string Response::Header(std::string_view name) const {
    const auto found = headers.find(Base::ToLower(name));
    return found == headers.end() ? "" : found->second;
}

void Send(Request request, Completion done) {
    if (substitute) {
        substitute(std::move(request), std::move(done));
        return;
    }
    const auto response = std::make_shared<Response>();
    Engine::Background::Run([response, request = std::move(request),
                             stop = cancellation.get_token()] { *response = Exchange(request, stop); },
                            [response, done = std::move(done)] { done(*response); });
}

void SetTransport(Transport transport) {
    substitute = std::move(transport);
}

}  // namespace Services::Http
