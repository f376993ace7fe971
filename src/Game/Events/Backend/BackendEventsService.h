#pragma once

#include "Base/Event.h"
#include "Game/Events/Backend/EventsData.h"
#include "Hollowpine/Core/Singleton.h"

#include <memory>

namespace Services::Backend {
class Api;
}

namespace Game::Backend {

class BackendContentService;
class ContentObject;
class IContentService;
struct ContentEntry;
struct ContentManifest;

// Collects the scheduled contents of the backend (the time-limited event and the shop's offers) into one record an
// id. It keeps the event's content in the preferences, so that the event runs on when the game starts offline, and
// holds back contents meant for the B side of a test until the player's side is known. It tells the game in the
// frame after a delivery. It is set up once, when the backend manager is up or offline; a test may set it up first.
class BackendEventsService : public Hollowpine::Singleton<BackendEventsService> {
public:
    static inline Base::Event<> onEventsUpdated;

    // Once; a second call does nothing.
    void SetupBackend(std::shared_ptr<IContentService> api);
    bool IsInitialized() const { return m_BackendAPI != nullptr; }
    // A delivery of the backend's contents has been read through since the set-up, whatever it held.
    bool HasReadContents() const { return m_ContentsRead; }

    // The queries below throw InvalidOperationError for an unknown id, or a phase that the event lacks.
    bool HasAnyEvent() const { return m_EventsData.HasAnyEvent(); }
    bool HasAnyEventRunning() const { return m_EventsData.HasAnyEventRunning(); }
    std::vector<std::string> GetAllEventsIds() const;
    std::vector<std::string> GetRunningEventsIds() const;
    // Empty when none has that name.
    std::string GetFirstEventIdWithTLEName(std::string_view name) const;
    std::string GetTLENameFromId(std::string_view id) const { return Event(id).GetName(); }
    bool IsEventRunning(std::string_view id) const;
    TLECategory GetEventCategory(std::string_view id) const { return Event(id).GetTLECategory(); }
    const std::any& GetEventDataObject(std::string_view id) const { return Event(id).GetDataObject(); }
    std::string GetEventMinRequiredVersion(std::string_view id) const { return Event(id).GetMinRequiredVersion(); }
    Base::DateTime GetEventStartTime(std::string_view id) const { return Event(id).GetStartTime(); }
    Base::DateTime GetEventEndTime(std::string_view id) const { return Event(id).GetEndTime(); }
    Base::DateTime GetEventPhaseEndTime(std::string_view id, std::string_view phase) const {
        return Event(id).GetPhaseEndTime(phase);
    }
    const EventsData& Data() const { return m_EventsData; }

    // Asks the backend for its contents again, as the set-up does; they are read as the first were.
    void AskForEvents();

    // Applies the held-back contents when `version` is the B side. Announces nothing: readers see them next time.
    void CheckABVersion(const std::string& version);

    bool m_LogMessages = true;
    bool m_LogErrorMessages = true;

private:
    void Start() override { StartRoutine(AwaitBackendManager()); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Once the backend manager is up or offline, the service sets itself up over the backend's content.
    Engine::Routine AwaitBackendManager();
    void OnBackendInitialized(std::shared_ptr<Services::Backend::Api> api);

    const EventsData::TLEData& Event(std::string_view id) const { return m_EventsData.GetExistingEvent(id); }
    void OnManifest(const ContentManifest& manifest);
    Engine::Routine UpdateEventsContent(std::vector<ContentEntry> entries);
    void ApplyContent(const ContentEntry& entry, std::shared_ptr<ContentObject> object);
    void SaveDirtyTLEOfflineData(const ICustomTLEContent& content) const;
    void FetchDirtyTLEOfflineData();
    // Whether a record of the time-limited event itself is kept, beside the offers.
    bool HasEventRecord() const;
    void Log(std::string_view text) const;
    void LogError(std::string_view text) const;

    bool m_FireOnEventsUpdatedScheduled = false;
    bool m_ContentsRead = false;
    std::shared_ptr<IContentService> m_BackendAPI;
    std::shared_ptr<BackendContentService> backendContent;  // when it is the one in use
    EventsData m_EventsData;
    std::vector<std::shared_ptr<ICustomTLEContent>> m_ListEventsDataBSide;

    DESCRIBE(BackendEventsService, Singleton, m_LogMessages, m_LogErrorMessages, IsInitialized, HasAnyEvent,
             HasAnyEventRunning)
};

}  // namespace Game::Backend
