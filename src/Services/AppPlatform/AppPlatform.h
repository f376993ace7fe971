#pragma once

#include "Base/Event.h"
#include "Services/Http/Reply.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The app platform's client: its start (an installation and the remote values), its sign-in (anonymous, e-mail and
// outside provider) and its documents. Routes and bodies are those of docs/server.md; a document's path is its steps
// joined by "/", each a plain name. Every completion comes on the main thread in a later frame, and always comes.
// Services::Faults know each operation by its route ("/platform/auth/sign-in"). For the main thread.
namespace Services::AppPlatform {

struct User {
    std::string id;  // a decimal number
};

// A document of the database: its last step, and its fields as a JSON object.
struct Document {
    std::string id;
    std::string fields;
};

// After a sign-in or a sign-out has changed the current user.
inline Base::Event<> onAuthStateChanged;

// Registers this installation. Calls back with "Available" when the platform can be used, or else with why not.
void CheckAndFixDependencies(std::function<void(const std::string& status)> done);
// Fetches the remote values and activates them (Services::RemoteConfig). False when none came.
void FetchAndActivate(std::function<void(bool)> done);
// The installation's token, a new one when `forceRefresh`; empty when none could be had.
void GetInstallationToken(bool forceRefresh, std::function<void(const Reply&, const std::string& token)> done);

// A route of the platform as this installation, with a JSON body; one whose token has run out gets a new one, and is
// sent once more. Fails with "NoInstallation" before the platform has started.
void SendAsInstallation(std::string path, std::string body, std::function<void(const Reply&)> done);

using SignedIn = std::function<void(const Reply&, const std::optional<User>&)>;

const std::optional<User>& CurrentUser();
// Each replaces the current user when it succeeds. A failed one leaves it as it was.
void SignInAnonymously(SignedIn done);
void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password, SignedIn done);
void SignInWithEmailAndPassword(const std::string& email, const std::string& password, SignedIn done);
void SignInWithProvider(const std::string& provider, const std::string& secret, SignedIn done);
void SignOut();

// As the current user; without one, each fails with "NoUser". A path with a step that is not a plain name fails with
// "BadPath" and is never sent. A missing document is "NoSuchDocument".
void GetDocument(const std::string& path, std::function<void(const Reply&, const std::optional<Document>&)> done);
// Replaces the document with `fields`, a JSON object.
void SetDocument(const std::string& path, const std::string& fields, std::function<void(const Reply&)> done);
void GetCollection(const std::string& path, std::function<void(const Reply&, const std::vector<Document>&)> done);

}  // namespace Services::AppPlatform
