#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"

namespace Game {

class UIFocusArrow;
class UISquareGlowDrawer;

// What the HUD's buttons of the temporary boosts share: their parts, their showing and hiding, and the tutorial's
// pointer at them.
class BaseTempBoostButton : public Engine::Behaviour {
protected:
    static FTUEState TutorialState();
    // During the tutorial's boost step; on a boss world only the button that the tutorial shows in its own box.
    bool PointedAtByTutorial() const;
    void SetVisible(bool visible);
    // As before the tutorial unlocked it.
    void Reset();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::SceneObject> arrowFrameNew;
    Engine::OptionalRef<UIFocusArrow> focusArrow;
    bool isFTUEButton = false;  // may point at itself on a boss world, where the tutorial shows it in its own box
    Engine::Ref<Engine::CanvasGroup> timerCanvasGroup;
    Engine::Ref<Engine::Label> timer;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFX;
    Base::Color enabledColor;
    Base::Color disabledColor;
    bool unlocked = false;

    DESCRIBE(BaseTempBoostButton, Engine::Behaviour, canvasGroup, button, buttonImage, arrowFrameNew, focusArrow,
             isFTUEButton, timerCanvasGroup, timer, squaresVFX, enabledColor, disabledColor)
};

}  // namespace Game
