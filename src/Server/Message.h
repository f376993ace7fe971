#pragma once

#include "Base/Errors.h"

#include <map>
#include <string>

// Requests and responses as the routes see them, free of the HTTP library.
namespace Server {

inline constexpr size_t kMaxBodyBytes = 4 << 20;

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    InternalError = 500,
};

struct Request {
    std::string method;
    std::string path;  // decoded
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string origin;  // "http://host:port", as the client reached us
    std::string body;
};

struct Response {
    Status status = Status::Ok;
    std::string body = "{}";
    std::string contentType = "application/json";
    std::string date;
};

// What a route throws to answer with an error. The code is a word of ours, never a text from the request.
class Refusal : public Base::Error {
public:
    Refusal(Status status, const char* code) : Error(code), status(status) {}

    Response ToResponse() const { return {.status = status, .body = fmt::format(R"({{"error":"{}"}})", what())}; }

private:
    Status status;
};

}  // namespace Server
