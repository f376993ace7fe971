#pragma once

#include "Base/Curve.h"
#include "Base/Gradient.h"
#include "Hollowpine/Core/PosedBehaviour.h"
#include "Hollowpine/Maths/Ranges.h"

#include <limits>

namespace Game {

class UISpriteParticle;

// A handful of images that shoot out and curve round to a target, or without one spread and come to rest. Sizes and
// radii are canvas units. A burst under way starts over when it is played again.
class UISpriteParticleBurst : public Hollowpine::PosedBehaviour {
public:
    enum class Mode { Simple, Sheet };

    static constexpr int kAll = std::numeric_limits<int>::max();

    // At most `cacheParticleCount` fly. An amount below 1 leaves a burst under way alone.
    void Burst(int amount = kAll, bool ignoreTarget = false);
    void Burst(Base::Vec2 anchoredPosition, int amount = kAll, bool ignoreTarget = false);
    void Burst(Base::Vec3 worldPosition, int amount = kAll, bool ignoreTarget = false);
    void CancelBurst();

    void SetTarget(const Engine::Ref<Engine::SceneObject>& value) { target = value; }
    void SetSprite(const Engine::Ref<Engine::Sprite>& value);

    // Replaces its children with new particles. Done at its creation.
    void CacheParticles();
    void ClearCacheParticles();

private:
    void OnAttached() override;
    void OnCreate() override { CacheParticles(); }
    void OnDisable() override { CancelBurst(); }

    Engine::Routine CoBurst(int amount, bool ignoreTarget);
    void Launch(UISpriteParticle& particle, bool ignoreTarget) const;
    void Advance(UISpriteParticle& particle, float time) const;
    Engine::Ref<Engine::Sprite> SpriteAt(float frame) const;

    Engine::Ref<Engine::RectTransform> rectTransform;
    Mode mode = Mode::Simple;
    Engine::OptionalRef<Engine::Sprite> sprite;
    std::vector<Engine::Ref<Engine::Sprite>> sprites;
    Hollowpine::MinMaxRangeInt spritesSize{64, 64};
    int cacheParticleCount = 16;
    int FPS = 30;
    Engine::OptionalRef<Engine::SceneObject> target;
    Base::Gradient colorOverLifetime;
    Base::Curve sizeOverLifetime = Base::Curve::Linear(0, 1, 1, 1);
    Hollowpine::MinMaxRangeFloat minMaxLifetime{1, 2};
    Hollowpine::MinMaxRangeFloat burstRadius{1, 2};  // doubled on the way to a target
    Hollowpine::MinMaxRangeFloat burstRadiusWithNoTarget{1, 2};
    bool randomizeStartRotation = true;
    Hollowpine::MinMaxRangeFloat minMaxRotationSpeed{-360, 360};
    bool randomizeFlip = true;
    Base::Curve bezierPosLerp = Base::Curve::Parse("0:0:1 1:1:2");

    std::vector<Engine::Ref<UISpriteParticle>> spriteParticles;
    Engine::RoutineHandle burst;

    DESCRIBE(UISpriteParticleBurst, PosedBehaviour, mode, sprite, sprites, spritesSize, cacheParticleCount, FPS, target,
             colorOverLifetime, sizeOverLifetime, minMaxLifetime, burstRadius, burstRadiusWithNoTarget,
             randomizeStartRotation, minMaxRotationSpeed, randomizeFlip, bezierPosLerp)
};

}  // namespace Game
