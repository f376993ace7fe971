#include "Game/Events/TLEManager.h"

#include "Base/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/InternetCheckerManager.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/GameVersionExtension.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/Backend/BackendEventsService.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Events/TLE_FTUEevents.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(TLEManager)

using Backend::BackendEventsService;

namespace {

constexpr double kAskForEventsSeconds = 3600;

}  // namespace

void TLEManager::OnAwake() {
    MetaReward::isEventLootActive = &TLEManager::LootActive;
}

void TLEManager::OnEnable() {
    BackendEventsService::onEventsUpdated.Add(this, &TLEManager::UpdateTLEParametersDataWithRemoteInfos);
    TLE_FTUEevents::onTLE_FTUEStateChanged.Add(this, &TLEManager::OnTLE_FTUEStateChanged);
    PetData::onPetBaseLevelChanged.Add(this, &TLEManager::OnPetBaseLevelChanged);
    WorldData::onTierCountChanged.Remove(this, &TLEManager::OnTierCountChanged);
    WorldData::onTierCountChanged.Add(this, &TLEManager::OnTierCountChanged);
    if (init) {
        Hollowpine::StopAndStartCoroutine(this, checkUpdate, CheckUpdateRoutine());
        Hollowpine::StopAndStartCoroutine(this, askForEvents, AskForEventsRoutine());
    }
}

void TLEManager::OnDisable() {
    BackendEventsService::onEventsUpdated.Remove(this, &TLEManager::UpdateTLEParametersDataWithRemoteInfos);
    TLE_FTUEevents::onTLE_FTUEStateChanged.Remove(this, &TLEManager::OnTLE_FTUEStateChanged);
    PetData::onPetBaseLevelChanged.Remove(this, &TLEManager::OnPetBaseLevelChanged);
    WorldData::onTierCountChanged.Remove(this, &TLEManager::OnTierCountChanged);
    checkUpdate.Stop();
    askForEvents.Stop();
}

TLEParametersData& TLEManager::GetTLEParametersData() const {
    if (!_tleParametersData)
        _tleParametersData = DesignData().GetTLEParametersData();
    return *_tleParametersData;
}

void TLEManager::Initialize() {
    StartRoutine(Initialization());
}

Engine::Routine TLEManager::Initialization() {
    UpdateTLEParametersDataWithRemoteInfos();
    co_await Until([] { return PlayerData::Instance()->IsFTUECompleted(); });
    Init();
}

// ---- The player's event state ---------------------------------------------------------------------------------------

TLEPhase TLEManager::Phase() const {
    return static_cast<TLEPhase>(PlayerData::Instance()->TLEPhase());
}

void TLEManager::SetPhase(TLEPhase phase) {
    PlayerData::Instance()->SetTLEPhase(static_cast<int>(phase));
}

TLEPhase TLEManager::StartPhase() const {
    return static_cast<TLEPhase>(PlayerData::Instance()->TLEStartPhase());
}

void TLEManager::SetStartPhase(TLEPhase phase) {
    PlayerData::Instance()->SetTLEStartPhase(static_cast<int>(phase));
}

std::string TLEManager::CurrentTLEID() const {
    return std::string(PlayerData::Instance()->CurrentTLEID());
}

void TLEManager::SetCurrentTLEID(const std::string& id) {
    PlayerData::Instance()->SetCurrentTLEID(id);
}

// ---- Queries --------------------------------------------------------------------------------------------------------

bool TLEManager::TLEisAnnoucementActive() const {
    const auto& dates = GetTLEParametersData();
    const TLEPhase phase = Phase();
    return CheckPhase({.start = dates.TLEStartDate,
                       .end = dates.TLEAnnoucementEndDate,
                       .held = phase == TLEPhase::ANNOUNCEMENT,
                       .passed = phase == TLEPhase::LOOT || phase == TLEPhase::SHOP_ONLY});
}

bool TLEManager::TLEisLootActive() const {
    const auto& dates = GetTLEParametersData();
    const TLEPhase phase = Phase();
    return CheckPhase({.start = dates.TLEAnnoucementEndDate,
                       .end = dates.TLELootEndDate,
                       .held = phase == TLEPhase::LOOT,
                       .passed = phase == TLEPhase::SHOP_ONLY,
                       .keptEnd = PlayerData::Instance()->CurrentTLELootEndDate()});
}

bool TLEManager::TLEisShopActive() const {
    const auto& dates = GetTLEParametersData();
    const TLEPhase phase = Phase();
    return CheckPhase({.start = dates.TLEAnnoucementEndDate,
                       .end = dates.TLECompleteEndDate,
                       .held = phase == TLEPhase::LOOT || phase == TLEPhase::SHOP_ONLY,
                       .keptEnd = PlayerData::Instance()->CurrentTLEEndDate()});
}

bool TLEManager::CheckMinVersion() const {
    return GameVersionExtension::IsMinVersionValid(GetTLEParametersData().TLERequiredVersion);
}

