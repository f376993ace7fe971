/*
 * Holds one UI image and applies to it the position, angle, size, sprite and colour that its burst
 * works out. It keeps no clock: the caller passes in the time or progress, and the stored Flight
 * supplies the path, the start size and the turning speed.
 */
#include "Game/Effects/Bursts/UISpriteParticle.h"

#include "Base/Maths.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UISpriteParticle)

void UISpriteParticle::OnAttached() {
    rectTransform = &Engine::RectOf(*this);
    rectTransform->SetAnchors(Base::Vec2(0.5f), Base::Vec2(0.5f));
    image = &Owner().Ensure<Engine::Image>();
    image->SetRaycastTarget(false);
}

void UISpriteParticle::InitAnim(const Flight& value) {
    flight = value;
    // The starting angle must be set before this. OffsetZRotation adds to it: from 30, at a speed
    // of 90, half a second later the angle is 75.
    startZRotation = Owner().LocalEulerAngles().z;
}

void UISpriteParticle::SetZRotation(float zRotation) {
    Owner().SetLocalEulerAngles({0, 0, zRotation});
}

void UISpriteParticle::SetRandomZRotation() {
    SetZRotation(Engine::ParticleSystem::Chance().Range(-360.0f, 360.0f));
}

void UISpriteParticle::SetRandomFlip() {
    SetFlip(Engine::ParticleSystem::Chance().Value() < 0.5f);
}

void UISpriteParticle::SetSize(float size) {
    rectTransform->SetSizeDelta(Base::Vec2(size));
}

void UISpriteParticle::SetSprite(const Engine::Ref<Engine::Sprite>& sprite) {
    image->SetSprite(sprite);
}

void UISpriteParticle::SetColor(Base::Color color) {
    image->color = color;
}

bool UISpriteParticle::IsVisible() const {
    return image->IsEnabled();
}

void UISpriteParticle::SetVisibility(bool visibility) {
    image->SetEnabled(visibility);
}

void UISpriteParticle::SamplePosition(float lerp) {
    // The target's position is read at each call, so a moving target is still met at 1.
    if (flight.target)
        SetPosition(Base::Bezier(flight.curveStartPoint, flight.curveMidPoint, flight.target->Position(), lerp));
    else
        SetPosition(Base::Lerp(flight.curveStartPoint, flight.curveMidPoint, lerp));
}

}  // namespace Game
