#pragma once

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Game/Events/TLEPhase.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "Game/Pets/Roster/LevelUpOfferPetData.h"
#include "Hollowpine/Core/Singleton.h"

#include <functional>
#include <vector>

namespace Game {

struct PetOffer;
struct TLEPetOfferInfo;
struct TLEParametersData;
class WorldData;
enum class TLE_FTUEState;

// Where a purchase of an event offer was made. Its name goes into the spend's origin.
enum class ShoppingOrigin { SHOP = 0, POPUP = 1 };

// Decides in which phase of the time-limited event the player is, enters and leaves the phases, and prepares and
// clears the player's event state at the start and the end. The dates come from the backend's event, and the clock is
// the server's: the machine's clock only lets a phase that the save says is running go on to its end. The phase is in
// the save, so an event survives restarts and its end is processed even when the game was closed across it.
//
// It also answers what the event's pets are, boosts the boosted pets while the loot runs, and in the shop-only phase
// sells for diamonds first every event pet still locked (unlock-all), then the eggs that bring them to the level the
// player's other pets have (level-up-all). These two offers live in memory only: the shop phase sets them up again.
class TLEManager : public Hollowpine::Singleton<TLEManager> {
public:
    static constexpr std::string_view kCachedStartDateKey = "CachedUnreliableTLEStartDate";
    static constexpr std::string_view kCachedEndDateKey = "CachedUnreliableTLEEndDate";
    // The one text form of the cached dates, in UTC, for the writer and the loading screen alike: it reads the same
    // whatever the language of the machine.
    static constexpr std::string_view kCachedDateFormat = "yyyy-MM-dd'T'HH:mm:ss";
    // The cached date under `key`; the minimum date when it is missing or unreadable.
    static Base::DateTime ReadCachedDate(std::string_view key);

    static inline Base::Event<> onInitialized;
    static inline Base::Event<TLEPhase> onTLEStart;  // the phase entered
    static inline Base::Event<> onTLEInitAnnouncement, onTLEEndAnnouncement;
    static inline Base::Event<> onTLEInitLoot, onTLEEndLoot;
    static inline Base::Event<> onTLEInitShop, onTLEEndShop;
    static inline Base::Event<> onTLEEnd;
    // After the phase check that follows a refresh of the dates, and when the server's date becomes known.
    static inline Base::Event<> onTLEDatesRefreshed;

    using EggRewards = std::vector<EggReward>;
    using Snapshots = std::vector<PetData::Snapshot>;
    static inline Base::Event<> onUnlockAllOfferBecomeAvailable, onUnlockAllOfferBought, onUnlockAllOfferEnd;
    static inline Base::Event<> onLevelUpAllOfferBecomeAvailable, onLevelUpAllOfferEnd;
    // The eggs given, and the pets as they were before.
    static inline Base::Event<EggRewards, Snapshots> onLevelUpAllOfferBought;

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
    // The server's clock once it is known, the machine's until then.
    static Base::DateTime CurrentUtc();
    // The first backend event that runs by the machine's clock and is a time-limited event whose end the player has not
    // had; empty when none.
    static std::string GetOnlineTLEID();

    // The event's names put into a text: each fills its placeholders with the text of a key of the event's design data,
    // and leaves a text without them as it is. The currency's singular and plural placeholders do not overlap.
    std::string FillTLENameString(std::string_view text) const;          // %tleName%
    std::string FillTLECurrencyNameString(std::string_view text) const;  // %tleCurrencyName%, ...Plural%
    std::string FillTLEFamilyNameString(std::string_view text) const;    // %familyName%, %familyNamePlural%
    std::string FillTLETabNameString(std::string_view text) const;       // %tleTabName%

    // ---- The event's pets (TLEManager.Pets.cpp) ----
    // An id of the design data that no pet of the roster has is logged and skipped.
    PetDatas GetEntireUnlockablePetsList() const;  // in the order of the offers
    PetDatas GetRemainingPetsToUnlock() const;     // the same, those still locked
    PetDatas GetAllTLEPetData() const;
    PetDatas GetBoostedPetsList() const;
    const std::vector<PetOffer>& GetOrderedUnlockablePetOffers() const;
    bool PetIsUnlockableDuringTLE(const PetData& pet) const;
    bool IsTLEPet(const PetData* pet) const;
    // The value of the rarity's argument; the common one for a value that is no rarity.
    static int GetRelevantLevelForRarity(int common, int rare, int epic, int legendary, PetRarity rarity);
    static int GetEggsNeededToReachLevel(const PetData& pet, int level);

    // The level-up-all lines as the shop's carousel shows them: each rarity's reference level is the average of the
    // player's other pets of that rarity, raised to the event's minimum level, and only pets that lack eggs count.
    std::vector<LevelUpOfferPetData> GetTLELevelUpOfferPetData() const;
    // The lines for `pets`, against the plain averages (no minimum), one a pet, eggs or not.
    std::vector<LevelUpOfferPetData> GetLevelUpOfferValues(const PetDatas& pets) const;
    bool PetToLevelUpAvailable(const PetDatas& pets) const;
    int GetTLELevelUpOfferPrice() const;
    // The diamond price by rarity of every unlockable pet, locked or not.
    int GetTLEUnlockAllOfferPrice() const;
    static bool CanShowPopup();

