#pragma once

#include "Base/Event.h"
#include "Hollowpine/Core/Singleton.h"

#include <memory>

namespace Game {

class WorldData;
struct TimeSkipInfo;

// The paid jump forward in time: it fades to a clock, pays what the time-skip popup simulated, builds a new world
// behind the clock, fades back and opens the summary. It stays locked until its tutorial has shown it once, which
// comes after enough time travels and tiers.
class TimeSkipManager : public Hollowpine::Singleton<TimeSkipManager> {
public:
    enum class TimeSkipState { Inactive, FadingIn, Animation, FadingOut };

    static inline Base::Event<TimeSkipState, TimeSkipState> onStateChanged;  // old, new
    static inline Base::Event<const TimeSkipInfo&> onTimeSkipStart;
    static inline Base::Event<const TimeSkipInfo&> onTimeSkipDone;
    static inline Base::Event<> onTimeSkipUnlocked;
    static inline Base::Event<> onTimeSkipFTUEStarted;
    static inline Base::Event<> onTimeSkipSummaryClosed;
    static inline Base::Event<> onTimeSkipGoldBurst;
    static inline Base::Event<> onTimeSkipShardBurst;
    // The event tokens the skip brought during a loot phase, and whether their burst may fly past its counter.
    static inline Base::Event<int, bool> onTimeSkipTLEBurst;

    TimeSkipState CurrentState() const { return currentState; }
    bool IsTimeSkipping() const { return currentState != TimeSkipState::Inactive; }
    static bool IsUnlocked();
    static bool FTUECanBeShown();

    // Called by the hub's Init.
    void Init();
    void CheckFTUE();
    void RequestFTUEPopupOpening();
    void StartTimeSkipFTUE() { RequestFTUEPopupOpening(); }
    void EndFTUE() { Unlock(); }
    void Unlock();

    void StartTimeSkip(const TimeSkipInfo& info, bool ftue);
    // The sequencer reports the end of each phase; a report out of turn is ignored.
    void CompleteFadeIn();
    void CompleteAnimation();
    void CompleteFadeOut();
    // The summary has closed.
    void SummaryClosed();

private:
    void OnDisable() override { StopListening(); }
    void StopListening();
    void OnTimeTravel() { CheckFTUE(); }
    void OnTierCountChanged(WorldData&) { CheckFTUE(); }
    void SetState(TimeSkipState state);
    void ApplyTimeSkip();
    void FinishTimeSkip();
    void OpenSummary();

    TimeSkipState currentState = TimeSkipState::Inactive;
    std::shared_ptr<TimeSkipInfo> currentTimeSkipInfo;
    bool currentTimeSkipIsFTUE = false;

    // For scripts.
    bool Skipping() const { return IsTimeSkipping(); }

    DESCRIBE(TimeSkipManager, Singleton, Skipping, CurrentState)
};

}  // namespace Game
