#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Services {
struct Reply;
}

namespace Game {

// What the cloud save needs of the backend session: whether a player is signed in, their id, and a request to the
// backend sent with their token. Every completion arrives on the main thread in a later frame, and always arrives.
class CloudBackend {
public:
    struct Reply {
        int status = 0;  // 0 when no answer came
        std::string body;
        std::string error;  // the server's name for a refusal ("NotUploaded"), or why no answer came
        bool Failed() const { return status == 0 || status >= 400; }

        static Reply From(const Services::Reply& reply);
    };
    using Completion = std::function<void(const Reply&)>;

    virtual ~CloudBackend() = default;

    virtual bool SignedIn() const = 0;
    virtual int64_t PlayerId() const = 0;
    // `path` is the backend's, such as "/basic/cloudsaving?playerId=1"; an empty body sends none.
    virtual void Request(std::string method, std::string path, std::string body, Completion done) = 0;
    // To a whole address with no token: a pre-signed transfer of raw bytes. By itself it goes straight out.
    virtual void Transfer(std::string method, std::string url, std::string body, Completion done);
    virtual void SignOut() = 0;

    // The session that the game uses: GameCloudBackend, unless a test has put another in its place.
    static std::shared_ptr<CloudBackend> Current();
    static void SetCurrent(std::shared_ptr<CloudBackend> backend);
};

}  // namespace Game
