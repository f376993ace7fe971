/*
 * Fetches the manifest and single objects through a replaceable request function and turns their
 * JSON into typed objects. A manifest is read whole and then handed to the listeners; an object
 * goes through the factory registered for its type name, so registration has to come before
 * Resolve. The service may begin without a requester, and Attach supplies one later and fetches
 * the manifest for listeners that are already waiting.
 */
#include "Game/Events/Backend/BackendContent.h"

#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Services/Backend/BackendApi.h"
#include "Services/Http/Reply.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace Game::Backend {

using nlohmann::json;

bool ContentEntry::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

namespace ContentTypes {
namespace {

std::map<std::string, Factory, std::less<>>& Factories() {
    // Made on first use, so a registration that runs during static initialisation finds the map
    // ready whatever the order of the files. The transparent std::less<> lets a string_view be
    // looked up without building a string.
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void Register(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

bool IsRegistered(std::string_view typeName) {
    return Factories().contains(typeName);
}

std::string_view TypeName(std::string_view contentId) {
    // "CustomTLEContent.tides" gives "CustomTLEContent"; an id without a dot is returned whole,
    // since find then gives npos. The result is a view into the argument and must not outlive it.
    return contentId.substr(0, contentId.find('.'));
}

std::unique_ptr<ContentObject> Create(const ContentEntry& entry, const json& properties) {
    const auto found = Factories().find(TypeName(entry.contentId));
    if (found == Factories().end())
        return nullptr;
    // A factory has to return an object or throw: its result is used at once. Identity, version
    // and tags come from the entry, so factories deal with the properties alone.
    std::unique_ptr<ContentObject> object = found->second(properties);
    object->contentId = entry.contentId;
    object->version = entry.version;
    object->tags = entry.tags;
    return object;
}

}  // namespace ContentTypes

namespace {

ContentEntry ReadEntry(const json& value) {
    // The id is required and `at` throws without it, which gives up the whole manifest; missing
    // tags or version fall back to empty values.
    return {.contentId = value.at("contentId").get<std::string>(),
            .tags = value.value("tags", std::vector<std::string>{}),
            .version = value.value("version", std::string())};
}

// Content ids are plain names, but a path step must still be escaped.
std::string EncodePathStep(std::string_view step) {
    std::string encoded;
    // The unsigned type matters: std::isalnum is undefined for negative values, which a plain char
    // may hold for bytes above 127. A slash becomes %2F and a space %20.
    for (const unsigned char c : step) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~')
            encoded += static_cast<char>(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace

BackendContentService::Requester BackendContentService::Over(std::shared_ptr<Services::Backend::Api> api) {
    // The lambda holds the shared pointer, so the client lives as long as the requester does.
    return [api](std::string method, std::string path, std::string body, Services::Backend::Done done) {
        api->Request(std::move(method), std::move(path), std::move(body), std::move(done));
    };
}

void BackendContentService::SubscribeToManifest(ManifestListener listener) {
    listeners.push_back(std::move(listener));
    // The fetch answers all listeners, so those subscribed earlier hear the manifest again.
    Refresh();
}

void BackendContentService::Attach(Requester requester) {
    request = std::move(requester);
    Refresh();
}

void BackendContentService::Refresh() {
    // Both a requester and a listener are needed. Whichever of Attach and SubscribeToManifest
    // comes second starts the first fetch.
    if (!request || listeners.empty())
        return;
    // A request under way must not keep the service alive, and its answer is dropped if the
    // service has gone. This needs the service to be owned by a shared_ptr; otherwise the lock
    // fails and no answer is delivered.
    std::weak_ptr<BackendContentService> self = weak_from_this();
    request("GET", "/basic/content/manifest", "", [self](const Services::Reply& reply) {
        const auto service = self.lock();
        if (!service)
            return;
        if (!reply.Ok()) {
            Base::Log::Warning("[BackendContent] The manifest did not come: {} {}", reply.status, reply.error);
            return;
        }
        try {
            ContentManifest manifest;
            const json answer = Base::ParseJson(reply.body);
            for (const json& entry : answer.at("entries"))
                manifest.entries.push_back(ReadEntry(entry));
            service->Deliver(manifest);
        } catch (const std::exception& error) {
            Base::Log::Warning("[BackendContent] The manifest is unreadable: {}", error.what());
        }
    });
}

void BackendContentService::Deliver(const ContentManifest& manifest) const {
    // A listener may subscribe another.
    const std::vector<ManifestListener> current = listeners;
    for (const auto& listener : current)
        listener(manifest);
}

void BackendContentService::Resolve(const ContentEntry& entry, Resolved done) {
    if (!request) {
        done(nullptr, "the backend is offline");
        return;
    }
    // The entry is copied into the callback because the caller's may be gone when the answer
    // comes. Nothing here touches the service itself, so the answer arrives even if the service
    // has been destroyed.
    request("GET", "/basic/content/objects/" + EncodePathStep(entry.contentId), "",
            [entry, done = std::move(done)](const Services::Reply& reply) {
                if (!reply.Ok()) {
                    done(nullptr, fmt::format("{} {}", reply.status, reply.error));
                    return;
                }
                try {
                    const json object = Base::ParseJson(reply.body);
                    ContentEntry resolved = entry;
                    // The version sent with the object wins; the manifest's is used when the
                    // object names none.
                    resolved.version = object.value("version", entry.version);
                    std::shared_ptr<ContentObject> content = ContentTypes::Create(resolved, object.at("properties"));
                    if (!content) {
                        done(nullptr, fmt::format("no class reads {}", ContentTypes::TypeName(entry.contentId)));
                        return;
                    }
                    done(std::move(content), {});
                } catch (const std::exception& error) {
                    done(nullptr, error.what());
                }
            });
}

std::shared_ptr<const Resolution> StartResolve(IContentService& service, const ContentEntry& entry) {
    // The callback shares ownership, so a routine that stops waiting and drops its copy leaves the
    // callback a valid place to write to.
    const auto resolution = std::make_shared<Resolution>();
    service.Resolve(entry, [resolution](std::shared_ptr<ContentObject> object, const std::string& error) {
        *resolution = {.done = true, .object = std::move(object), .error = error};
    });
    return resolution;
}

}  // namespace Game::Backend
