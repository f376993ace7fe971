#pragma once

#include "Server/Message.h"

#include <functional>
#include <memory>
#include <thread>

namespace Server {

// Takes HTTP requests on a port for as long as it lives, and hands each to `answer` on one of its threads.
class Listener {
public:
    using Answer = std::function<Response(const Request&)>;

    Listener(const std::string& host, int wantedPort, Answer answer);
    ~Listener();

    int Port() const { return port; }
    const std::string& Url() const { return url; }

private:
    class Http;

    std::unique_ptr<Http> http;
    int port = 0;
    std::string url;
    std::thread thread;
};

}  // namespace Server
