#pragma once

#include "Engine/Scene/Component.h"

namespace Game {

// The toast: a short message over the game that goes away by itself. A new one replaces the one on screen, and one
// that is posted while no toast is enabled is lost. Over the main screen it stands under the tier; while a page or a
// popup is up it moves onto the top bar, so that it covers none of what they show.
class OverlayText : public Engine::Component {
public:
    static void DisplayText(const std::string& text, float speed = 1);
    static void DisplayText(Engine::Ref<Engine::Sprite> icon, const std::string& text, float speed = 1);

private:
    static inline Base::Event<std::string> displayText;
    static inline Base::Event<Engine::Ref<Engine::Sprite>, std::string> displayTextWithIcon;
    static inline float animatorSpeed = 1;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshText(const std::string& text) { RefreshTextWithIcon({}, text); }
    void RefreshTextWithIcon(const Engine::Ref<Engine::Sprite>& icon, const std::string& text);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RectTransform> layout;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Label> overlayText;
    Engine::Ref<Engine::RectTransform> rectTransform;
    float mainScreenY = -440;
    float overPanelsY = -6;

    DESCRIBE(OverlayText, Engine::Component, animator, layout, iconImage, overlayText, rectTransform, mainScreenY,
             overPanelsY)
};

}  // namespace Game