    // ---- The dynamic offers (TLEManager.Offers.cpp) ----
    bool UnlockAllOfferIsActive() const { return unlockAllOfferIsActive; }
    bool LevelUpAllOfferIsActive() const { return levelUpAllOfferIsActive; }
    // Stops an offer that has nothing left to sell; starts one only in the shop-only phase, and only with `canStart`.
    void RefreshDynamicOffers(bool showPopup, bool canStart);
    void StopUnlockAllOffer();
    void StopLevelUpAllOffer();
    // The caller has had the payment confirmed. From the shop the level-up-all purchase gives the lines the carousel
    // showed; from a popup, the lines the popup showed.
    void OnUnlockAllOfferBought(int price, ShoppingOrigin uiSource);
    void OnLevelUpAllOfferBought(int price, ShoppingOrigin uiSource);

    void EnableLevelBoosts();
    void DisableLevelBoosts();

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
    // A backend may go on listing an event for a while after it has ended, and an answer may not come: while no event
    // is known to come, the backend is asked again every hour of the clock, so that a game left running finds the next.
    Engine::Routine AskForEventsRoutine();
    bool AwaitsNextEvent() const;
    void CheckWhenOnlineDateRetrieved();
    Engine::Routine CheckWhenOnlineDateRetrievedCo();
    Engine::Routine CheckTLEParametersDataDatesFetchedCo();
    Engine::Routine ActWhenAvailableAfterSeconds(std::function<void()> action, float seconds, bool mainScreenOnly);
    Engine::Routine ActWhenAvailable(std::function<void()> action, bool mainScreenOnly);
    Engine::Routine ActInSeconds(std::function<void()> action, float seconds);
    static bool ScreenIsBusy(bool mainScreenOnly);

    void UpdateTLEParametersDataWithRemoteInfos();
    // The dates in the parameters are those of the player's running event.
    bool HasOwnDates() const;
    // The dates in the parameters are those of an event whose end the player has had.
    bool HasEndedDates() const;
    // Saves the ends of the player's event with its phase, once they are read.
    void KeepOwnDates();

    // One phase's window, as a query asks about it.
    struct PhaseWindow {
        Base::DateTime start;
        Base::DateTime end;
        bool held = false;       // the saved phase is this one
        bool passed = false;     // the saved phase comes after it
        Base::DateTime keptEnd;  // the end last read for the player's event; the minimum date when none was
    };
    bool CheckPhase(const PhaseWindow& window) const;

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

    void StartUnlockAllOfferIfNeeded(bool openPopup);
    void StartLevelUpAllOfferIfNeeded(bool openPopup, const PetDatas& pets);
    // Offers the popup of the running offer, once a start; a player not far enough in the game is asked again at each
    // tier change.
    void TryShowOfferPopup();
    void TryShowUnlockAllOfferPopup();
    void TryShowLevelUpOfferPopup();
    void OnTierCountChanged(WorldData&) { TryShowOfferPopup(); }
    void StopDynamicOffers();
    void BuyUnlockAllOffer(int price, ShoppingOrigin uiSource);
    void BuyLevelUpAllOffer(int price, ShoppingOrigin uiSource);
    void OnPetBaseLevelChanged(PetData& pet);
    void CheckIfShouldUnlockVIPBunde();
    void OnEventPetPurchased(const TLEPetOfferInfo&) { CheckIfShouldUnlockVIPBunde(); }
    void ListenForVIPBundle();

    mutable Engine::Ref<TLEParametersData> _tleParametersData;
    bool init = false;
    std::string onlineID;
    // The event whose dates the parameters hold; empty while they hold none that were read.
    std::string datesID;
    bool m_TLEParametersDataFetched = false;
    bool unlockAllOfferIsActive = false;
    bool levelUpAllOfferIsActive = false;
    // Set when an offer starts, cleared when its popup is asked for: each start offers its popup once.
    bool unlockAllOfferShouldBeDisplayed = false;
    bool levelUpAllOfferShouldBeDisplayed = false;
    Engine::RoutineHandle checkUpdate;
    Engine::RoutineHandle askForEvents;
    Engine::RoutineHandle checkWhenOnlineDateRetrieved;
    Engine::RoutineHandle checkTLEParametersDataDatesFetched;

    DESCRIBE(TLEManager, Singleton, dateCheckInterval, Phase, StartPhase, CurrentTLEID, Initialized,
             TLEParametersDataFetched, TLEisAnnoucementActive, TLEisLootActive, TLEisShopActive, CheckUpdate,
             UnlockAllOfferIsActive, LevelUpAllOfferIsActive, GetTLEUnlockAllOfferPrice, GetTLELevelUpOfferPrice)
};

}  // namespace Game
