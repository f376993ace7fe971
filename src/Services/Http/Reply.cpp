#include "Services/Http/Reply.h"

#include "Base/Reflection/Json.h"
#include "Services/Http/Http.h"

#include <nlohmann/json.hpp>

namespace Services {

Reply Reply::From(const Http::Response& response) {
    Reply reply{.status = response.status, .body = response.body};
    if (response.status == 0) {
        reply.error = response.error.empty() ? "No answer came" : response.error;
    } else if (response.status != 200) {
        const auto json = reply.Json();
        reply.error = json.is_object() && json.contains("error") && json["error"].is_string()
                          ? json["error"].get<std::string>()
                          : fmt::format("HTTP {}", response.status);
    }
    return reply;
}

nlohmann::json Reply::Json() const {
    nlohmann::json json = Base::ParseJsonQuietly(body);
    if (json.is_discarded())
        return nullptr;
    return json;
}

}  // namespace Services
