#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Services {
struct Reply;
namespace Backend {
class Api;
}
}  // namespace Services

// The backend's content service: published objects, listed in a manifest. A content id is its type's name, a dot
// and its own name ("CustomTLEContent.tides").
namespace Game::Backend {

struct ContentEntry {
    std::string contentId;
    std::vector<std::string> tags;
    std::string version;

    bool HasTag(std::string_view tag) const;
};

struct ContentManifest {
    std::vector<ContentEntry> entries;
};

// A published object, made by the class that its type name is registered with.
class ContentObject {
public:
    virtual ~ContentObject() = default;

    std::string contentId;
    std::string version;
    std::vector<std::string> tags;
};

namespace ContentTypes {

// Reads the object's properties; throws when they do not fit.
using Factory = std::function<std::unique_ptr<ContentObject>(const nlohmann::json& properties)>;

// A later registration of a type name replaces the earlier.
void Register(std::string typeName, Factory factory);
bool IsRegistered(std::string_view typeName);
// The part of an id before its first dot.
std::string_view TypeName(std::string_view contentId);
// Null when no class is registered for the id's type.
std::unique_ptr<ContentObject> Create(const ContentEntry& entry, const nlohmann::json& properties);

}  // namespace ContentTypes

// What the events service asks of the backend. Every answer comes on the main thread, in a later frame.
class IContentService {
public:
    using ManifestListener = std::function<void(const ContentManifest&)>;
    // Either an object, or why there is none.
    using Resolved = std::function<void(std::shared_ptr<ContentObject> object, const std::string& error)>;

    virtual ~IContentService() = default;
    // The listener hears every delivery of the manifest from now on, the first one included.
    virtual void SubscribeToManifest(ManifestListener listener) = 0;
    virtual void Resolve(const ContentEntry& entry, Resolved done) = 0;
    // Asks for the manifest again; the listeners hear it when it comes.
    virtual void Refresh() = 0;
};

// A resolve's answer, filled in when it comes: a routine waits until `done`.
struct Resolution {
    bool done = false;
    std::shared_ptr<ContentObject> object;
    std::string error;
};
std::shared_ptr<const Resolution> StartResolve(IContentService& service, const ContentEntry& entry);

// The content routes of the game's server, reached through the backend client's session. Until the backend is up it
// has nobody to ask: listeners wait, and a resolve fails.
class BackendContentService : public IContentService, public std::enable_shared_from_this<BackendContentService> {
public:
    // A request as the session's player, in the form of Services::Backend::Api::Request.
    using Requester = std::function<void(std::string method, std::string path, std::string body,
                                         std::function<void(const Services::Reply&)> done)>;
    static Requester Over(std::shared_ptr<Services::Backend::Api> api);

    explicit BackendContentService(Requester request = {}) : request(std::move(request)) {}

    void SubscribeToManifest(ManifestListener listener) override;
    void Resolve(const ContentEntry& entry, Resolved done) override;
    // The backend has come up: the listeners hear its manifest.
    void Attach(Requester requester);
    // A failed fetch delivers nothing.
    void Refresh() override;

private:
    void Deliver(const ContentManifest& manifest) const;

    Requester request;
    std::vector<ManifestListener> listeners;
};

}  // namespace Game::Backend
