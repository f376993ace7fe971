#pragma once

#include "Server/Service.h"
#include "Support/Base/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace Testing {

using nlohmann::json;

struct Answer {
    json Json() const { return json::parse(body); }
    // "200", or the status and the error's code: "403 NotYours".
    std::string Outcome() const;

    int status = 0;
    std::string body;
    std::string date;
};

// Bytes that no page of the database can hold in less room than their own.
std::string Noise(size_t size, unsigned seed);

// A TCP connection to the service that the test writes bytes into, as a peer that keeps to no rules would.
class RawConnection {
public:
    explicit RawConnection(int port);
    RawConnection(const RawConnection&) = delete;
    ~RawConnection();

    // False once the service has closed the connection.
    bool Write(std::string_view bytes);
    // What comes until the service closes the connection, or until `seconds` pass.
    std::string ReadToEnd(double seconds);
    // Whether the service closes the connection, sending nothing, within `seconds`.
    bool IsClosedWithin(double seconds);

private:
    int socket = -1;
};

struct Session {
    json id;
    std::string token;
    std::string refreshToken;
};

// A running service with the shipped content and a clock that the test moves, reached over real HTTP.
class ServerTest : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    ServerTest() { Restart(); }

    Server::Options Options();
    void Restart();
    void Pass(int64_t seconds) { now += seconds; }

    // `target` is a path, or a whole address of this service.
    Answer SendBytes(const std::string& method, std::string target, const std::string& token, const std::string& body);
    Answer Send(const std::string& method, const std::string& target, const std::string& token = {},
                const json& body = {});
    Answer PostCompressed(const std::string& path, const std::string& body);

    Session SignIn(const std::string& path, const json& body = {});
    Session NewPlayer() { return SignIn("/basic/auth/guest"); }
    Session NewUser() { return SignIn("/platform/auth/anonymous"); }
    std::string NewInstallation() { return Send("POST", "/platform/installations").Json().at("access_token"); }

    static std::string Tag(const std::string& bytes);
    static json UploadRequest(const Session& player, const Files& files);
    static json DownloadRequest(const std::string& bytes) { return {{"request", {{{"objectKey", Tag(bytes)}}}}}; }
    static std::string ManifestPath(const Session& player) { return "/basic/cloudsaving?playerId=" + player.id.dump(); }
    static std::string FirstUrl(const Answer& answer) { return answer.Json().at("response").at(0).at("url"); }
    void Save(const Session& player, const Files& files);
    Files Load(const Session& player);

    static inline const std::string kCommit = "/basic/cloudsaving/data/commitManifest";
    static inline const std::string kUploadUrl = "/basic/cloudsaving/data/uploadURL";
    static inline const std::string kDownloadUrl = "/basic/cloudsaving/data/downloadURL";

    TemporaryFolder folder;
    std::atomic<int64_t> now = Base::DateTime(2027, 1, 4, 9).ToUnixSeconds();  // a Monday
    std::optional<Server::Service> service;
};

}  // namespace Testing
