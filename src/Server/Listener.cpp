#include "Server/Listener.h"

#include "Base/Text.h"

#include <httplib.h>

namespace Server {

namespace {

constexpr size_t kWorkers = 4;

// The library's own limit sees neither a chunked body nor what a compressed one unpacks to.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data())
        throw Refusal(Status::BadRequest, "BadBody");
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        return {};

    std::string body;
    bool isTooLarge = request.get_header_value<uint64_t>("Content-Length") > kMaxBodyBytes;
    const bool isWhole = reader([&](const char* bytes, size_t size) {
        isTooLarge = body.size() + size > kMaxBodyBytes;
        if (!isTooLarge)
            body.append(bytes, size);
        return !isTooLarge;
    });
    if (isTooLarge)
        throw Refusal(Status::TooLarge, "TooLarge");
    if (!isWhole)
        throw Refusal(Status::BadRequest, "BadBody");
    return body;
}

Request Translate(const httplib::Request& request, std::string body) {
    return {.method = request.method == "HEAD" ? "GET" : request.method,
            .path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .authorization = request.get_header_value("Authorization"),
            .origin = "http://" + request.get_header_value("Host"),
            .body = std::move(body)};
}

void Send(const Response& response, httplib::Response& out) {
    out.status = static_cast<int>(response.status);
    out.set_content(response.body, response.contentType);
    out.set_header("Cache-Control", "no-store");
    if (!response.date.empty())
        out.set_header("date", response.date);
}

}  // namespace

class Listener::Http : public httplib::Server {
public:
    explicit Http(const Answer& answer) {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // A connection that is kept alive would hold a worker, and hold up the stop.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        set_payload_max_length(kMaxBodyBytes);
        // The default, SO_REUSEPORT, lets a second service take half of this one's requests.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& out) {
            // Every response is sent whole.
            const_cast<httplib::Request&>(request).ranges.clear();
            // The library would read the body of any other method without a limit.
            for (const char* method : {"GET", "HEAD", "POST", "PUT"}) {
                if (request.method == method)
                    return HandlerResponse::Unhandled;
            }
            Send(Refusal(Status::NotFound, "NoSuchRoute").ToResponse(), out);
            return HandlerResponse::Handled;
        });

        const auto withBody = [answer](const httplib::Request& request, httplib::Response& out,
                                       const httplib::ContentReader& reader) {
            try {
                Send(answer(Translate(request, ReadBody(request, reader))), out);
            } catch (const Refusal& refusal) {
                Send(refusal.ToResponse(), out);
            }
        };
        Post(kAnyPath, withBody);
        Put(kAnyPath, withBody);
        Get(kAnyPath, [answer](const httplib::Request& request, httplib::Response& out) {
            Send(answer(Translate(request, {})), out);
        });
    }

    // Returns the port, or a negative number.
    int Bind(const std::string& host, int wantedPort) {
        const int bound = wantedPort == 0 ? bind_to_any_port(host) : (bind_to_port(host, wantedPort) ? wantedPort : -1);
        // The library queues only 5 connections, and a sixth would wait a second.
        return bound >= 0 && ::listen(svr_sock_, SOMAXCONN) == 0 ? bound : -1;
    }

    // Unlike stop(), this also works before the listening thread has begun to run.
    void Close() {
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        if (socket == INVALID_SOCKET)
            return;
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }

private:
    static constexpr const char* kAnyPath = "[\\s\\S]*";
};

Listener::Listener(const std::string& host, int wantedPort, Answer answer)
    : http(std::make_unique<Http>(answer)), port(http->Bind(host, wantedPort)) {
    if (port < 0)
        throw Base::Error("Cannot listen on port {} of {}.", wantedPort, host);
    url = fmt::format("http://{}:{}", Base::Contains(host, ":") ? "[" + host + "]" : host, port);
    thread = std::thread([this] { http->listen_after_bind(); });
}

Listener::~Listener() {
    http->Close();
    thread.join();
}

}  // namespace Server
