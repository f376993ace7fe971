/*
 * Turns an HTTP response into the form that callers of the game's service use, and builds the
 * names under which requests appear in the log. From settles the error text at once, while the
 * body is parsed only when Json is called, each time anew.
 */
#include "Services/Http/Reply.h"

#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Services/Http/Http.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace Services {

namespace {

// The error that a refusal's body names. A body nested too deeply is told once, when the client reads it.
std::optional<std::string> ErrorIn(const std::string& body) {
    const auto json = Base::ParseJsonQuietly(body).value;
    if (json.is_object() && json.contains("error") && json["error"].is_string())
        return json["error"].get<std::string>();
    return std::nullopt;
}

}  // namespace

// Only 200 is a success: a 204 with no body becomes "HTTP 204", while a 409 with
// {"error":"IdentityInUse"} becomes "IdentityInUse".
Reply Reply::From(const Http::Response& response, std::string answer) {
    Reply reply{.status = response.status, .body = response.body, .answer = std::move(answer)};
    if (response.status == 0)
        reply.error = response.error.empty() ? "No answer came" : response.error;
    else if (response.status != 200)
        reply.error = ErrorIn(reply.body).value_or(fmt::format("HTTP {}", response.status));
    return reply;
}

std::string Reply::NameOf(const Http::Request& request) {
    std::string_view path = request.url;
    if (const size_t scheme = path.find("://"); scheme != std::string_view::npos)
        path = path.substr(std::min(path.find('/', scheme + 3), path.size()));
    return request.method + " " + std::string(path.substr(0, path.find('?')));
}

std::string Reply::NameOfTransfer(const Http::Request& request) {
    return request.method + " to a pre-signed address";
}

nlohmann::json Reply::Json() const {
    auto parsed = Base::ParseJsonQuietly(body);
    if (parsed.isTooDeep)
        Base::Log::Warning("The answer to {} is refused: {}.", answer, parsed.refusal);
    // A body that is itself the JSON word null looks the same to the caller.
    if (parsed.IsRefused())
        return nullptr;
    return std::move(parsed.value);
}

}  // namespace Services
