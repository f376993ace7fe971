#pragma once

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Game/Events/TLEPhase.h"
#include "Hollowpine/Core/Singleton.h"

#include <functional>

namespace Game {

struct TLEParametersData;
enum class TLE_FTUEState;

// Decides in which phase of the time-limited event the player is, enters and leaves the phases, and prepares and
// clears the player's event state at the start and the end. The dates come from the backend's event, and the clock is
// the server's: the machine's clock only lets a phase that the save says is running go on to its end. The phase is in
// the save, so an event survives restarts and its end is processed even when the game was closed across it.
class TLEManager : public Hollowpine::Singleton<TLEManager> {
public:
    static constexpr std::string_view kCachedStartDateKey = "CachedUnreliableTLEStartDate";
    static constexpr std::string_view kCachedEndDateKey = "CachedUnreliableTLEEndDate";

    static inline Base::Event<> onInitialized;
    static inline Base::Event<TLEPhase> onTLEStart;  // the phase entered
    static inline Base::Event<> onTLEInitAnnouncement, onTLEEndAnnouncement;
    static inline Base::Event<> onTLEInitLoot, onTLEEndLoot;
    static inline Base::Event<> onTLEInitShop, onTLEEndShop;
    static inline Base::Event<> onTLEEnd;
    // After the phase check that follows a refresh of the dates, and when the server's date becomes known.
    static inline Base::Event<> onTLEDatesRefreshed;

    // Once, from GameManager::Init. The rest waits until the tutorial is complete.
    void Initialize();
    void CheckUpdate();
    void StartEvent();
    void EndEvent();
    void SetTLEParametersDataFetched(bool fetched);

    TLEPhase Phase() const;
    void SetPhase(TLEPhase phase);
    TLEPhase StartPhase() const;
    void SetStartPhase(TLEPhase phase);
    std::string CurrentTLEID() const;
    void SetCurrentTLEID(const std::string& id);

    bool TLEisAnnoucementActive() const;
    bool TLEisLootActive() const;
    // The shop's window holds the loot's.
    bool TLEisShopActive() const;
    bool TLEisLootOrShopActive() const { return TLEisLootActive() || TLEisShopActive(); }
    // Whether an event's loot phase runs, for those who may ask before the manager exists.
    static bool LootActive() {
        const auto manager = Instance();
        return manager && manager->TLEisLootActive();
    }
    bool CheckMinVersion() const;
    static bool CouldRetrieveOnlineDate();
    // The first backend event that runs by the machine's clock and is a time-limited event; empty when none.
    static std::string GetOnlineTLEID();

    // The event's names put into a text: each fills its placeholders with the text of a key of the event's design data,
    // and leaves a text without them as it is. The currency's singular and plural placeholders do not overlap.
    std::string FillTLENameString(std::string_view text) const;          // %tleName%
    std::string FillTLECurrencyNameString(std::string_view text) const;  // %tleCurrencyName%, ...Plural%
    std::string FillTLEFamilyNameString(std::string_view text) const;    // %familyName%, %familyNamePlural%
    std::string FillTLETabNameString(std::string_view text) const;       // %tleTabName%

    // Fetched once. The phase machine writes the backend's dates into it.
    TLEParametersData& GetTLEParametersData() const;
    bool Initialized() const { return init; }
    bool TLEParametersDataFetched() const { return m_TLEParametersDataFetched; }

    // Runs `action` after `seconds` of game time, once nothing covers the screen: no popup, and with
    // `mainScreenOnly` no page either.
    void DoActionWhenAvailableAfterSeconds(std::function<void()> action, float seconds, bool mainScreenOnly);
    void DoActionWhenAvailable(std::function<void()> action, bool mainScreenOnly);
    void DoActionInSeconds(std::function<void()> action, float seconds);

    float dateCheckInterval = 60;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine Initialization();
    void Init();
    Engine::Routine CheckUpdateRoutine();
    void CheckWhenOnlineDateRetrieved();
    Engine::Routine CheckWhenOnlineDateRetrievedCo();
    Engine::Routine CheckTLEParametersDataDatesFetchedCo();
    Engine::Routine ActWhenAvailableAfterSeconds(std::function<void()> action, float seconds, bool mainScreenOnly);
    Engine::Routine ActWhenAvailable(std::function<void()> action, bool mainScreenOnly);
    Engine::Routine ActInSeconds(std::function<void()> action, float seconds);
    static bool ScreenIsBusy(bool mainScreenOnly);

    void UpdateTLEParametersDataWithRemoteInfos();
    bool CheckPhase(Base::DateTime dateToCheckStart, Base::DateTime dateToCheckEnd, bool cachedPhaseRequirement) const;

    void ProcessStart();
    void ProcessEnd();
    void InitAnnoucementPhase();
    void InitLootEvent();
    void InitShopEvent();
    void InitFTUE();
    void EndAnnouncement();
    void EndEventLoot();
    void EndEventShop();
    void OnTLE_FTUEStateChanged(TLE_FTUEState state);

    mutable Engine::Ref<TLEParametersData> _tleParametersData;
    bool init = false;
    std::string onlineID;
    bool m_TLEParametersDataFetched = false;
    Engine::RoutineHandle checkUpdate;
    Engine::RoutineHandle checkWhenOnlineDateRetrieved;
    Engine::RoutineHandle checkTLEParametersDataDatesFetched;

    DESCRIBE(TLEManager, Singleton, dateCheckInterval, Phase, StartPhase, CurrentTLEID, Initialized,
             TLEParametersDataFetched, TLEisAnnoucementActive, TLEisLootActive, TLEisShopActive, CheckUpdate)
};

}  // namespace Game
