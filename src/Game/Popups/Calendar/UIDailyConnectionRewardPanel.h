#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Meta/Calendar/DailyConnectionRewardContainer.h"
#include "Game/Pets/Eggs/EggReward.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class Popup;
class UIMetaReward;

// One day of the calendar popup: the day's rewards, its state, and while the next day is awaited the time left until
// midnight. It grants the day when the popup tells it to; the popup decides which day that is.
class UIDailyConnectionRewardPanel : public Engine::Behaviour {
public:
    enum class Status { Collectable = 0, Collected = 1, Waiting = 2, NotAvailable = 3 };

    static inline Base::Event<UIDailyConnectionRewardPanel&, const MetaRewards&> onDailyConnectionRewardCollected;
    static inline Base::Event<int, bool> onDailyConnectionRewardCollectedAnalytics;  // the day, doubled
    // Egg reward i goes with snapshot i, taken before the eggs were added.
    static inline Base::Event<std::vector<EggReward>, std::vector<PetData::Snapshot>>
        onDailyConnectionEggsRewardsDisplay;

    void Init(const DailyConnectionRewardData& day);
    // The event-currency rewards, which pay only during an event's loot phase.
    void SetTLEVisible(bool visible);
    void SetStatus(Status status);
    // Grants the bound day, each amount times the multiplier, and saves. The caller checks that it is collectable.
    void CollectRewards(int rewardsMultiplier);

    Status CurrentStatus() const { return currentStatus; }
    // The rewards that the day shows now.
    int ShownRewardCount() const;
    bool IsBound() const { return init; }
    int Day() const { return day; }

private:
    void OnCreate() override;
    void OnLocalizationChanged();
    void StartCountdown();
    void CancelCountdown();
    Engine::Routine Countdown();

    std::vector<Engine::Ref<UIMetaReward>> rewardSlots;
    Engine::OptionalRef<Engine::Image> statusImage;  // the panel's own when not set
    Engine::Ref<Engine::Label> readyInTextTimeLeft;
    Engine::Ref<Engine::SceneObject> readyInTextobj;
    Engine::Ref<Engine::Sprite> collectable_Sprite;
    Engine::Ref<Engine::Sprite> notAvailable_Sprite;
    Engine::Ref<Engine::SceneObject> collected_Sprite;
    int day = 1;
    Engine::Ref<Engine::Label> dayText;
    std::string dayIDKey;

    Status currentStatus = Status::NotAvailable;
    DailyConnectionRewardData dailyConnectionReward;
    Engine::RoutineHandle countdown;
    bool init = false;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(UIDailyConnectionRewardPanel, Engine::Behaviour, rewardSlots, statusImage, readyInTextTimeLeft,
             readyInTextobj, collectable_Sprite, notAvailable_Sprite, collected_Sprite, day, dayText, dayIDKey,
             CurrentStatus, ShownRewardCount, IsBound)
};

}  // namespace Game
