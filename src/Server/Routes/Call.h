#pragma once

#include "Base/DateTime.h"
#include "Server/Message.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Server {

class Catalogue;
class Database;

// One request being answered, with all that a route may use.
struct Call {
    const Request& request;
    Database& database;
    const Catalogue& catalogue;
    Base::DateTime now;
    const nlohmann::json& parsedBody;  // the request's, from ParseBody
    int64_t account = 0;               // whose access token came with it
    std::string_view tail;             // the rest of the path, for a route that ends in a slash

    int64_t UnixNow() const { return now.ToUnixSeconds(); }
    // The body, which must be a JSON object. It is parsed before the request's turn: take it by reference, as a copy of
    // a large one would be made in the turn.
    const nlohmann::json& Body() const;
};

// What Call::Body() gives: the JSON object a request's body holds, or a discarded value when it holds none.
nlohmann::json ParseBody(const std::string& text);

// Members of a request's body. One that is missing or of another kind is refused.
const std::string& TextIn(const nlohmann::json& object, const char* key);
int64_t IntegerIn(const nlohmann::json& object, const char* key);
const nlohmann::json& ListIn(const nlohmann::json& object, const char* key);

// Refuses a name that a client could not safely use as a file's.
void RequirePlainName(std::string_view name);

Response Reply(const nlohmann::json& body);

}  // namespace Server
