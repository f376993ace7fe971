#pragma once

#include "Game/Data/Saving/Cloud/CloudBackend.h"

namespace Game {

// The game's own backend session: the player whom AuthentificationManager has signed in, reached through the
// backend's client, whose access token is refreshed as needed.
class GameCloudBackend : public CloudBackend {
public:
    bool SignedIn() const override;
    int64_t PlayerId() const override;
    void Request(std::string method, std::string path, std::string body, Completion done) override;
    void Transfer(std::string method, std::string url, std::string body, Completion done) override;
    void SignOut() override;
};

}  // namespace Game
