#pragma once

#include "Engine/Input/Screen.h"
#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// Keeps a panel clear of the screen's notches. The insets are screen pixels, whatever the canvas's scale.
class SafeArea : public Engine::Behaviour {
public:
    static inline Base::Event<SafeArea&> onSafeAreaSet;

    // The one that was applied last.
    static Base::Ref<SafeArea> Current() { return safeArea; }

    Base::Ref<Engine::RectTransform> RectTransform() const { return _rectTransform; }
    Base::Rect SafeAreaRect() const { return safeAreaRect; }

    void ApplySafeArea();

private:
    static inline Base::Ref<SafeArea> safeArea;

    void OnAttached() override;
    void Start() override;
    void Update() override;

    Engine::Routine ApplyNextFrame();

    Base::OptionalRef<Engine::RectTransform> _rectTransform;  // its own, unless another is named
    bool setSafeAreaOnStart = true;
    bool dynamicOrientation = false;
    bool dynamicResolution = false;

    Base::Rect safeAreaRect{};
    Engine::Orientation deviceOrientation = Engine::Orientation::Unknown;
    Base::Vec2Int screenResolution{0};

    DESCRIBE(SafeArea, Engine::Behaviour, _rectTransform, setSafeAreaOnStart, dynamicOrientation, dynamicResolution)
};

}  // namespace Hollowpine
