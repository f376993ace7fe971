#pragma once

#include "Engine/UI/Label.h"
#include "Hollowpine/Core/Singleton.h"

namespace Engine {
class LayoutGroup;
}

namespace Game {

class InfoButton;

// The one bubble that every InfoButton opens. It grows away from the button, and any touch puts it away.
class InfoPanel : public Hollowpine::Singleton<InfoPanel> {
public:
    static inline Base::Event<> onInfoPanelHidden;

    bool IsVisible() const { return isVisible; }
    void Show();
    void Hide();
    void SetText(std::string_view text, Engine::Label::Align alignment);

private:
    void Start() override { Hide(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnInfoButtonClicked(const InfoButton& button);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Label> infoText;
    Engine::Ref<Engine::LayoutGroup> layoutGroup;
    Engine::Ref<Engine::RectTransform> fakeInfoButtonRect;  // drawn over the real one
    bool isVisible = false;

    DESCRIBE(InfoPanel, Singleton, rectTransform, canvasGroup, infoText, layoutGroup, fakeInfoButtonRect, IsVisible)
};

}  // namespace Game
