#include "Server/Listener.h"

#include "Base/Text.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

namespace Server {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A connection holds a worker for as long as it is open, so every wait has an end. A peer that keeps a connection
// open without a request loses it after kIdle; one that sends its header or its body, or reads the reply, slowly loses
// it at the deadline, however steadily it goes on.
constexpr auto kIdle = seconds(2);
constexpr auto kHeader = seconds(2);
constexpr auto kBody = seconds(10);
constexpr auto kWrite = seconds(10);
constexpr int kRequestsPerConnection = 100;
// The request line, the headers and each line that frames a chunked body are read whole into memory, so the
// deadlines alone would let a fast peer fill it. A body may take twice its limit for its chunks' framing.
constexpr size_t kMaxHeadBytes = 64 << 10;
constexpr size_t kMaxBodyReadBytes = 2 * kMaxBodyBytes + kMaxHeadBytes;
// Every connection open at once has a worker of its own up to this many. Beyond, a new one takes the worker of the
// connection that has waited longest for a request, which is closed; the rest wait their turn.
constexpr size_t kMaxWorkers = 256;
// How often a waiting worker looks whether the service is stopping.
constexpr milliseconds kStopCheck(50);

bool HasBytesWaiting(socket_t socket) {
    pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
    return ::poll(&ready, 1, 0) != 0;
}

// Workers made as the connections open at once need them, and kept for later.
class Workers : public httplib::TaskQueue {
public:
    // A connection between requests, which may be closed to free its worker.
    struct Waiting {
        socket_t socket;
        bool isClosed = false;
    };
    using WaitingList = std::list<Waiting>;

    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(mutex);
        tasks.push_back(std::move(task));
        if (tasks.size() > idle && threads.size() < kMaxWorkers) {
            // Free from now, though it has yet to run: else the last one made would have another connection closed.
            ++idle;
            threads.emplace_back([this] { Work(); });
        } else
            wake.notify_one();
        FreeWorkers();
    }

    // Called by a connection as it begins to wait for a request.
    WaitingList::iterator BeginWait(socket_t socket) {
        const std::scoped_lock lock(mutex);
        const auto entry = waiting.insert(waiting.end(), Waiting{.socket = socket});
        FreeWorkers();
        return entry;
    }

    // Called once the wait is over, before the socket is closed. Whether it was closed to free its worker.
    bool EndWait(WaitingList::iterator entry) {
        const std::scoped_lock lock(mutex);
        const bool isClosed = entry->isClosed;
        if (isClosed)
            --closing;
        waiting.erase(entry);
        return isClosed;
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    // While every worker is busy, each queued connection is owed the worker of the connection that has waited longest
    // for a request. One that has bytes waiting is about to be answered and is passed over. Shutting the socket down
    // wakes its worker's wait at once, and the socket stays open until that worker has left the list.
    void FreeWorkers() {
        auto next = waiting.begin();
        while (threads.size() == kMaxWorkers && tasks.size() > idle + closing) {
            next = std::find_if(next, waiting.end(),
                                [](const Waiting& entry) { return !entry.isClosed && !HasBytesWaiting(entry.socket); });
            if (next == waiting.end())
                return;
            next->isClosed = true;
            ++closing;
            ::shutdown(next->socket, SHUT_RDWR);
        }
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return isStopping || !tasks.empty(); });
            --idle;
            if (tasks.empty())
                return;
            const std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
            ++idle;
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    size_t idle = 0;
    WaitingList waiting;  // the longest waiting first
    size_t closing = 0;   // of the waiting, those closed whose workers have not yet let them go
    bool isStopping = false;
};

// Waits until `socket` is ready for `events`, the deadline passes or the service stops.
bool WaitFor(socket_t socket, short events, Clock::time_point deadline, const std::atomic<socket_t>& listening) {
    while (listening != INVALID_SOCKET) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{.fd = socket, .events = events, .revents = 0};
        const int count = ::poll(&ready, 1, static_cast<int>(std::min(left, kStopCheck).count()));
        if (count > 0)
            return true;
        if (count < 0 && errno != EINTR)
            return false;
    }
    return false;
}

