#include "QZR/UI/Mockup.h"

#include "Base/Maths.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "QZR/Core/ForEach.h"

namespace QZR {

REGISTER(Mockup)

namespace {

constexpr float kAlphaStep = 0.25f;

}  // namespace

void Mockup::IncreaseAlpha() {
    ForEach<Mockup>::Do([](Mockup& mockup) { mockup.IncrementAlphaBy(kAlphaStep); });
}

void Mockup::DecreaseAlpha() {
    ForEach<Mockup>::Do([](Mockup& mockup) { mockup.IncrementAlphaBy(-kAlphaStep); });
}

void Mockup::ShowHideMockup() {
    ForEach<Mockup>::Do([](Mockup& mockup) { mockup.Owner().SetActive(!mockup.Owner().IsActive()); });
}

void Mockup::SetAlpha(float value) {
    alpha = Base::Clamp01(value);
    const Base::Color white = Base::kWhite.WithAlpha(alpha);
    if (Engine::SpriteRenderer* renderer = sprite())
        renderer->color = white;
    if (Engine::Image* picture = image())
        picture->SetColor(white);
}

Engine::SpriteRenderer* Mockup::sprite() {
    if (!_sprite)
        _sprite = Owner().Get<Engine::SpriteRenderer>();
    return _sprite.Get();
}

Engine::Image* Mockup::image() {
    if (!_image)
        _image = Owner().Get<Engine::Image>();
    return _image.Get();
}

}  // namespace QZR
