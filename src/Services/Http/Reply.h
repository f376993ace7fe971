#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Services::Http {
struct Response;
}

namespace Services {

// How a call to the game's service ended: 200 and its body, or the server's error code ("IdentityInUse"), or the
// network's failure with status 0.
struct Reply {
    static Reply From(const Http::Response& response);
    static Reply Failure(std::string why) { return {.error = std::move(why)}; }

    bool Ok() const { return status == 200; }
    // The body, or null when it is not JSON or nests deeper than Base::kDeepestJson: a bad answer either way.
    nlohmann::json Json() const;

    int status = 0;
    std::string error;  // empty on success
    std::string body;
};

}  // namespace Services
