#pragma once

#include "Base/DateTime.h"
#include "Game/Core/ProgramTest.h"
#include "Game/Events/Backend/BackendContent.h"
#include "Game/Events/Backend/BackendEventsService.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Game {

// A backend content service that the test publishes to. It resolves at once.
class HandFedContent : public Backend::IContentService {
public:
    void SubscribeToManifest(ManifestListener listener) override { listeners.push_back(std::move(listener)); }

    void Resolve(const Backend::ContentEntry& entry, Resolved done) override {
        const auto found = objects.find(entry.contentId);
        if (found == objects.end()) {
            done(nullptr, "404 NoSuchContent");
            return;
        }
        try {
            done(Backend::ContentTypes::Create(entry, found->second), {});
        } catch (const std::exception& error) {
            done(nullptr, error.what());
        }
    }

    void Refresh() override {
        for (const auto& listener : listeners)
            listener(manifest);
    }

    // Replaces what stood under that id, and delivers the manifest of all that is published.
    void Publish(const std::string& contentId, const nlohmann::json& properties, std::vector<std::string> tags = {}) {
        objects[contentId] = properties;
        std::erase_if(manifest.entries, [&](const auto& entry) { return entry.contentId == contentId; });
        manifest.entries.push_back({.contentId = contentId, .tags = std::move(tags)});
        for (const auto& listener : listeners)
            listener(manifest);
    }

    // Phases of whole hours from `start`, which is UTC.
    static nlohmann::json Event(const std::string& id, Base::DateTime start, int announcementHours, int lootHours,
                                int shopHours, const std::string& minVersion = "") {
        const auto phase = [](const char* name, int hours) {
            return nlohmann::json{{"m_PhaseName", name}, {"m_DurationInSeconds", int64_t{hours} * 3600}};
        };
        return {{"m_TLEId", id},
                {"m_TLEName", id + " event"},
                {"m_TLECategory", 0},
                {"m_RequiredMinVersion", minVersion},
                {"m_StartTime", start.ToString("s") + "Z"},
                {"m_EventPhases",
                 {phase("Announcement", announcementHours), phase("Loot", lootHours), phase("Shop", shopHours)}}};
    }

private:
    std::vector<ManifestListener> listeners;
    std::map<std::string, nlohmann::json> objects;
    Backend::ContentManifest manifest;
};

// The game, booted with `content` in place of the backend's: the events service is set up before the backend manager
// could do it.
class EventsTest : public ProgramTest {
protected:
    void BootWith(std::shared_ptr<Backend::IContentService> content) {
        Launch();
        RunFrames();
        Backend::BackendEventsService::Instance()->SetupBackend(std::move(content));
        RunUntil([] {
            if (const auto agreement = Agreement(); agreement && !agreement->IsClosing())
                agreement->Accept();
            return Hub().GameInitialized();
        });
    }
};

}  // namespace Game
