#pragma once

#include "Base/BigInteger.h"
#include "Base/Event.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Hollowpine/Core/EnhancedBehaviour.h"
#include "Hollowpine/Maths/Ranges.h"

namespace Game {

// Steers the particles of a system along curves to a target, and announces each arrival, once.
class TargetBurst : public Hollowpine::EnhancedBehaviour {
public:
    enum class Type { Gold, Diamond, Shard, Egg };

    static inline Base::Event<TargetBurst&> onParticleReachedTarget;

    Type GetType() const { return _type; }

    void InitTargetBurst();
    void SetTarget(const Engine::Ref<Engine::SceneObject>& value) { target = value; }
    void SetAnchoredPosition(Base::Vec2 anchoredPosition);

    // What still flies from the last burst arrives at once.
    void Burst(const Base::BigInteger& particleAmount);
    void Burst(Base::Vec2 anchoredPosition, const Base::BigInteger& particleAmount);
    void CompleteBurst(bool fireParticleEvents);

private:
    struct ParticleData {
        Engine::Particle particle;
        Base::Vec3 midPosition;  // in the system's space, as the particle's position is
        float lifetime;
        Base::Vec3 angularVelocity;
    };

    Engine::Routine CoBurst();
    void Emit(int count);
    void Steer(float time);
    void AnnounceArrivals(size_t count);
    Base::Vec3 ToSystemSpace(Base::Vec3 worldPoint) const;

    Engine::Ref<Engine::ParticleSystem> particleSystem;
    std::vector<Engine::Ref<Engine::ParticleSystem>> playOnBurst;
    std::vector<Engine::Ref<Engine::ParticleSystem>> subEmitters;  // played at the target, for each arrival
    Hollowpine::MinMaxRangeFloat minMaxStartVelocity{4, 8};
    Engine::OptionalRef<Engine::SceneObject> target;
    Base::Curve positionCurve = Base::Curve::Linear(0, 0, 1, 1);
    int maxParticleCount = 32;
    Type _type = Type::Gold;

    std::vector<Engine::Particle> particles;
    std::vector<ParticleData> particlesData;  // those that have yet to arrive
    Engine::RoutineHandle burst;

    DESCRIBE(TargetBurst, EnhancedBehaviour, particleSystem, playOnBurst, subEmitters, minMaxStartVelocity, target,
             positionCurve, maxParticleCount, _type)
};

}  // namespace Game
