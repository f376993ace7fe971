#pragma once

#include <functional>
#include <string>

// The player's account with an outside provider, as a phone's games service holds it. Here it is a local identity: a
// random secret made at the first sign-in and kept with the credentials, the same in every later run. The game's
// service takes whoever shows the secret for that player, and contacts no provider.
namespace Services::ProviderSignIn {

struct Outcome {
    bool succeeded = false;
    bool cancelled = false;  // the player turned the sign-in down
    std::string token;       // the identity's secret: never log it
    std::string error;
};

// Settles by itself, in a later frame. The operation is "signin/provider" to Services::Faults.
void SignIn(std::function<void(const Outcome&)> done);
bool IsSignedIn();
void SignOut();

}  // namespace Services::ProviderSignIn
