#pragma once

#include "Base/Curve.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Pets/BaseUIPetFrame.h"

namespace Game {

// A pet's card that replays a reward: from the snapshot, its gauge fills and rolls over into the levels that the eggs
// buy.
class UIPetFrameReward : public BaseUIPetFrame {
public:
    static inline Base::Event<> onUIPetFrameRewardLevelUp;
    static inline Base::Event<> onUIPetFrameRewardShow;
    static inline Base::Event<PetData&> onUIPetFrameRewardClicked;

    void PlayEggGaugeAnim(int rewardAmount, float delay);
    // Cuts a replay short, and shows the pet's real gauge.
    void EndEggGaugeAnim();
    void RefreshLevelUpText(int level);

    void Show();
    void Hide();
    bool IsVisible() const { return isVisible; }
    void FrameClicked() { onUIPetFrameRewardClicked.Raise(*snapshot.petData); }

    PetData::Snapshot snapshot;

private:
    Engine::Routine EggGaugeAnim(int rewardAmount, float delay);
    int PriceFrom(int level) const;
    void ShowFill(float fill);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Label> eggsRewardAmount;
    Engine::Ref<Engine::Animator> levelUpAnimator;
    Base::Curve eggGaugeFillCurve = Base::Curve::Linear(0, 0, 1, 1);

    Engine::RoutineHandle replay;
    int endLevel = 0;
    int animLevel = 0;
    bool isVisible = false;

    DESCRIBE(UIPetFrameReward, BaseUIPetFrame, canvasGroup, eggsRewardAmount, levelUpAnimator, eggGaugeFillCurve,
             FrameClicked)
};

}  // namespace Game
