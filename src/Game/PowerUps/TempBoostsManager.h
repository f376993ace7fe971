#pragma once

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/PowerUps/BoostType.h"
#include "Hollowpine/Core/Singleton.h"

namespace Game {

class TimeData;

// The two temporary boosts, gold and damage, which run on the wall clock until the end times kept in TimeData. It
// turns those into the flags that the game loop reads, counts their seconds down once a second, and announces it.
class TempBoostsManager : public Hollowpine::Singleton<TempBoostsManager> {
public:
    using BoostType = Game::BoostType;

    static inline Base::Event<BoostType> onTempBoostEnabled;
    // At every start or extension, after the refresh.
    static inline Base::Event<BoostType> onTempBoostDurationExtended;
    // With the whole seconds left, at least 1.
    static inline Base::Event<BoostType, int> onTempBoostTimerRefreshed;
    static inline Base::Event<BoostType> onTempBoostDisabled;

    bool GoldBoostEnabled() const { return goldBoostEnabled; }
    bool DamageBoostEnabled() const { return damageBoostEnabled; }
    int GoldBoostSeconds() const { return goldBoostSeconds; }
    int DamageBoostSeconds() const { return damageBoostSeconds; }
    bool AllBoostEnabled() const { return goldBoostEnabled && damageBoostEnabled; }
    bool AnyBoostEnabled() const { return goldBoostEnabled || damageBoostEnabled; }
    // Only meaningful while both run: a stopped boost keeps its last count.
    int AllBoostSeconds() const { return std::min(goldBoostSeconds, damageBoostSeconds); }
    bool Enabled(BoostType type) const { return type == BoostType::Gold ? goldBoostEnabled : damageBoostEnabled; }
    int Seconds(BoostType type) const { return type == BoostType::Gold ? goldBoostSeconds : damageBoostSeconds; }

    void RefreshGoldTimer() { RefreshTimer(BoostType::Gold); }
    void RefreshDamageTimer() { RefreshTimer(BoostType::Damage); }
    void CancelGoldBoostTimer() { CancelTimer(BoostType::Gold); }
    void CancelDamageBoostTimer() { CancelTimer(BoostType::Damage); }

    // Starts the boost, or adds to it: what a free use and a rewarded advert do.
    static void RefreshEndTime(BoostType type);
    // The minutes that one use adds, as the toasts and the popups write them.
    static int ExtendMinutes();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnGameLoaded();
    Engine::Routine KeepRefreshing();
    void RefreshTimer(BoostType type);
    void CancelTimer(BoostType type);
    void SetEnabled(BoostType type, bool enabled);
    void OnDateSet(BoostType type, bool started);
    void OnGoldDateSet(Base::DateTime, bool started) { OnDateSet(BoostType::Gold, started); }
    void OnDamageDateSet(Base::DateTime, bool started) { OnDateSet(BoostType::Damage, started); }
    void OnTimeDataDeleted(TimeData&);
    void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded);

    std::string goldBoostEnabledKeyID;
    std::string goldBoostExtendedKeyID;
    std::string damageBoostEnabledKeyID;
    std::string damageBoostExtendedKeyID;

    bool goldBoostEnabled = false;
    bool damageBoostEnabled = false;
    int goldBoostSeconds = 0;
    int damageBoostSeconds = 0;
    Engine::RoutineHandle refreshing;

    DESCRIBE(TempBoostsManager, Singleton, goldBoostEnabledKeyID, goldBoostExtendedKeyID, damageBoostEnabledKeyID,
             damageBoostExtendedKeyID, GoldBoostEnabled, DamageBoostEnabled, GoldBoostSeconds, DamageBoostSeconds,
             AllBoostEnabled)
};

}  // namespace Game
