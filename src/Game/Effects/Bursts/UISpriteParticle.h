#pragma once

#include "Hollowpine/Core/PosedBehaviour.h"

namespace Game {

// One image of a UISpriteParticleBurst, and the way that it flies.
class UISpriteParticle : public Hollowpine::PosedBehaviour {
public:
    struct Flight {
        float startSpriteIndex = 0;
        int startSize = 0;
        float zRotationSpeed = 0;
        Base::Vec3 curveStartPoint{0};
        Base::Vec3 curveMidPoint{0};
        Engine::Ref<Engine::SceneObject> target;
        float totalDuration = 0;
    };

    // It turns on from the angle that it has now.
    void InitAnim(const Flight& value);
    const Flight& GetFlight() const { return flight; }

    void SetZRotation(float zRotation);
    // Draws from the particles' random stream, as the rest of a burst does.
    void SetRandomZRotation();
    void OffsetZRotation(float time) { SetZRotation(startZRotation + flight.zRotationSpeed * time); }
    void SetSize(float size);
    void SetSizeMultiplier(float multiplier) { SetSize(static_cast<float>(flight.startSize) * multiplier); }
    void SetFlip(bool flip) { SetLocalScale({1, 1, flip ? -1 : 1}); }
    void SetRandomFlip();
    void SetSprite(const Engine::Ref<Engine::Sprite>& sprite);
    void SetColor(Base::Color color);
    bool IsVisible() const;
    void SetVisibility(bool visibility);
    // From 0 to 1: along the curve to the target, or without one straight to the middle point.
    void SamplePosition(float lerp);

private:
    void OnAttached() override;

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Image> image;
    Flight flight;
    float startZRotation = 0;

    DESCRIBE(UISpriteParticle, PosedBehaviour)
};

}  // namespace Game
