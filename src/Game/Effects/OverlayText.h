#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// The toast: a short message over the game that goes away by itself. A new one replaces the one on screen, and one
// that is posted while no toast is enabled is lost. Over the main screen it stands under the tier; while a page or a
// popup is up it stands on the bottom bar, so that it covers none of what they show nor the gold and diamond counters
// that many toasts speak of, and one on show when they rise glides down there with them.
class OverlayText : public Engine::Behaviour {
public:
    static void DisplayText(const std::string& text, float speed = 1);
    static void DisplayText(Engine::Ref<Engine::Sprite> icon, const std::string& text, float speed = 1);

private:
    static inline Base::Event<std::string> displayText;
    static inline Base::Event<Engine::Ref<Engine::Sprite>, std::string> displayTextWithIcon;
    static inline float animatorSpeed = 1;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    float WantedY() const;
    void RefreshText(const std::string& text) { RefreshTextWithIcon({}, text); }
    void RefreshTextWithIcon(const Engine::Ref<Engine::Sprite>& icon, const std::string& text);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RectTransform> layout;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Label> overlayText;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float mainScreenY = -440;
    float overPanelsFromBottom = 150;  // from the screen's bottom edge to the toast's top
    float glideSpeed = 2400;           // canvas units a second

    DESCRIBE(OverlayText, Engine::Behaviour, animator, layout, iconImage, overlayText, rectTransform, canvasGroup,
             mainScreenY, overPanelsFromBottom, glideSpeed)
};

}  // namespace Game
