#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class InfoButton;
class UIProgressBar;

// The bar under the chests of the shop (the template ChestsRewardBar). Every chest bought adds points; at the maximum
// (a smaller one the first time) the lock shakes, the extra reward is paid and the points beyond start the next bar.
// It fills once the eggs bought have been shown, with the screen locked and the shop scrolled to it.
class UIChestsExtraRewardProgression : public Engine::Behaviour {
public:
    static inline Base::Event<int> onChestsPointProgressionIncreased;  // by how many, as the fill begins

    void Refresh();
    void RefreshVisibility();
    bool Shown() const;
    bool Animating() const {
        return m_DisplayProgressSmoothCo.IsRunning() || m_DisplayProgressionDelayedCo.IsRunning();
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnChestsExtraRewardProgressionIncreased(int deltaChange);
    void OnChestsExtraRewardProgressionReset() { Refresh(); }
    void OnPageShopIsOpen();
    void OnInfoButtonClicked(const InfoButton& button);
    static void LockPlayerScreen(bool locked);
    Engine::Routine DisplayProgressionDelayedCo(int deltaChange);
    Engine::Routine DisplayProgressSmoothCo(int deltaChange);
    Engine::Routine FocusOnProgressBar();
    Engine::Routine LateClaimExtraRewardCo();
    static int CurrentMaximum();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::RectTransform> m_LayoutElement;
    Engine::Ref<UIProgressBar> m_ProgressBar;
    Engine::Ref<InfoButton> m_InfoButton;
    float m_FocusOnProgressionDuration = 0.5f;
    float m_ProgressionIncreaseAnimDuration = 0.5f;
    Engine::Ref<Engine::Animator> lockAnimator;
    Engine::Ref<Engine::ParticleSystem> glitter;
    Engine::Ref<Engine::ParticleSystem> circle;

    Engine::RoutineHandle m_DisplayProgressionDelayedCo;
    Engine::RoutineHandle m_DisplayProgressSmoothCo;

    DESCRIBE(UIChestsExtraRewardProgression, Engine::Behaviour, m_CanvasGroup, m_LayoutElement, m_ProgressBar,
             m_InfoButton, m_FocusOnProgressionDuration, m_ProgressionIncreaseAnimDuration, lockAnimator, glitter,
             circle, Shown, Animating)
};

}  // namespace Game
