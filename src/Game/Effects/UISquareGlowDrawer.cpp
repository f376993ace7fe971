/*
 * Animates UI images as squares that climb from the bottom edge and rays that slide from the
 * middle to either side. OnCreate wraps the images in elements and scatters them, Update moves
 * them while isActive is set, and one that reaches its end is renewed at its start with fresh
 * random values. Positions and anchors are read back from the rect transforms each frame, so the
 * motion has no separate copy. The squares also depend on the cached height, which OnResized keeps
 * in step with the layout.
 */
#include "Game/Effects/UISquareGlowDrawer.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Game {
namespace {

using Base::Vec2;

constexpr float kRadius = 1.4f;  // the depth of a fade, in sides of the square
constexpr float kLeft = -1;
constexpr float kRight = 1;

Base::RandomGenerator& Chance() {
    return Engine::ParticleSystem::Chance();
}

// Fills the first two fields of either element type, so both must keep the transform first and the
// image second; size and speed stay at 0 until Renew.
template <class Element>
std::vector<Element> ElementsOf(const std::vector<Engine::Ref<Engine::Image>>& images) {
    std::vector<Element> elements;
    for (const auto& image : images)
        elements.push_back({&image->GetRectTransform(), image});
    return elements;
}

}  // namespace

REGISTER(UISquareGlowDrawer)

void UISquareGlowDrawer::SquareParticle::Reset(int newSize, float anchorX) {
    size = newSize;
    rectTransform->SetAnchors({anchorX, 0}, {anchorX, 0});
    rectTransform->SetSizeDelta(Vec2(static_cast<float>(size)));
    rectTransform->SetAnchoredPosition(Vec2(0));
}

void UISquareGlowDrawer::SquareParticle::SetAnchoredPosition(float yPos, float xFactor) const {
    // The sideways shift grows with height: at a factor of 0.5, a square 100 up stands 50 to the
    // side.
    rectTransform->SetAnchoredPosition({yPos * xFactor, yPos});
}

float UISquareGlowDrawer::SquareParticle::GetAnchoredYPosition() const {
    return rectTransform->AnchoredPosition().y;
}

void UISquareGlowDrawer::SquareParticle::ApplyDelta(Vec2 delta) const {
    // Scaled by the side, so at one speed a square of 64 climbs four times as fast as one of 16.
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() + delta * static_cast<float>(size));
}

void UISquareGlowDrawer::Godray::Reset(int size, float newSpeed) {
    speed = newSpeed;
    SetAnchorX(0.5f);
    rectTransform->SetSizeDelta({size, rectTransform->SizeDelta().y});
}

float UISquareGlowDrawer::Godray::GetAnchorX() const {
    return rectTransform->AnchorMin().x;
}

void UISquareGlowDrawer::Godray::SetAnchorX(float anchorX) const {
    // Keeps the top anchor, which holds the ray's height.
    rectTransform->SetAnchors({anchorX, 0}, {anchorX, rectTransform->AnchorMax().y});
}

void UISquareGlowDrawer::Godray::UpdateSizeAndColor(float yAnchor, Base::Color color) const {
    rectTransform->SetAnchorMax({GetAnchorX(), yAnchor});
    image->color = color;
}

void UISquareGlowDrawer::OnCreate() {
    if (!rectTransform) {
        Base::Log::Error("[UISquareGlowDrawer] rectTransform is not assigned.");
        rectTransform = &Engine::RectOf(*this);
    }
    squareParticles = ElementsOf<SquareParticle>(squareImages);
    leftGodrays = ElementsOf<Godray>(leftGodrayImages);
    rightGodrays = ElementsOf<Godray>(rightGodrayImages);
    Randomize();
    rectTransform->onResized.Add(this, &UISquareGlowDrawer::OnResized);
    if (playOnAwake)
        isActive = true;
}

void UISquareGlowDrawer::Show(bool shown) {
    Owner().SetActive(shown);
    isActive = shown;
}

