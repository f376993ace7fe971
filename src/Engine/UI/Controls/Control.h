#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

class Graphic;

// What buttons, toggles, sliders and input fields share: being pressed, being disabled, and the look of both.
// All of a control's rectangle takes touches.
class Control : public Behaviour, public PressHandler {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable, running, and under no canvas group that says otherwise.
    bool AcceptsInput() const;
    bool IsPressed() const { return pressingPointer && isPointerInside; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnFieldsChanged() override;

protected:
    void OnAttached() override;
    void OnCreate() override;
    void OnEnable() override { RefreshLook(); }
    void OnDisable() override;

    bool Accepts(const PointerEvent& event) const { return event.button == MouseButton::Left && AcceptsInput(); }
    virtual void RefreshLook();
    static void ShowIf(const Ref<SceneObject>& object, bool isShown);

private:
    void Tint(Color tint);

    bool interactable = true;
    OptionalRef<RectTransform> pressTarget;  // sinks by pressOffset while held
    Vec2 pressOffset{0, -8};
    OptionalRef<Graphic> targetGraphic;  // takes the tints; without one, all the control's graphics do
    Color pressedTint{0.9f, 0.9f, 0.9f, 1};
    Color disabledTint{0.6f, 0.6f, 0.66f, 1};
    OptionalRef<SceneObject> whenEnabled;
    OptionalRef<SceneObject> whenDisabled;

    std::optional<int> pressingPointer;
    bool isPointerInside = false;

    DESCRIBE(Control, Behaviour, interactable, pressTarget, pressOffset, targetGraphic, pressedTint, disabledTint,
             whenEnabled, whenDisabled)
};

}  // namespace Engine
