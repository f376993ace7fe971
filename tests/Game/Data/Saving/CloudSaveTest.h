#pragma once

#include "Engine/Background.h"
#include "Game/Data/Saving/Cloud/CloudBackend.h"
#include "Game/Data/Saving/Cloud/CloudSaveTransfers.h"
#include "Game/Data/Saving/SavesTest.h"
#include "Server/Service.h"
#include "Services/Http/Exchange.h"
#include "Services/Http/Reply.h"

#include <nlohmann/json.hpp>

namespace Game {

// A guest player of a real service on loopback, reached over HTTP with its token. A test may answer a request in
// the server's place, or hold it back for ever.
class LoopbackBackend : public CloudBackend, public std::enable_shared_from_this<LoopbackBackend> {
public:
    using Intercept = std::function<std::optional<Reply>(const std::string& method, const std::string& target)>;
    // An intercepted reply with this status never comes.
    static constexpr int kStall = -1;

    LoopbackBackend(std::string url, std::string token, int64_t id)
        : url(std::move(url)), token(std::move(token)), id(id) {}

    bool SignedIn() const override { return signedIn; }
    int64_t PlayerId() const override { return id; }
    // As the game's, it ends in a later frame.
    void SignOut() override {
        Engine::Background::Post([self = weak_from_this()] {
            if (const auto backend = self.lock())
                backend->signedIn = false;
        });
    }

    void Request(std::string method, std::string path, std::string body, Completion done) override {
        Send(std::move(method), url + path, std::move(body), true, std::move(done));
    }
    void Transfer(std::string method, std::string address, std::string body, Completion done) override {
        Send(std::move(method), std::move(address), std::move(body), false, std::move(done));
    }

    // How many requests went to addresses that hold `part`.
    int Count(std::string_view part) const {
        return static_cast<int>(
            std::ranges::count_if(sent, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    std::vector<std::string> sent;  // "METHOD address"
    Intercept intercept;
    bool signedIn = true;

private:
    void Send(std::string method, std::string address, std::string body, bool withToken, Completion done) {
        // A pre-signed transfer is marked "raw".
        sent.push_back((withToken ? "" : "raw ") + method + " " + address);
        Services::Http::Request request{.url = address, .method = method, .body = std::move(body)};
        // As the game's session reads it, with the error that the body names.
        const auto answer = [done, name = Services::Reply::NameOf(request)](const Services::Http::Response& response) {
            done(Reply::From(Services::Reply::From(response, name)));
        };
        if (intercept) {
            if (const auto reply = intercept(method, address)) {
                if (reply->status != kStall)
                    Engine::Background::Post([answer, reply = *reply] { answer({reply.status, {}, reply.body}); });
                return;
            }
        }
        if (withToken)
            request.headers["Authorization"] = "Bearer " + token;
        Services::Http::Send(std::move(request), answer);
    }

    std::string url;
    std::string token;
    int64_t id;
};

// The game as far as its saves are loaded, with a popup manager and a toast, and a cloud on loopback.
class CloudSaveTest : public SavesTest {
protected:
    CloudSaveTest() : service(std::in_place, ServiceOptions()) {
        Build(R"(<Canvas><PopupManager with="RectTransform"/><Toast/></Canvas>)");
        player = NewPlayer();
        SignIn(player);
    }

    struct Player {
        std::string token;
        int64_t id = 0;
    };

    Server::Options ServiceOptions() {
        const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
        return {.stateFolder = serverFolder / "state", .contentFolder = programs / "../share/orbix/server"};
    }

    Player NewPlayer() const {
        const auto reply = Services::Http::Exchange({.url = service->Url() + "/basic/auth/guest", .method = "POST"});
        const auto json = nlohmann::json::parse(reply.body);
        return {json.at("access_token"), json.at("user").at("id")};
    }

    void SignIn(const Player& who) {
        backend = std::make_shared<LoopbackBackend>(service->Url(), who.token, who.id);
        CloudBackend::SetCurrent(backend);
    }

    // The process starts again on the same data folder; the cloud and the player stay.
    void Relaunch() {
        Boot();
        Build(R"(<Canvas><PopupManager with="RectTransform"/><Toast/></Canvas>)");
        if (backend)
            CloudBackend::SetCurrent(backend);
    }

    // Requests are answered on later frames; this waits for them as the play driver does.
    void RunCloudSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
            Engine::Background::WaitUntilIdle();
            RunFrames();
        }
    }

    std::optional<SaveManager::CloudSaveRequestResponse> Check(double seconds = 2) {
        std::optional<SaveManager::CloudSaveRequestResponse> answer;
        Saves().StartCheckCloudSaveCoroutine([&](auto response) { answer = response; }, {}, {});
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && !answer; ++frame)
            RunCloudSeconds(kFrame);
        return answer;
    }

    nlohmann::json Manifest() const {
        const auto reply = Services::Http::Exchange(
            {.url = service->Url() + "/basic/cloudsaving?playerId=" + std::to_string(player.id),
             .headers = {{"Authorization", "Bearer " + player.token}}});
        return reply.status == 200 ? nlohmann::json::parse(reply.body).at("manifest") : nlohmann::json();
    }

    // Puts files in the cloud as another device would, and commits them alone.
    void UploadToCloud(const std::map<std::string, std::string>& files) const {
        nlohmann::json request = nlohmann::json::array();
        for (const auto& [name, bytes] : files) {
            request.push_back({{"objectKey", name},
                               {"sizeInBytes", bytes.size()},
                               {"checksum", CloudSaveTransfers::Checksum(bytes)},
                               {"playerId", player.id}});
        }
        const nlohmann::json body{{"request", request}};
        const Services::Http::Headers token{{"Authorization", "Bearer " + player.token}};
        const auto urls = Services::Http::Exchange({.url = service->Url() + "/basic/cloudsaving/data/uploadURL",
                                                    .method = "POST",
                                                    .headers = token,
                                                    .body = body.dump()});
        EXPECT_EQ(urls.status, 200) << urls.body;
        const auto addresses = nlohmann::json::parse(urls.body);
        for (const auto& url : addresses.at("response")) {
            const auto put = Services::Http::Exchange({.url = url.at("url"),
                                                       .method = "PUT",
                                                       .headers = {{"Content-Type", "application/octet-stream"}},
                                                       .body = files.at(url.at("objectKey"))});
            EXPECT_EQ(put.status, 200) << put.body;
        }
        const auto commit = Services::Http::Exchange({.url = service->Url() + "/basic/cloudsaving/data/commitManifest",
                                                      .method = "PUT",
                                                      .headers = token,
                                                      .body = body.dump()});
        EXPECT_EQ(commit.status, 200) << commit.body;
    }

    // Stops the service, which leaves the whole database in its file, lets `whileStopped` change the state folder, and
    // starts the service again where the game reaches it.
    void RestartService(const std::function<void()>& whileStopped) {
        Server::Options options = ServiceOptions();
        options.port = service->Port();
        service.reset();
        whileStopped();
        service.emplace(options);
    }

    Testing::TemporaryFolder serverFolder;
    std::optional<Server::Service> service;
    Player player;
    std::shared_ptr<LoopbackBackend> backend;
};

}  // namespace Game
