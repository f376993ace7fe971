#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Support/Engine/EngineTest.h"

namespace Testing {

// A canvas of 1000 x 1000 units on a screen of as many pixels, and a finger.
class UiTest : public EngineTest {
protected:
    using Vec2 = Base::Vec2;

    UiTest() { Engine::Screen::SetSize(1000, 1000); }

    // Builds a new canvas with these children, and runs a frame.
    void Show(std::string_view children);

    Engine::SceneObject& Named(std::string_view name) const { return *canvas->Find(name); }
    template <class T>
    T& The(std::string_view name) const {
        return *Named(name).Get<T>();
    }
    Engine::RectTransform& RectNamed(std::string_view name) const { return The<Engine::RectTransform>(name); }
    // "left top width height", in whole pixels from the top left of the screen.
    std::string Box(std::string_view name) const;

    // Each runs one frame.
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(Vec2 point, int finger = 0);

    void Tap(Vec2 point);
    // Leaves the finger down.
    void Pull(Vec2 from, Vec2 to, int frames = 10);

    Base::Ref<Engine::SceneObject> canvas;
};

}  // namespace Testing
