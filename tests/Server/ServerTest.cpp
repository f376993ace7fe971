#include "Server/ServerTest.h"

#include "Base/Hashes.h"

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>

namespace Testing {

namespace {

httplib::Client Connect(const Server::Service& service) {
    httplib::Client client(service.Url());
    client.set_url_encode(false);
    client.set_read_timeout(60);
    return client;
}

Answer AnswerOf(const httplib::Result& result) {
    if (!result)
        throw Base::Error("No answer: {}", httplib::to_string(result.error()));
    return {result->status, result->body, result->get_header_value("date")};
}

}  // namespace

RawConnection::RawConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw Base::Error("Cannot connect to port {}.", port);
}

RawConnection::~RawConnection() {
    ::close(socket);
}

bool RawConnection::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

std::string RawConnection::ReadToEnd(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string bytes;
    std::array<char, 4096> buffer;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return bytes;
        const ssize_t count = ::recv(socket, buffer.data(), buffer.size(), 0);
        if (count <= 0)
            return bytes;
        bytes.append(buffer.data(), static_cast<size_t>(count));
    }
}

bool RawConnection::IsClosedWithin(double seconds) {
    pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
    char byte = 0;
    return ::poll(&ready, 1, static_cast<int>(seconds * 1000)) > 0 && ::recv(socket, &byte, 1, MSG_PEEK) <= 0;
}

std::string Answer::Outcome() const {
    return status == 200 ? "200" : fmt::format("{} {}", status, Json().at("error").get<std::string>());
}

Server::Options ServerTest::Options() {
    const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    const auto clock = [this] { return Base::DateTime::FromUnixSeconds(now); };
    return {.stateFolder = folder / "state", .contentFolder = programs / "../share/orbix/server", .clock = clock};
}

void ServerTest::Restart() {
    service.emplace(Options());
}

Answer ServerTest::SendBytes(const std::string& method, std::string target, const std::string& token,
                             const std::string& body) {
    if (target.starts_with(service->Url()))
        target.erase(0, service->Url().size());
    httplib::Request request;
    request.method = method;
    request.path = target;
    request.body = body;
    if (!token.empty())
        request.set_header("Authorization", "Bearer " + token);
    return AnswerOf(Connect(*service).send(request));
}

Answer ServerTest::Send(const std::string& method, const std::string& target, const std::string& token,
                        const json& body) {
    return SendBytes(method, target, token, body.is_null() ? "" : body.dump());
}

Answer ServerTest::PostCompressed(const std::string& path, const std::string& body) {
    httplib::Client client = Connect(*service);
    client.set_compress(true);
    return AnswerOf(client.Post(path, body, "application/json"));
}

Session ServerTest::SignIn(const std::string& path, const json& body) {
    const json reply = Send("POST", path, {}, body).Json();
    return {reply.at("user").at("id"), reply.at("access_token"), reply.at("refresh_token")};
}

std::string ServerTest::Tag(const std::string& bytes) {
    return Base::Hashes::ToHex(Base::Hashes::Md5(bytes), Base::Hashes::LetterCase::Upper);
}

std::string Noise(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

json ServerTest::UploadRequest(const Session& player, const Files& files) {
    json entries = json::array();
    for (const auto& [name, bytes] : files) {
        entries.push_back({{"objectKey", name},
                           {"sizeInBytes", bytes.size()},
                           {"checksum", Tag(bytes)},
                           {"metadata", nullptr},
                           {"playerId", player.id},
                           {"lastModified", 0}});
    }
    return {{"request", entries}};
}

void ServerTest::Save(const Session& player, const Files& files) {
    const json request = UploadRequest(player, files);
    const json addresses = Send("POST", kUploadUrl, player.token, request).Json().at("response");
    for (const json& address : addresses)
        EXPECT_EQ(SendBytes("PUT", address.at("url"), {}, files.at(address.at("objectKey"))).Outcome(), "200");
    EXPECT_EQ(Send("PUT", kCommit, player.token, request).Outcome(), "200");
}

ServerTest::Files ServerTest::Load(const Session& player) {
    Files files;
    const json entries = Send("GET", ManifestPath(player), player.token).Json().at("manifest");
    for (const json& entry : entries) {
        const json request = {{"request", {{{"objectKey", entry.at("eTag")}}}}};
        const Answer signedAnswer = Send("POST", kDownloadUrl, player.token, request);
        EXPECT_EQ(signedAnswer.Json().at("response").at(0).at("objectKey"), entry.at("eTag"));
        const std::string bytes = Send("GET", FirstUrl(signedAnswer)).body;
        EXPECT_EQ(entry.at("eTag"), Tag(bytes));
        EXPECT_EQ(entry.at("size"), bytes.size());
        files[entry.at("key")] = bytes;
    }
    return files;
}

}  // namespace Testing
