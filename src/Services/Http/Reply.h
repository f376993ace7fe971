#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Services::Http {
struct Request;
struct Response;
}  // namespace Services::Http

namespace Services {

// How a call to the game's service ended: 200 and its body, or the server's error code ("IdentityInUse"), or the
// network's failure with status 0.
struct Reply {
    // `answer` names what was asked, for the log: see NameOf.
    static Reply From(const Http::Response& response, std::string answer);
    static Reply Failure(std::string why) { return {.error = std::move(why)}; }
    // "GET /basic/accounts/me": the method and the address's path, without the query.
    static std::string NameOf(const Http::Request& request);
    // "PUT to a pre-signed address": a pre-signed address is a secret of its own, in its path as in its query.
    static std::string NameOfTransfer(const Http::Request& request);

    bool Ok() const { return status == 200; }
    // The body, or null when it is not JSON or nests deeper than Base::kDeepestJson: a bad answer either way. The
    // second is told in a warning that names the answer.
    nlohmann::json Json() const;

    int status = 0;
    std::string error;  // empty on success
    std::string body;
    std::string answer;
};

}  // namespace Services
