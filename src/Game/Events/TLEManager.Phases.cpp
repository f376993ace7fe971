// The phase machine: the check every minute, the start and the end of an event, and the resume after a launch.
#include "Game/Events/TLEManager.h"

#include "Base/Log.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/Backend/BackendEventsService.h"
#include "Game/Events/TLE_FTUE.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

// Makes the saved phase follow the dates. Nearly every path returns after one pass; only a change
// of event loops, so that the next event can start in the same call.
void TLEManager::CheckUpdate() {
    while (true) {
        const TLEPhase phase = Phase();
        if (phase == TLEPhase::ANNOUNCEMENT) {
            if (TLEisAnnoucementActive())
                return;
            EndAnnouncement();
            // The announcement can run out while the game is closed, even past the whole event;
            // then there is nothing to start and the saved state is cleared instead.
            if (TLEisLootOrShopActive() && CheckMinVersion())
                StartEvent();
            else
                EndEvent();
            return;
        }
        if (phase == TLEPhase::LOOT || phase == TLEPhase::SHOP_ONLY) {
            // ProcessStart sets this flag and ProcessEnd clears it, so an event that was started
            // is ended once.
            if (!TLEisShopActive() && PlayerData::Instance()->TLEEndWillNeedProcessing())
                EndEvent();
            // The phase is read again because EndEvent above leaves it INACTIVE, while the copy in
            // phase would still say LOOT.
            if (Phase() == TLEPhase::LOOT && !TLEisLootActive()) {
                SetPhase(TLEPhase::SHOP_ONLY);
                EndEventLoot();
            }
            // At the launch the backend ran another event than the one the player is in.
            const std::string current = CurrentTLEID();
            // Both ids must be known, so a missing backend answer ends nothing. After an EndEvent
            // above both are empty and this does not fire a second time.
            if (!onlineID.empty() && !current.empty() && onlineID != current) {
                EndEvent();
                continue;
            }
            return;
        }
        // Without the server's date no event is announced or started; phases already under way
        // were handled above.
        if (!CouldRetrieveOnlineDate())
            return;
        if (TLEisLootOrShopActive() && CheckMinVersion()) {
            StartEvent();
        } else if (TLEisAnnoucementActive()) {
            SetPhase(TLEPhase::ANNOUNCEMENT);
            InitAnnoucementPhase();
        }
        return;
    }
}

void TLEManager::StartEvent() {
    Base::Log::Info("Start TLE (Phase: {})", Base::EnumName(Phase()));
    // Has to come first: it resets the start phase and the currency, and would wipe what is saved
    // below if it ran later.
    ProcessStart();

    // The windows are asked before SetPhase, because CheckPhase takes the saved phase into account
    // in its answer.
    TLEPhase entered = TLEPhase::INACTIVE;
    if (TLEisAnnoucementActive()) {
        Base::Log::Error("TLEManager.StartEvent() should not be called during the Annoucement phase.");
        entered = TLEPhase::ANNOUNCEMENT;
    } else if (TLEisLootActive()) {
        entered = TLEPhase::LOOT;
    } else if (TLEisShopActive()) {
        entered = TLEPhase::SHOP_ONLY;
    } else {
        Base::Log::Error("TLEManager.StartEvent() should not be called outside of the TLE active dates.");
    }
    SetPhase(entered);
    SetStartPhase(entered);

    onlineID = GetOnlineTLEID();
    SetCurrentTLEID(onlineID);
    if (onlineID.empty())
        Base::Log::Error("[TLEManager] Starting TLE with empty TLE ID.");
    // Needs the current id saved just above: the dates are kept only when their id equals the
    // player's current one.
    KeepOwnDates();

    if (entered == TLEPhase::LOOT)
        InitLootEvent();
    if (entered == TLEPhase::LOOT || entered == TLEPhase::SHOP_ONLY) {
        PlayerData& player = *PlayerData::Instance();
        if (player.IsTLEFTUECompleted() || StartPhase() != TLEPhase::LOOT) {
            // Whoever joins after the loot has nothing to be taught: the shop opens at once.
            if (const auto tutorial = TLE_FTUE::Instance())
                tutorial->CompleteFTUE();
            // The tutorial records nothing when it was complete already, since the last event.
            if (!player.IsTLEFTUECompleted())
                player.CompleteTLEFTUE();
            InitShopEvent();
        } else {
            // The shop is held back here until the tutorial reports SHOP_MENU, which reaches
            // InitShopEvent through OnTLE_FTUEStateChanged.
            InitFTUE();
        }
    }
    ListenForVIPBundle();
    onTLEStart.Raise(entered);
}

void TLEManager::ProcessStart() {
    Base::Log::Info("[TLEManager] ProcessStart (Phase: {})", Base::EnumName(Phase()));
    PlayerData& player = *PlayerData::Instance();
    player.SetTLECurrency(0, "tle_start");
    player.ResetTLEFTUEComplete();
    SetStartPhase(TLEPhase::INACTIVE);
    StopDynamicOffers();
    // These two flags outlive the session: the first makes a later check or launch end the event,
    // the second lets Init resume it.
    player.SetTLEEndWillNeedProcessing(true);
    player.SetTLEStartProcessed(true);
}

