#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// The glow behind something special: squares that rise and fade, and rays that fan out from the middle. It stands
// still until it is played; whoever wants it gone hides its object.
class UISquareGlowDrawer : public Engine::Behaviour {
public:
    void Play() { isActive = true; }
    void Stop() { isActive = false; }
    void SetPlaying(bool playing) { isActive = playing; }
    // Shown and playing, or hidden and still.
    void Show(bool shown);
    void Randomize();

    bool isActive = false;

private:
    struct SquareParticle {
        void Reset(int newSize, float anchorX);
        void SetAnchoredPosition(float yPos, float xFactor) const;
        float GetAnchoredYPosition() const;
        // In lengths of its own side.
        void ApplyDelta(Base::Vec2 delta) const;

        Engine::Ref<Engine::RectTransform> rectTransform;
        Engine::Ref<Engine::Image> image;
        int size = 0;
    };

    struct Godray {
        void Reset(int size, float newSpeed);
        float GetAnchorX() const;
        void SetAnchorX(float anchorX) const;
        void UpdateSizeAndColor(float yAnchor, Base::Color color) const;
        void ApplyDelta(float deltaTime) const { SetAnchorX(GetAnchorX() + speed * deltaTime); }

        Engine::Ref<Engine::RectTransform> rectTransform;
        Engine::Ref<Engine::Image> image;
        float speed = 0;  // widths of the drawer a second
    };

    void OnCreate() override;
    void Update() override;
    void OnResized();

    void Renew(SquareParticle& square, float y) const;
    void Fade(const SquareParticle& square, float opacity) const;
    void Rise(SquareParticle& square, float seconds) const;
    void Renew(Godray& ray) const;
    // `side` is -1 for the left and 1 for the right; `distance` runs from 0 in the middle to 1 at the edge.
    void Place(const Godray& ray, float side, float distance) const;
    void Slide(Godray& ray, float side, float seconds) const;

    Engine::OptionalRef<Engine::RectTransform> rectTransform;
    std::vector<Engine::Ref<Engine::Image>> squareImages;
    float particlesSpeed = 1;
    float particlesAnchorXMin = 0;
    float particlesAnchorXMax = 1;
    int particlesMinSize = 16;
    int particlesMaxSize = 64;
    Base::Color squareParticlesColor{0, 1, 1, 1};

    std::vector<Engine::Ref<Engine::Image>> leftGodrayImages;
    std::vector<Engine::Ref<Engine::Image>> rightGodrayImages;
    Base::Curve godraysSizeCurve = Base::Curve::Linear(0, 1, 1, 0);
    Base::Curve godraysAlphaCurve = godraysSizeCurve;
    float godraysMinSpeed = 1;
    float godraysMaxSpeed = 1;
    int godraysMinSize = 16;
    int godraysMaxSize = 64;
    Base::Color godraysColor{0, 1, 1, 1};
    bool playOnAwake = false;

    std::vector<SquareParticle> squareParticles;
    std::vector<Godray> leftGodrays;
    std::vector<Godray> rightGodrays;
    float squaresXFactor = 0;
    float height = 0;  // that the squares are spread over

    DESCRIBE(UISquareGlowDrawer, Engine::Behaviour, rectTransform, squareImages, particlesSpeed, particlesAnchorXMin,
             particlesAnchorXMax, particlesMinSize, particlesMaxSize, squareParticlesColor, leftGodrayImages,
             rightGodrayImages, godraysSizeCurve, godraysAlphaCurve, godraysMinSpeed, godraysMaxSpeed, godraysMinSize,
             godraysMaxSize, godraysColor, playOnAwake, isActive, Play, Stop)
};

}  // namespace Game
