/*
 * Signs the player in with a locally stored secret as the token, or plays out the fault set for
 * the operation. SignIn picks the case, and each one hands its outcome to the callback through
 * Background or Faults instead of calling it directly. Only a successful Attempt sets the
 * signed-in flag, which sign-out and shutdown clear.
 */
#include "Services/SignIn/ProviderSignIn.h"

#include "Base/Hashes.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Background.h"
#include "Engine/Runtime.h"
#include "Services/Credentials/Credentials.h"
#include "Services/Faults/Faults.h"

namespace Services::ProviderSignIn {
namespace {

constexpr std::string_view kCredential = "ProviderIdentity";
constexpr size_t kSecretSize = 32;
// A sign-in that stalls without a time of its own is given up after this.
constexpr float kLongestWaitSeconds = 30;

bool isSignedIn = false;

void Reset() {
    isSignedIn = false;
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

std::string NewSecret() {
    return Base::Hashes::ToHex(Base::Hashes::SecureRandom(kSecretSize));
}

// The secret is stored before it is returned, so a failing store fails the sign-in and no token is
// given out that a later run could not repeat.
std::string Secret() {
    std::string secret = Credentials::Get(kCredential);
    if (secret.empty()) {
        secret = NewSecret();
        Credentials::Set(kCredential, secret);
    }
    return secret;
}

// Turns an exception from the credentials into a failed outcome, with the flag left as it was.
Outcome Attempt() {
    try {
        Outcome outcome{.succeeded = true, .token = Secret()};
        isSignedIn = true;
        return outcome;
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

}  // namespace

void SignIn(std::function<void(const Outcome&)> done) {
    using Faults::Kind;
    const Faults::Fault fault = Faults::Find("signin/provider");
    switch (fault.kind) {
    case Kind::Fail:
    case Kind::Deep:
        Engine::Background::Post([done = std::move(done)] { done({.error = "The provider refused the sign-in"}); });
        return;
    case Kind::Cancel: Engine::Background::Post([done = std::move(done)] { done({.cancelled = true}); }); return;
    case Kind::Stall:
        // A stall of 0 seconds, for example, ends after 30.
        Faults::After(fault.seconds > 0 ? fault.seconds : kLongestWaitSeconds,
                      [done = std::move(done)] { done({.error = "The provider did not answer"}); });
        return;
    case Kind::Delay: Faults::After(fault.seconds, [done = std::move(done)] { done(Attempt()); }); return;
    case Kind::None: Engine::Background::Post([done = std::move(done)] { done(Attempt()); }); return;
    }
}

bool IsSignedIn() {
    return isSignedIn;
}

// The stored secret stays, so the next sign-in yields the same token.
void SignOut() {
    isSignedIn = false;
}

}  // namespace Services::ProviderSignIn