bool TLEManager::CouldRetrieveOnlineDate() {
    const auto checker = InternetCheckerManager::Instance();
    return checker && checker->CouldRetrieveOnlineDate();
}

std::string TLEManager::GetOnlineTLEID() {
    const auto service = BackendEventsService::Instance();
    if (!service || !service->IsInitialized() || !service->HasAnyEvent())
        return {};
    // An event whose end the player has had is not entered again, nor taken for the one that runs.
    const std::string ended(PlayerData::Instance()->EndedTLEID());
    for (const auto& record : service->Data().GetAllEvents()) {
        if (record.IsRunningNow() && record.GetTLECategory() == TLECategory::TLE && record.GetId() != ended)
            return record.GetId();
    }
    return {};
}

Base::DateTime TLEManager::CurrentUtc() {
    return CouldRetrieveOnlineDate() ? InternetCheckerManager::Instance()->DateTimeOnline() : Engine::Time::UtcNow();
}

bool TLEManager::CheckPhase(const PhaseWindow& window) const {
    if (!PlayerData::Instance()->IsFTUECompleted() || !CheckMinVersion())
        return false;
    // Until an event's own dates are read the saved phase answers. Once the backend's contents have come without them
    // it lasts only up to the end that was last read for it; not before, as the contents may bring that end later.
    if (!m_TLEParametersDataFetched) {
        const auto service = BackendEventsService::Instance();
        const bool contentsRead = service && service->HasReadContents();
        return window.held &&
               (!contentsRead || window.keptEnd == Base::DateTime::MinValue() || CurrentUtc() < window.keptEnd);
    }
    // A clock set back (another time zone, a corrected clock, a misset server) gives back no phase that the player's
    // event has reached: one reached lasts until its end, one gone past does not come again, nor does an event whose
    // end the player has had.
    const bool own = HasOwnDates();
    if ((own && window.passed) || HasEndedDates())
        return false;
    if (CouldRetrieveOnlineDate()) {
        const Base::DateTime online = InternetCheckerManager::Instance()->DateTimeOnline();
        return (online > window.start || (own && window.held)) && online < window.end;
    }
    // Without the server's clock a phase can go on and end, but never begin.
    return window.held && Engine::Time::UtcNow() < window.end;
}

bool TLEManager::HasOwnDates() const {
    return m_TLEParametersDataFetched && !datesID.empty() && datesID == CurrentTLEID();
}

bool TLEManager::HasEndedDates() const {
    return m_TLEParametersDataFetched && !datesID.empty() && datesID == PlayerData::Instance()->EndedTLEID();
}

void TLEManager::KeepOwnDates() {
    if (!HasOwnDates())
        return;
    const TLEParametersData& dates = GetTLEParametersData();
    PlayerData::Instance()->SetCurrentTLEEndDates(dates.TLELootEndDate, dates.TLECompleteEndDate);
}

// ---- Dates ----------------------------------------------------------------------------------------------------------

void TLEManager::UpdateTLEParametersDataWithRemoteInfos() {
    TLEParametersData& parameters = GetTLEParametersData();
    std::string version = parameters.TLERequiredVersion;
    Base::DateTime start = parameters.TLEStartDate;
    Base::DateTime announcementEnd = parameters.TLEAnnoucementEndDate;
    Base::DateTime lootEnd = parameters.TLELootEndDate;
    Base::DateTime completeEnd = parameters.TLECompleteEndDate;

    bool fetched = false;
    const auto service = BackendEventsService::Instance();
    if (GameManager::ShouldUseBackend() && service && service->IsInitialized() && service->HasAnyEvent()) {
        try {
            // The service keeps every event it was given, in the order they came. The player's event keeps its dates
            // until it has ended; then a game that ran on past it takes the next that has not ended, by the clock or
            // for the player, and the first only while none is left to come.
            const std::vector<std::string> ids = service->GetAllEventsIds();
            const auto isEvent = [&](const std::string& id) {
                return service->GetEventCategory(id) == TLECategory::TLE;
            };
            const std::string current = CurrentTLEID();
            const std::string ended(PlayerData::Instance()->EndedTLEID());
            auto chosen = current.empty() ? ids.end() : std::ranges::find(ids, current);
            if (chosen == ids.end()) {
                chosen = std::ranges::find_if(ids, [&](const std::string& id) {
                    return isEvent(id) && id != ended && service->GetEventEndTime(id) > CurrentUtc();
                });
            }
            if (chosen == ids.end())
                chosen = std::ranges::find_if(ids, isEvent);
            // Only an event's own dates count: the design data's are placeholders, which would end the player's
            // running event, or begin one, when the contents so far hold no event. Until then the saved phase answers.
            if (chosen != ids.end()) {
                const std::string& id = *chosen;
                version = service->GetEventMinRequiredVersion(id);
                start = service->GetEventStartTime(id);
                announcementEnd = service->GetEventPhaseEndTime(id, "Announcement");
                lootEnd = service->GetEventPhaseEndTime(id, "Loot");
                completeEnd = service->GetEventEndTime(id);
                datesID = id;
                fetched = true;
            }
        } catch (const std::exception& error) {
            Base::Log::Error("[TLEManager] The event's dates cannot be read: {}", error.what());
            fetched = false;
        }
    }

    parameters.TLERequiredVersion = version;
    parameters.TLEStartDate = start;
    parameters.TLEAnnoucementEndDate = announcementEnd;
    parameters.TLELootEndDate = lootEnd;
    parameters.TLECompleteEndDate = completeEnd;

    m_TLEParametersDataFetched = fetched;
    if (!fetched) {
        datesID.clear();
        // Contents without the event's dates may end its saved phase by the ends last read for it.
        if (init)
            CheckUpdate();
        return;
    }
    // The loading screen shows the event by these before anything is read: never the design data's placeholders.
    Engine::Preferences::SetString(kCachedStartDateKey, start.ToString(kCachedDateFormat));
    Engine::Preferences::SetString(kCachedEndDateKey, completeEnd.ToString(kCachedDateFormat));
    KeepOwnDates();
    if (init)
        CheckWhenOnlineDateRetrieved();
}

