/*
 * Emits particles, then moves them by hand along curves from this object to the target and raises
 * an event for each one that gets there. Burst first finishes what still flies, Emit then records
 * a middle point, lifetime and spin for each new particle, and CoBurst steers them frame by frame.
 * particlesData shrinks as particles arrive, while particles is only a scratch list handed to the
 * system. A target must be set before Burst, which reads its position.
 */
#include "Game/Effects/Bursts/TargetBurst.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {
namespace {

constexpr float kSecondsToFade = 1;

}  // namespace

REGISTER(TargetBurst)

void TargetBurst::InitTargetBurst() {
    particles.reserve(maxParticleCount);
    particlesData.reserve(maxParticleCount);
}

void TargetBurst::SetAnchoredPosition(Base::Vec2 anchoredPosition) {
    Engine::RectOf(*this).SetAnchoredPosition(anchoredPosition);
}

void TargetBurst::Burst(Base::Vec2 anchoredPosition, const Base::BigInteger& particleAmount) {
    SetAnchoredPosition(anchoredPosition);
    Burst(particleAmount);
}

void TargetBurst::Burst(const Base::BigInteger& particleAmount) {
    CompleteBurst(true);
    particleSystem->Clear();
    for (const auto& emitter : subEmitters)
        emitter->Owner().SetPosition(target->Position());

    // Clamped while still a BigInteger, so a huge amount cannot overflow the int: with a maximum
    // of 32, five billion gives 32 and a negative amount gives 0.
    Emit(std::clamp<Base::BigInteger>(particleAmount, 0, maxParticleCount).ToInt32());
    for (const auto& system : playOnBurst)
        system->Play();
    Hollowpine::StopAndStartCoroutine(this, burst, CoBurst());
}

void TargetBurst::CompleteBurst(bool fireParticleEvents) {
    // The count is kept and the list cleared before the announcements, so a listener that calls
    // back in finds nothing flying and no arrival is announced twice.
    const size_t flying = particlesData.size();
    if (flying == 0)
        return;
    burst.Stop();
    particlesData.clear();
    particleSystem->Clear();
    if (fireParticleEvents)
        AnnounceArrivals(flying);
}

void TargetBurst::Emit(int count) {
    Base::RandomGenerator& chance = Engine::ParticleSystem::Chance();
    const float unit = particleSystem->worldSpace ? particleSystem->WorldPerUnit() : 1;
    particleSystem->Emit(count);
    for (Engine::Particle& particle : particleSystem->Particles()) {
        const float reach = chance.Range(minMaxStartVelocity.MinValue(), minMaxStartVelocity.MaxValue()) * unit;
        // The system must not move it as well.
        particle.velocity = Base::Vec3(0);
        // Steer applies the spin from here on, so the particle's own is zeroed or it would turn
        // twice.
        const Base::Vec3 spin = std::exchange(particle.angularVelocity, Base::Vec3(0));
        particlesData.push_back(
            {particle, particle.position + chance.InsideUnitSphere() * reach, particle.lifetime, spin});
    }
}

Engine::Routine TargetBurst::CoBurst() {
    for (float time = 0; time < particleSystem->startLifetime.max;) {
        co_await NextFrame();
        time += Engine::Time::Delta();
        Steer(time);
        // With lifetimes of 0.8 and 1.2, a time of 0.9 removes the first particle and leaves the
        // second flying.
        const size_t arrived =
            std::erase_if(particlesData, [&](const ParticleData& data) { return data.lifetime <= time; });
        for (const auto& emitter : subEmitters) {
            if (arrived > 0)
                emitter->Play();
        }
        AnnounceArrivals(arrived);
    }
    // Whatever arrived in the last frame is shown on the target for that frame.
    co_await NextFrame();
    particleSystem->SetParticles({});
    co_await Seconds(kSecondsToFade);
    particleSystem->Clear();
}

void TargetBurst::Steer(float time) {
    // Both ends are read again each frame, so the curve follows a burst or a target that moves.
    const Base::Vec3 start = ToSystemSpace(Position());
    const Base::Vec3 end = ToSystemSpace(target->Position());
    particles.clear();
    for (ParticleData& data : particlesData) {
        data.particle.position =
            Base::Bezier(start, data.midPosition, end, positionCurve.Evaluate(time / data.lifetime));
        data.particle.rotation += data.angularVelocity * Engine::Time::Delta();
        particles.push_back(data.particle);
    }
    particleSystem->SetParticles(particles);
}

void TargetBurst::AnnounceArrivals(size_t count) {
    for (size_t i = 0; i < count; ++i)
        onParticleReachedTarget.Raise(*this);
}

Base::Vec3 TargetBurst::ToSystemSpace(Base::Vec3 worldPoint) const {
    return particleSystem->worldSpace ? worldPoint : particleSystem->Owner().InverseTransformPoint(worldPoint);
}

}  // namespace Game
