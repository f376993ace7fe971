/*
 * Keeps a fixed set of image particles as children and flies some or all of them at each burst.
 * Burst stops the previous run and starts CoBurst, which has Launch draw a random flight for each
 * particle sent and then has Advance pose it every frame until its own duration is over. The
 * particles are made once by CacheParticles and only shown and hidden afterwards. CancelBurst is
 * the common way to stop, whether the burst has ended, is replaced or is disabled.
 */
#include "Game/Effects/Bursts/UISpriteParticleBurst.h"

#include "Base/Maths.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Effects/Bursts/UISpriteParticle.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Extensions/SceneObjectExtensions.h"

#include <fmt/format.h>

namespace Game {

REGISTER(UISpriteParticleBurst)

void UISpriteParticleBurst::OnAttached() {
    rectTransform = &Engine::RectOf(*this);
}

void UISpriteParticleBurst::SetSprite(const Engine::Ref<Engine::Sprite>& value) {
    sprite = value;
}

void UISpriteParticleBurst::CacheParticles() {
    ClearCacheParticles();
    for (int i = 0; i < cacheParticleCount; ++i) {
        auto& object = Engine::SceneObject::Create(fmt::format("UISpriteParticle_{:02}", i), &Owner());
        auto& particle = object.Add<UISpriteParticle>();
        particle.SetSize(static_cast<float>(spritesSize.MinValue()));
        particle.SetVisibility(false);
        spriteParticles.emplace_back(&particle);
    }
}

void UISpriteParticleBurst::ClearCacheParticles() {
    // A running CoBurst holds a span over spriteParticles, so it has to stop before the vector is
    // emptied.
    CancelBurst();
    spriteParticles.clear();
    Hollowpine::DestroyImmediateAllChildren(Owner());
}

void UISpriteParticleBurst::Burst(int amount, bool ignoreTarget) {
    if (amount <= 0)
        return;
    CancelBurst();
    Hollowpine::StopAndStartCoroutine(this, burst, CoBurst(amount, ignoreTarget));
}

void UISpriteParticleBurst::Burst(Base::Vec2 anchoredPosition, int amount, bool ignoreTarget) {
    // An amount that Burst will refuse must not move the object while an earlier burst is still
    // flying.
    if (amount > 0)
        rectTransform->SetAnchoredPosition(anchoredPosition);
    Burst(amount, ignoreTarget);
}

void UISpriteParticleBurst::Burst(Base::Vec3 worldPosition, int amount, bool ignoreTarget) {
    if (amount > 0)
        SetPosition(worldPosition);
    Burst(amount, ignoreTarget);
}

void UISpriteParticleBurst::CancelBurst() {
    burst.Stop();
    for (const auto& particle : spriteParticles) {
        if (particle)
            particle->SetVisibility(false);
    }
}

Engine::Routine UISpriteParticleBurst::CoBurst(int amount, bool ignoreTarget) {
    // Burst lets only positive amounts through, so the conversion to size_t cannot wrap. With 16
    // particles cached, 5 sends 5 and kAll sends 16.
    const auto sent = std::span(spriteParticles).first(std::min<size_t>(amount, spriteParticles.size()));
    for (const auto& particle : sent)
        Launch(*particle, ignoreTarget);

    for (float time = 0; time < minMaxLifetime.MaxValue();) {
        time += Engine::Time::Delta();
        for (const auto& particle : sent)
            Advance(*particle, time);
        co_await NextFrame();
    }
    CancelBurst();
}

void UISpriteParticleBurst::Launch(UISpriteParticle& particle, bool ignoreTarget) const {
    Base::RandomGenerator& chance = Engine::ParticleSystem::Chance();
    const auto pick = [&](Hollowpine::MinMaxRangeFloat range) {
        return chance.Range(range.MinValue(), range.MaxValue());
    };

    UISpriteParticle::Flight flight;
    if (!ignoreTarget)
        flight.target = target;
    if (mode == Mode::Sheet)
        flight.startSpriteIndex = static_cast<float>(chance.Range(0, static_cast<int>(sprites.size())));

    particle.SetVisibility(true);
    particle.SetSprite(SpriteAt(flight.startSpriteIndex));
    // The angle has to be in place before InitAnim below, which takes it as the start of the turn.
    if (randomizeStartRotation)
        particle.SetRandomZRotation();
    else
        particle.SetZRotation(0);
    if (randomizeFlip)
        particle.SetRandomFlip();
    else
        particle.SetFlip(false);

    const Base::Vec3 direction = Base::AngleAxis(chance.Range(0.0f, 360.0f), Base::kForward) * Base::kRight;
    // The middle point only pulls the curve towards itself: halfway along it weighs one half, so a
    // radius of 1.5 doubled to 3 bends the path by about 1.5. A burst that has no target set, but
    // was not told to ignore it, uses burstRadius undoubled.
    const float radius = pick(ignoreTarget ? burstRadiusWithNoTarget : burstRadius) * (flight.target ? 2.0f : 1.0f);
    flight.curveStartPoint = Position();
    flight.curveMidPoint = Owner().TransformPoint(direction * radius);
    // The integer Range leaves out its upper end, as the sheet index above also relies on, so 1 is
    // added to make the largest size possible.
    flight.startSize = chance.Range(spritesSize.MinValue(), spritesSize.MaxValue() + 1);
    flight.zRotationSpeed = chance.Range(minMaxRotationSpeed.MinValue(), minMaxRotationSpeed.MaxValue() + 1);
    flight.totalDuration = pick(minMaxLifetime);
    particle.InitAnim(flight);
}

void UISpriteParticleBurst::Advance(UISpriteParticle& particle, float time) const {
    const UISpriteParticle::Flight& flight = particle.GetFlight();
    // This also keeps a duration of zero away from the division below.
    if (time >= flight.totalDuration) {
        particle.SetVisibility(false);
        return;
    }
    if (mode == Mode::Sheet)
        particle.SetSprite(SpriteAt(flight.startSpriteIndex + time * static_cast<float>(FPS)));

    const float life = time / flight.totalDuration;
    // Without a target the particle starts fast and slows to rest: at half its life it has covered
    // 1 - 0.125 = 0.875 of the way.
    particle.SamplePosition(flight.target ? bezierPosLerp.Evaluate(life) : 1 - std::pow(1 - life, 3.0f));
    particle.OffsetZRotation(time);
    particle.SetSizeMultiplier(sizeOverLifetime.Evaluate(life));
    particle.SetColor(colorOverLifetime.Evaluate(life));
}

Engine::Ref<Engine::Sprite> UISpriteParticleBurst::SpriteAt(float frame) const {
    if (mode == Mode::Simple || sprites.empty())
        return sprite;
    // Frames wrap round: with 8 sprites, a start at 3 and 30 frames a second, half a second gives
    // 18, which shows sprite 2.
    return sprites[static_cast<size_t>(frame) % sprites.size()];
}

}  // namespace Game
