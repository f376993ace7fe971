#pragma once

#include "Base/Event.h"
#include "Hollowpine/Core/Singleton.h"

namespace Hollowpine {
class SafeArea;
}

namespace Game {

struct GameParametersData;

// The root of the interface. It clears the HUD away for a time travel, and holds the white screen behind which the
// new run is set up.
class UIMainCanvas : public Hollowpine::Singleton<UIMainCanvas> {
public:
    // The screen is still fully white.
    Base::Event<> OnTimeTravelWhiteOverlayCompleted;

    void Init();

    // The HUD and the top bar.
    void EnableCanvasGroups();
    void DisableCanvasGroups();
    void ShowBottomBarCanvasGroup();
    void HideBottomBarCanvasGroup();
    // While it is off, nothing on the canvas can be pressed.
    void EnableGraphicRaycaster(bool enable);

    // Fades to white, and back.
    void OnGreatstoneExplosion();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameLoaded();
    void OnTimeTravelStarted();
    void OnPlayerDataDeleted();

    // They take no touches from then on.
    void SetHudAlpha(float alpha);
    Engine::Routine FadeHud();
    Engine::Routine WhiteOverlay();
    Engine::Routine FadeWhite(float from, float to, float seconds);

    Engine::Ref<Engine::CanvasGroup> mainCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> topCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> bottomBarCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> graphicRaycaster;
    Engine::OptionalRef<Hollowpine::SafeArea> safeArea;
    Engine::Ref<Engine::Image> whiteOverlay;

    Engine::RoutineHandle hudFade;
    Engine::RoutineHandle whiteFade;
    Engine::Ref<GameParametersData> _gameParametersData;

    DESCRIBE(UIMainCanvas, Singleton, mainCanvasGroup, topCanvasGroup, bottomBarCanvasGroup, graphicRaycaster, safeArea,
             whiteOverlay)
};

}  // namespace Game
