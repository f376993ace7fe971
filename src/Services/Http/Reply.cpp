#include "Services/Http/Reply.h"

#include "Base/Errors.h"
#include "Base/Reflection/Json.h"
#include "Services/Http/Http.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Services {

namespace {

// The error that a refusal's body names. Read without the warning of Reply::Json(): a body nested too deeply is told
// once, when the client reads it.
std::optional<std::string> ErrorIn(const std::string& body) {
    try {
        const auto json = Base::ParseJson(body);
        if (json.is_object() && json.contains("error") && json["error"].is_string())
            return json["error"].get<std::string>();
        return std::nullopt;
    } catch (const Base::FormatError&) {
        return std::nullopt;
    }
}

}  // namespace

Reply Reply::From(const Http::Response& response) {
    Reply reply{.status = response.status, .body = response.body};
    if (response.status == 0)
        reply.error = response.error.empty() ? "No answer came" : response.error;
    else if (response.status != 200)
        reply.error = ErrorIn(reply.body).value_or(fmt::format("HTTP {}", response.status));
    return reply;
}

nlohmann::json Reply::Json() const {
    nlohmann::json json = Base::ParseJsonQuietly(body);
    if (json.is_discarded())
        return nullptr;
    return json;
}

}  // namespace Services
