#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class MetagoalRewardSprites;
class UIMetagoalRewardPanel;

// The next milestone worth aiming for, pinned over the track while its row is scrolled out of view: its tier and its
// first reward. A tap asks the track to scroll to it.
class UIMetagoalFocusedReward : public Engine::Behaviour {
public:
    Base::Event<int> OnClicked;  // the tier shown

    // Starts hidden.
    void Init();
    void Show();
    void Hide();
    bool IsShown() const;
    void SetReward(UIMetagoalRewardPanel& row);
    int TierCount() const { return _tierCount; }

private:
    void Clicked();
    // Above the track when the row lies above the view, else below it, its arrow pointing the way.
    void PinToward(const UIMetagoalRewardPanel& row);
    Engine::Routine FollowRowFromLayout(Base::Ref<UIMetagoalRewardPanel> row);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Label> _tierText;
    Engine::Ref<Engine::SceneObject> _rewardContainer;
    Engine::Ref<MetagoalRewardSprites> sprites;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::SceneObject> _arrow;
    float edgeMargin = 18;

    Engine::OptionalRef<Engine::SceneObject> currentFocusedReward;
    int _tierCount = -1;
    Engine::RoutineHandle following;

    DESCRIBE(UIMetagoalFocusedReward, Engine::Behaviour, _canvasGroup, _tierText, _rewardContainer, sprites,
             _rectTransform, _arrow, edgeMargin, Clicked, IsShown, TierCount)
};

}  // namespace Game
