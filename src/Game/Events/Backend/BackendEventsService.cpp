/*
 * Keeps the event records in step with the backend's published contents. Once the backend manager
 * is ready, or known to be offline, a content service is made and subscribed to; each manifest
 * then starts a routine that resolves the entries, applies them to the records and sets a flag,
 * and Update turns the flag into onEventsUpdated. The record of category TLE is also saved in the
 * preferences, and that copy stands in when the player is offline or a delivery lacks the event.
 * Contents tagged for the B side are held apart until CheckABVersion asks for them.
 */
#include "Game/Events/Backend/BackendEventsService.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Core/InternetCheckerManager.h"
#include "Game/Events/Backend/BackendContent.h"
#include "Game/Events/Backend/DirtyTLEOfflineDataFix.h"
#include "Game/Online/Backend/BackendManager.h"

namespace Game::Backend {

REGISTER(BackendEventsService)

namespace {

constexpr std::string_view kEventContentTypes[] = {"CustomTLEContent", "ShopOfferPromotion", "TimeLimitedOffer",
                                                   "PetFamilyOffer"};
constexpr std::string_view kBSideTag = "side_b";

bool IsEventContent(std::string_view contentId) {
    // Matches the name anywhere in the id, so "x.CustomTLEContent" passes as well as
    // "CustomTLEContent.tides". UpdateEventsContent then tests the real type name, the part before
    // the dot.
    return std::ranges::any_of(kEventContentTypes,
                               [&](std::string_view type) { return contentId.find(type) != std::string_view::npos; });
}

}  // namespace

void BackendEventsService::Log(std::string_view text) const {
    if (m_LogMessages)
        Base::Log::Info(text);
}

void BackendEventsService::LogError(std::string_view text) const {
    if (m_LogErrorMessages)
        Base::Log::Error(text);
}

void BackendEventsService::OnEnable() {
    BackendManager::onBackendInitialized.Add(this, &BackendEventsService::OnBackendInitialized);
}

void BackendEventsService::OnDisable() {
    BackendManager::onBackendInitialized.Remove(this, &BackendEventsService::OnBackendInitialized);
}

Engine::Routine BackendEventsService::AwaitBackendManager() {
    // A missing manager ends the wait too, so the routine cannot hang on it; the check below then
    // leaves.
    co_await Until([] {
        const auto manager = BackendManager::Instance();
        return !manager || manager->IsInitializedOrOffline();
    });
    const auto manager = BackendManager::Instance();
    // Looked at again after the wait, which may have lasted many frames: SetupBackend may have
    // been called with another service meanwhile.
    if (!manager || IsInitialized())
        co_return;
    const auto& api = manager->Api();
    // Without an api the service gets an empty requester. It still takes the subscription, and
    // OnBackendInitialized can attach the api later without setting everything up again.
    backendContent = std::make_shared<BackendContentService>(api ? BackendContentService::Over(api)
                                                                 : BackendContentService::Requester());
    SetupBackend(backendContent);
}

void BackendEventsService::OnBackendInitialized(std::shared_ptr<Services::Backend::Api> api) {
    // Offline at the start, online now.
    if (backendContent && api)
        backendContent->Attach(BackendContentService::Over(std::move(api)));
}

void BackendEventsService::SetupBackend(std::shared_ptr<IContentService> api) {
    Base::Log::Info("[BackendEventsService] SetupBackend called");
    if (IsInitialized() || !api)
        return;
    m_BackendAPI = std::move(api);
    m_ListEventsDataBSide.clear();
    // No checker counts as offline. The saved copy is loaded before subscribing, so the event is
    // known without waiting for a manifest that may not come.
    const auto checker = InternetCheckerManager::Instance();
    if (!checker || !checker->IsOnline())
        FetchDirtyTLEOfflineData();

    // The content service keeps this listener and offers no way to take it back, hence the test of
    // the reference before use.
    const Base::Ref<BackendEventsService> self(this);
    m_BackendAPI->SubscribeToManifest([self](const ContentManifest& manifest) {
        if (self)
            self->OnManifest(manifest);
    });
    // The manifest's contents take a routine to arrive, so a record found here can be the saved
    // copy. Listeners are told of it without waiting for the network.
    if (HasAnyEvent()) {
        Log(fmt::format("[BackendEventsService] Events Loaded: {}", m_EventsData.ToString()));
        m_FireOnEventsUpdatedScheduled = true;
    }
    Base::Log::Info("[BackendEventsService] SetupBackend end");
}

void BackendEventsService::AskForEvents() {
    if (m_BackendAPI)
        m_BackendAPI->Refresh();
}

void BackendEventsService::OnManifest(const ContentManifest& manifest) {
    StartRoutine(UpdateEventsContent(manifest.entries));
}

// The entries are taken by value because the manifest is gone long before the routine ends. `read`
// keeps pointers into this vector, so it must not be altered while the routine runs.
Engine::Routine BackendEventsService::UpdateEventsContent(std::vector<ContentEntry> entries) {
    Log("[BackendEventsService] Updating Events Content.");
    // The entries resolve one after the other, frames apart, and the delivery is applied whole once all are read: a
    // reader in between would take the offers read so far for the whole schedule, and the player's running event,
    // not among them yet, for one that has gone.
    std::vector<std::pair<const ContentEntry*, std::shared_ptr<ContentObject>>> read;
    for (const ContentEntry& entry : entries) {
        if (!IsEventContent(entry.contentId))
            continue;
        if (!ContentTypes::IsRegistered(ContentTypes::TypeName(entry.contentId))) {
            // The offers' classes come with the shop; until then their contents are passed over.
            Base::Log::Warning("[BackendEventsService] No class reads {} yet; it is passed over.", entry.contentId);
            continue;
        }
        const auto resolution = StartResolve(*m_BackendAPI, entry);
        co_await Until([resolution] { return resolution->done; });
        // A failed entry costs itself alone; the rest of the manifest goes on.
        if (!resolution->object) {
            LogError(fmt::format("[BackendEventsService] ERROR while resolving CustomTLEContent {}. {}",
                                 entry.contentId, resolution->error));
            continue;
        }
        // Being registered proves that a class reads the type, not that the class is an event
        // content. ApplyContent relies on this test.
        if (!dynamic_cast<ICustomTLEContent*>(resolution->object.get())) {
            LogError("[BackendEventsService] ERROR casting contentObject " + entry.contentId + ".");
            continue;
        }
        read.emplace_back(&entry, resolution->object);
    }

    bool anyEventUpdated = false;
    // There is no wait from here to the end, so no other code on the main thread sees the records
    // half updated.
    for (const auto& [entry, object] : read) {
        try {
            ApplyContent(*entry, object);
            anyEventUpdated = true;
        } catch (const std::exception& error) {
            LogError(fmt::format("[BackendEventsService] ERROR while resolving CustomTLEContent {}. {}",
                                 entry->contentId, error.what()));
        }
    }
    // A delivery without the event (the server's window has closed, or its entry did not come) leaves the event's
    // dates to the copy of the last one seen, so that the player's event goes on or ends by its own.
    if (!HasEventRecord()) {
        FetchDirtyTLEOfflineData();
        // There was no such record a moment ago, so finding one now means the saved copy supplied
        // it, and that is news for the listeners as well.
        anyEventUpdated = anyEventUpdated || HasEventRecord();
    }
    // Set even if no entry could be used: it says that a manifest has been worked through, not
    // that there is an event.
    m_ContentsRead = true;
    if (anyEventUpdated) {
        Log("[BackendEventsService] Events Loaded:");
        Log(fmt::format("[BackendEventsService] Events Loaded: {}", m_EventsData.ToString()));
        m_FireOnEventsUpdatedScheduled = true;
    }
}

void BackendEventsService::ApplyContent(const ContentEntry& entry, std::shared_ptr<ContentObject> object) {
    // Shares ownership with `object` while pointing at its interface, so the content in the B-side
    // list keeps the whole object alive.
    std::shared_ptr<ICustomTLEContent> content(object, dynamic_cast<ICustomTLEContent*>(object.get()));
    if (entry.HasTag(kBSideTag)) {
        m_ListEventsDataBSide.push_back(std::move(content));
        return;
    }
    // The record first: a content that cannot be read must not replace the good copy.
    m_EventsData.AddOrUpdateTimeLimitedEvent(*content);
    // There is one preference key, so a later save replaces the earlier copy.
    if (content->GetTLECategory() == TLECategory::TLE)
        SaveDirtyTLEOfflineData(*content);
}

void BackendEventsService::CheckABVersion(const std::string& version) {
    Base::Log::Info("[BackendEventsService] [TrialData] CheckABVersion called");
    Base::Log::Info("[BackendEventsService] [TrialData] a_b version : " + version);
    std::string held;
    for (const auto& content : m_ListEventsDataBSide)
        held += (held.empty() ? "" : ", ") + content->GetTLEId();
    Base::Log::Info("[BackendEventsService] [TrialData] m_EventsDataBSIde : [" + held + "]");
    // The tag may stand anywhere in the version text: "test_side_b" applies the held contents,
    // "side_a" leaves the records as they are.
    if (version.find(kBSideTag) == std::string::npos)
        return;
    for (const auto& content : m_ListEventsDataBSide) {
        Base::Log::Info("[BackendEventsService] updating event with bside version !!!!! : " + content->GetTLEId() +
                        ", " + content->GetTLEName());
        m_EventsData.AddOrUpdateTimeLimitedEvent(*content);
        // The saved copy has to follow the switch, or an offline start would bring back the dates
        // of the other side.
        if (content->GetTLECategory() == TLECategory::TLE)
            SaveDirtyTLEOfflineData(*content);
    }
}

void BackendEventsService::SaveDirtyTLEOfflineData(const ICustomTLEContent& content) const {
    // The copy can be made from this one class; other contents are passed over without an error.
    const auto* published = dynamic_cast<const CustomTLEContentScriptable*>(&content);
    if (!published)
        return;
    // The record in memory is already updated by now, so a failed save is logged and costs no more
    // than the offline copy.
    try {
        Engine::Preferences::SetString(DirtyTLEOfflineDataFix::kPreferenceKey,
                                       DirtyTLEOfflineDataFix::Create(published)->ToJson());
    } catch (const std::exception& error) {
        LogError(fmt::format("[BackendEventsService] The offline copy was not kept: {}", error.what()));
    }
}

void BackendEventsService::FetchDirtyTLEOfflineData() {
    try {
        const std::string text = Engine::Preferences::GetString(DirtyTLEOfflineDataFix::kPreferenceKey);
        if (text.empty())
            return;
        // Text that yields no copy leaves the records untouched, and so does text that throws.
        if (const auto copy = DirtyTLEOfflineDataFix::FromJson(text))
            m_EventsData.AddOrUpdateTimeLimitedEvent(*copy);
    } catch (const std::exception& error) {
        LogError(fmt::format("[BackendEventsService] The offline copy is unreadable: {}", error.what()));
    }
}

void BackendEventsService::Update() {
    if (!IsInitialized() || !m_FireOnEventsUpdatedScheduled)
        return;
    // Cleared before the event is raised, so an update scheduled by a listener survives to the
    // next frame. Several updates between two frames are told as one.
    m_FireOnEventsUpdatedScheduled = false;
    try {
        onEventsUpdated.Raise();
    } catch (const std::exception& error) {
        LogError(fmt::format("[BackendEventsService] A listener of onEventsUpdated failed: {}", error.what()));
    }
}

std::vector<std::string> BackendEventsService::GetAllEventsIds() const {
    std::vector<std::string> ids;
    for (const auto& record : m_EventsData.GetAllEvents())
        ids.push_back(record.GetId());
    return ids;
}

std::vector<std::string> BackendEventsService::GetRunningEventsIds() const {
    std::vector<std::string> ids;
    for (const auto* record : m_EventsData.GetRunningEvents())
        ids.push_back(record->GetId());
    return ids;
}

std::string BackendEventsService::GetFirstEventIdWithTLEName(std::string_view name) const {
    const auto* record = m_EventsData.GetFirstEventWithName(name);
    // An empty string means that no event has this name.
    return record ? record->GetId() : std::string();
}

bool BackendEventsService::HasEventRecord() const {
    // Counts a record whether or not its event is running, so one that has ended still keeps the
    // saved copy from being loaded.
    return std::ranges::any_of(m_EventsData.GetAllEvents(),
                               [](const auto& record) { return record.GetTLECategory() == TLECategory::TLE; });
}

bool BackendEventsService::IsEventRunning(std::string_view id) const {
    const auto* record = m_EventsData.GetEventById(id);
    // An unknown id counts as not running.
    return record && record->IsRunningNow();
}

}  // namespace Game::Backend
