#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace QZR {

// A designer's picture of a screen laid over the real one, to compare the two: its sprite, in the world or on a
// canvas, is drawn white at `alpha`. The static calls reach every mock-up that is loaded, switched on or off.
class Mockup : public Engine::Behaviour {
public:
    static void IncreaseAlpha();
    static void DecreaseAlpha();
    // Switches each mock-up's object on or off.
    static void ShowHideMockup();

    // Clamped to 0..1.
    void SetAlpha(float value);
    void IncrementAlphaBy(float delta) { SetAlpha(alpha + delta); }

    // Those of its own object, looked up at the first use; null when it has none.
    Engine::SpriteRenderer* sprite();
    Engine::Image* image();

    float alpha = 0.5f;

private:
    Engine::OptionalRef<Engine::SpriteRenderer> _sprite;
    Engine::OptionalRef<Engine::Image> _image;

    DESCRIBE(Mockup, Engine::Behaviour, _sprite, _image, alpha, SetAlpha, IncrementAlphaBy)
};

}  // namespace QZR