void UISquareGlowDrawer::Randomize() {
    height = rectTransform->Height();
    // Slants the climb by the drawer's own tilt; 30 degrees gives 0.5.
    squaresXFactor = std::sin(Owner().LocalEulerAngles().z * Base::kDegToRad);
    for (SquareParticle& square : squareParticles) {
        const float fade = kRadius * static_cast<float>(square.size);
        const float y = Chance().Range(0.0f, height);
        Renew(square, y);
        Fade(square, Base::InverseLerp(height - fade, fade, y));
    }
    for (const float side : {kLeft, kRight}) {
        for (Godray& ray : side == kLeft ? leftGodrays : rightGodrays) {
            Renew(ray);
            Place(ray, side, Chance().Value());
        }
    }
}

// A layout gives the drawer its size only after it was created.
void UISquareGlowDrawer::OnResized() {
    const float before = std::exchange(height, rectTransform->Height());
    // A change of width alone leaves the squares where they are.
    if (before == height)
        return;
    // There is no earlier height to scale from, so everything is scattered afresh instead of
    // dividing by 0.
    if (before <= 0) {
        Randomize();
        return;
    }
    // Keeps each square at the same part of the height: growing from 200 to 300 moves one at 50 to
    // 75.
    for (const SquareParticle& square : squareParticles)
        square.SetAnchoredPosition(square.GetAnchoredYPosition() * height / before, squaresXFactor);
}

void UISquareGlowDrawer::Update() {
    if (!isActive)
        return;
    const float seconds = Engine::Time::Delta();
    for (SquareParticle& square : squareParticles)
        Rise(square, seconds);
    for (Godray& ray : leftGodrays)
        Slide(ray, kLeft, seconds);
    for (Godray& ray : rightGodrays)
        Slide(ray, kRight, seconds);
}

void UISquareGlowDrawer::Renew(SquareParticle& square, float y) const {
    const int size = Chance().Range(particlesMinSize, particlesMaxSize);
    square.Reset(size, Chance().Range(particlesAnchorXMin, particlesAnchorXMax));
    square.SetAnchoredPosition(y, squaresXFactor);
}

void UISquareGlowDrawer::Fade(const SquareParticle& square, float opacity) const {
    square.image->color = squareParticlesColor.WithAlpha(squareParticlesColor.a * opacity);
}

void UISquareGlowDrawer::Rise(SquareParticle& square, float seconds) const {
    square.ApplyDelta(Vec2(squaresXFactor, 1) * particlesSpeed * seconds);
    if (square.GetAnchoredYPosition() >= height)
        Renew(square, 0);
    // Read after a possible renewal, which changes both position and size.
    const float y = square.GetAnchoredYPosition();
    const float fadeIn = Base::InverseLerp(0, kRadius * static_cast<float>(square.size), y);
    // The two fades multiply: a square of 50 at 35 in a height of 700 gets 0.5 times 0.95, or
    // 0.475.
    Fade(square, fadeIn * Base::InverseLerp(height, 0, y));
}

void UISquareGlowDrawer::Renew(Godray& ray) const {
    const int size = Chance().Range(godraysMinSize, godraysMaxSize);
    ray.Reset(size, Chance().Range(godraysMinSpeed, godraysMaxSpeed));
}

void UISquareGlowDrawer::Place(const Godray& ray, float side, float distance) const {
    // Halfway out is an anchor of 0.25 on the left and 0.75 on the right.
    ray.SetAnchorX(0.5f + 0.5f * side * distance);
    ray.UpdateSizeAndColor(godraysSizeCurve.Evaluate(distance),
                           godraysColor.WithAlpha(godraysColor.a * godraysAlphaCurve.Evaluate(distance)));
}

void UISquareGlowDrawer::Slide(Godray& ray, float side, float seconds) const {
    ray.ApplyDelta(side * seconds);
    if (std::abs(ray.GetAnchorX() - 0.5f) >= 0.5f)
        Renew(ray);
    // Undoes Place's mapping: an anchor at 0.75 is 0.25 from the middle, so the distance is 0.5. A
    // ray just renewed gives 0.
    Place(ray, side, std::abs(ray.GetAnchorX() - 0.5f) * 2);
}

}  // namespace Game
