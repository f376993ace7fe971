#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

// The game's one way onto the network. For the main thread.
namespace Services::Http {

using Headers = std::map<std::string, std::string, std::less<>>;

struct Request {
    std::string url;  // http or https
    std::string method = "GET";
    Headers headers;
    std::string body;
    float timeoutSeconds = 10;  // for the whole exchange
    bool followsRedirections = false;
    // Asks for a gzip or deflate body, which arrives decompressed.
    bool acceptsCompression = false;
};

struct Response {
    int status = 0;   // 0 when no answer came
    Headers headers;  // by their names in lower case
    std::string body;
    std::string error;  // why no answer came

    bool Failed() const { return status == 0 || status >= 400; }
    // Empty when there is none.
    std::string Header(std::string_view name) const;
};

// May outlive its maker, so it holds a Ref rather than `this`.
using Completion = std::function<void(const Response&)>;

// Returns at once. `done` runs once, at the start of a later frame, unless the runtime has ended by then.
void Send(Request request, Completion done);

// Takes the network's place until the runtime shuts down: it may answer, fail, or keep the caller waiting.
using Transport = std::function<void(Request request, Completion done)>;
void SetTransport(Transport transport);

}  // namespace Services::Http