void ReadAddress(socket_t socket, int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (ask(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

// One accepted connection as the library reads and writes it, with the deadline of the part being read.
class Connection : public httplib::Stream {
public:
    Connection(socket_t socket, const std::atomic<socket_t>& listening, Workers& workers)
        : descriptor(socket), listening(listening), workers(workers) {}

    // Whether a request begins before the connection has been idle for too long, or closed to free its worker.
    bool AwaitRequest() {
        if (buffered == filled) {
            const auto entry = workers.BeginWait(descriptor);
            const bool isReady = WaitFor(descriptor, POLLIN, Clock::now() + kIdle, listening);
            if (workers.EndWait(entry) || !isReady)
                return false;
        }
        deadline = Clock::now() + kHeader;
        readLeft = kMaxHeadBytes;
        replyDeadline.reset();
        return true;
    }

    void BeginBody() {
        deadline = Clock::now() + kBody;
        readLeft = kMaxBodyReadBytes;
    }

    bool is_readable() const override {
        if (buffered < filled || WaitFor(descriptor, POLLIN, deadline, listening))
            return true;
        isCut = true;
        return false;
    }

    // Whether a read ran out of time, after which the rest of the connection cannot be trusted to be a request.
    bool IsCut() const { return isCut; }

    // The whole reply has one deadline, from its first write.
    bool is_writable() const override {
        if (!replyDeadline)
            replyDeadline = Clock::now() + kWrite;
        return WaitFor(descriptor, POLLOUT, *replyDeadline, listening);
    }

    ssize_t read(char* bytes, size_t size) override {
        if (buffered == filled) {
            if (!is_readable())
                return -1;
            ssize_t count = 0;
            do
                count = ::recv(descriptor, buffer.data(), buffer.size(), 0);
            while (count < 0 && errno == EINTR);
            if (count <= 0)
                return count;
            buffered = 0;
            filled = static_cast<size_t>(count);
        }
        size_t count = std::min(size, filled - buffered);
        if (readLeft == 0) {
            isCut = true;
            return -1;
        }
        count = std::min(count, readLeft);
        readLeft -= count;
        std::copy_n(buffer.data() + buffered, count, bytes);
        buffered += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable())
            return -1;
        ssize_t count = 0;
        do
            count = ::send(descriptor, bytes, size, MSG_NOSIGNAL);
        while (count < 0 && errno == EINTR);
        return count;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ReadAddress(descriptor, ::getpeername, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ReadAddress(descriptor, ::getsockname, ip, port);
    }

    socket_t socket() const override { return descriptor; }

private:
    socket_t descriptor;
    const std::atomic<socket_t>& listening;
    Workers& workers;
    Clock::time_point deadline;
    mutable std::optional<Clock::time_point> replyDeadline;
    mutable bool isCut = false;
    size_t readLeft = 0;  // of the part being read
    std::array<char, 4096> buffer{};
    size_t buffered = 0;  // of the bytes filled, those handed out
    size_t filled = 0;
};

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

// The origin is the service's own address: the Host header is the client's to write, and would make the pre-signed
// addresses point wherever it liked.
Request Translate(const httplib::Request& request, const std::string& origin, std::string body) {
    return {.method = request.method == "HEAD" ? "GET" : request.method,
            .path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .authorization = request.get_header_value("Authorization"),
            .origin = origin,
            .body = std::move(body)};
}

void Send(const Response& response, httplib::Response& out) {
    out.status = static_cast<int>(response.status);
    out.set_content(response.body, response.contentType);
    out.set_header("Cache-Control", "no-store");
    if (!response.date.empty())
        out.set_header("date", response.date);
}

// Why a port cannot be taken, as the library that binds it does not say: asked again with a socket of the same kind.
std::string WhyNotListening(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); error != 0)
        return fmt::format("no such address, as the name does not resolve ({})", gai_strerror(error));
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
    const int socket = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    if (socket < 0)
        return std::generic_category().message(errno);
    const int reuse = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const int error = ::bind(socket, found->ai_addr, found->ai_addrlen) == 0 ? 0 : errno;
    ::close(socket);
    switch (error) {
    case EADDRINUSE: return "it is already in use";
    case EACCES:
    case EPERM: return "it is not allowed to this user";
    case EADDRNOTAVAIL: return "no such address is on this machine";
    case 0: return "it was taken meanwhile";
    default: return std::generic_category().message(error);
    }
}

}  // namespace

class Listener::Http : public httplib::Server {
public:
    explicit Http(const Answer& answer) {
        new_task_queue = [this] { return workers = new Workers(); };
        // As the replies' Keep-Alive header tells them.
        set_keep_alive_max_count(kRequestsPerConnection);
        set_keep_alive_timeout(std::chrono::duration_cast<seconds>(kIdle).count());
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

        const auto withBody = [this, answer](const httplib::Request& request, httplib::Response& out,
                                             const httplib::ContentReader& reader) {
            try {
                Send(answer(Translate(request, origin, ReadBody(request, reader))), out);
            } catch (const Refusal& refusal) {
                Send(refusal.ToResponse(), out);
            }
        };
        Post(kAnyPath, withBody);
        Put(kAnyPath, withBody);
        Get(kAnyPath, [this, answer](const httplib::Request& request, httplib::Response& out) {
            Send(answer(Translate(request, origin, {})), out);
        });
    }

    // Returns the port, or a negative number.
    int Bind(const std::string& host, int wantedPort) {
        const int bound = wantedPort == 0 ? bind_to_any_port(host) : (bind_to_port(host, wantedPort) ? wantedPort : -1);
        // The library queues only 5 connections, and a sixth would wait a second.
        return bound >= 0 && ::listen(svr_sock_, SOMAXCONN) == 0 ? bound : -1;
    }

    std::string origin;  // set before the first request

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

    Workers* workers = nullptr;  // the library's, made before the first connection

    // In place of the library's own, whose deadlines are for each read and so never end a steady trickle.
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket, svr_sock_, *workers);
        bool isClosed = false;
        for (int left = kRequestsPerConnection; left > 0 && !isClosed && connection.AwaitRequest(); --left) {
            // Called once the header has been read.
            const auto beginBody = [&](httplib::Request&) { connection.BeginBody(); };
            if (!process_request(connection, left == 1, isClosed, beginBody) || connection.IsCut())
                break;
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return true;
    }
};

Listener::Listener(const std::string& host, int wantedPort, Answer answer)
    : http(std::make_unique<Http>(answer)), port(http->Bind(host, wantedPort)) {
    if (port < 0)
        throw Base::Error("Cannot listen on port {} of {}: {}.", wantedPort, host, WhyNotListening(host, wantedPort));
    url = fmt::format("http://{}:{}", Base::Contains(host, ":") ? "[" + host + "]" : host, port);
    http->origin = url;
    thread = std::thread([this] { http->listen_after_bind(); });
}

Listener::~Listener() {
    http->Close();
    thread.join();
}

}  // namespace Server