Base::DateTime TLEManager::ReadCachedDate(std::string_view key) {
    const std::string text = Engine::Preferences::GetString(key);
    return Base::DateTime::TryParseExact(text, kCachedDateFormat).value_or(Base::DateTime::MinValue());
}

void TLEManager::SetTLEParametersDataFetched(bool fetched) {
    m_TLEParametersDataFetched = fetched;
    if (init && fetched)
        CheckWhenOnlineDateRetrieved();
}

void TLEManager::CheckWhenOnlineDateRetrieved() {
    if (!CouldRetrieveOnlineDate())
        Hollowpine::StopAndStartCoroutine(this, checkWhenOnlineDateRetrieved, CheckWhenOnlineDateRetrievedCo());
    CheckUpdate();
    onTLEDatesRefreshed.Raise();
}

// ---- Routines -------------------------------------------------------------------------------------------------------

Engine::Routine TLEManager::CheckUpdateRoutine() {
    while (true) {
        CheckUpdate();
        co_await Seconds(dateCheckInterval);
    }
}

// By the clock rather than game time: the hours that the game spends out of sight count too.
Engine::Routine TLEManager::AskForEventsRoutine() {
    while (true) {
        const Base::DateTime next = CurrentUtc().AddSeconds(kAskForEventsSeconds);
        co_await Until([next] { return CurrentUtc() >= next; });
        if (AwaitsNextEvent())
            BackendEventsService::Instance()->AskForEvents();
    }
}

bool TLEManager::AwaitsNextEvent() const {
    const auto service = BackendEventsService::Instance();
    return GameManager::ShouldUseBackend() && service && service->IsInitialized() &&
           CurrentUtc() >= GetTLEParametersData().TLECompleteEndDate;
}

Engine::Routine TLEManager::CheckWhenOnlineDateRetrievedCo() {
    co_await Until([] { return CouldRetrieveOnlineDate(); });
    CheckUpdate();
    onTLEDatesRefreshed.Raise();
}

Engine::Routine TLEManager::CheckTLEParametersDataDatesFetchedCo() {
    co_await Until([self = Base::Ref<TLEManager>(this)] { return !self || self->m_TLEParametersDataFetched; });
    CheckWhenOnlineDateRetrieved();
}

bool TLEManager::ScreenIsBusy(bool mainScreenOnly) {
    const auto popups = PopupManager::Instance();
    return (popups && popups->AnyPopupVisible()) || (mainScreenOnly && PagesPanel::PagesVisible());
}

void TLEManager::DoActionWhenAvailableAfterSeconds(std::function<void()> action, float seconds, bool mainScreenOnly) {
    StartRoutine(ActWhenAvailableAfterSeconds(std::move(action), seconds, mainScreenOnly));
}

void TLEManager::DoActionWhenAvailable(std::function<void()> action, bool mainScreenOnly) {
    StartRoutine(ActWhenAvailable(std::move(action), mainScreenOnly));
}

void TLEManager::DoActionInSeconds(std::function<void()> action, float seconds) {
    StartRoutine(ActInSeconds(std::move(action), seconds));
}

Engine::Routine TLEManager::ActWhenAvailableAfterSeconds(std::function<void()> action, float seconds,
                                                         bool mainScreenOnly) {
    co_await Seconds(seconds);
    while (ScreenIsBusy(mainScreenOnly)) {
        co_await Until([mainScreenOnly] { return !ScreenIsBusy(mainScreenOnly); });
        // Whatever closed may be followed at once by the next popup in the queue.
        co_await NextFrame();
        co_await NextFrame();
    }
    action();
}

Engine::Routine TLEManager::ActWhenAvailable(std::function<void()> action, bool mainScreenOnly) {
    co_await Until([mainScreenOnly] { return !ScreenIsBusy(mainScreenOnly); });
    action();
}

Engine::Routine TLEManager::ActInSeconds(std::function<void()> action, float seconds) {
    co_await Seconds(seconds);
    action();
}

}  // namespace Game