// Listeners of the announcement, loot and shop endings run while the phase is PROCESSING_END and
// the event's id is still saved. By onTLEEnd the id is cleared and the phase is INACTIVE.
void TLEManager::EndEvent() {
    Base::Log::Info("End TLE (Phase: {})", Base::EnumName(Phase()));
    SetPhase(TLEPhase::PROCESSING_END);
    onTLEEndAnnouncement.Raise();
    EndEventLoot();
    EndEventShop();
    ProcessEnd();
    onTLEEnd.Raise();
}

void TLEManager::ProcessEnd() {
    PlayerData& player = *PlayerData::Instance();
    // Unspent event currency is lost: nothing converts it.
    player.SetTLECurrency(0, "tle_end");
    player.ResetTLEFTUEComplete();
    SetStartPhase(TLEPhase::INACTIVE);
    // The id is copied before it is cleared below, so that GetOnlineTLEID can pass over this event
    // from now on. An empty id leaves the previously ended one in place.
    if (const std::string ended = CurrentTLEID(); !ended.empty())
        player.SetEndedTLEID(ended);
    player.SetCurrentTLEEndDates({}, {});
    SetCurrentTLEID({});
    onlineID.clear();
    StopDynamicOffers();
    player.SetTLEStartProcessed(false);
    player.SetTLEEndWillNeedProcessing(false);
    // Set before the backend is asked, since its answer can lead back to CheckUpdate, which starts
    // a new event only from an idle phase.
    SetPhase(TLEPhase::INACTIVE);
    // The backend is asked for the next event as at a start, so that a game left running takes part in it.
    if (const auto service = Backend::BackendEventsService::Instance())
        service->AskForEvents();
}

void TLEManager::InitAnnoucementPhase() {
    Base::Log::Info("Init TLE Announcement (Phase: {})", Base::EnumName(Phase()));
    onTLEInitAnnouncement.Raise();
}

void TLEManager::EndAnnouncement() {
    onTLEEndAnnouncement.Raise();
}

void TLEManager::InitLootEvent() {
    Base::Log::Info("Init TLE Loot (Phase: {})", Base::EnumName(Phase()));
    EnableLevelBoosts();
    onTLEInitLoot.Raise();
}

void TLEManager::InitShopEvent() {
    Base::Log::Info("Init TLE Shop (Phase: {})", Base::EnumName(Phase()));
    // During LOOT the shop opens without dynamic offers; they are refreshed here only once the
    // loot is over.
    if (Phase() == TLEPhase::SHOP_ONLY)
        RefreshDynamicOffers(true, true);
    onTLEInitShop.Raise();
}

void TLEManager::InitFTUE() {
    Base::Log::Info("Init TLE FTUE (Phase: {})", Base::EnumName(Phase()));
    if (const auto tutorial = TLE_FTUE::Instance())
        tutorial->Initialize();
}

// Runs twice for an event that goes from LOOT to SHOP_ONLY and then ends, so everything here,
// listeners of onTLEEndLoot included, must bear being repeated.
void TLEManager::EndEventLoot() {
    DisableLevelBoosts();
    RefreshDynamicOffers(true, true);
    onTLEEndLoot.Raise();
}

void TLEManager::EndEventShop() {
    onTLEEndShop.Raise();
}

void TLEManager::OnTLE_FTUEStateChanged(TLE_FTUEState state) {
    if (state == TLE_FTUEState::SHOP_MENU)
        InitShopEvent();
}

void TLEManager::Init() {
    Base::Log::Info("[TLEManager] Init (Phase: {}, TLEParametersDataFetched: {}, CouldRetrieveOnlineDate: {})",
                    Base::EnumName(Phase()), m_TLEParametersDataFetched, CouldRetrieveOnlineDate());
    onlineID = GetOnlineTLEID();

    const TLEPhase phase = Phase();
    if (phase == TLEPhase::ANNOUNCEMENT)
        InitAnnoucementPhase();
    PlayerData& player = *PlayerData::Instance();
    // Resumes a started event without ProcessStart, which would set the player's event currency
    // back to 0.
    if (player.TLEStartProcessed()) {
        if (phase == TLEPhase::SHOP_ONLY || phase == TLEPhase::LOOT)
            InitShopEvent();
        if (phase == TLEPhase::LOOT) {
            InitLootEvent();
            if (!player.IsTLEFTUECompleted())
                InitFTUE();
        }
        // Finishes an end still owed: the phase is already INACTIVE, but the flag says that the
        // closing steps have not all been done.
        if (phase == TLEPhase::INACTIVE && player.TLEEndWillNeedProcessing())
            EndEvent();
    }

    // With the dates at hand the phase is checked now; otherwise a coroutine waits for them and
    // then does the same check.
    if (m_TLEParametersDataFetched)
        CheckWhenOnlineDateRetrieved();
    else
        Hollowpine::StopAndStartCoroutine(this, checkTLEParametersDataDatesFetched,
                                          CheckTLEParametersDataDatesFetchedCo());
    ListenForVIPBundle();
    Hollowpine::StopAndStartCoroutine(this, checkUpdate, CheckUpdateRoutine());
    Hollowpine::StopAndStartCoroutine(this, askForEvents, AskForEventsRoutine());
    // Until this is set, pet level changes and new backend dates trigger no boosts, offers or
    // phase checks, so none of them runs into a half-resumed event.
    init = true;
    onInitialized.Raise();
}

}  // namespace Game
