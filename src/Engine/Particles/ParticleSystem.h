#pragma once

#include "Base/Curve.h"
#include "Base/Gradient.h"
#include "Base/Random.h"
#include "Engine/Rendering/Renderer.h"

#include <span>

namespace Engine {

// In its system's space: the object's own, or the world's.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 rotation;  // a flat particle turns about z alone
    Vec3 angularVelocity;
    Color color;
    float size = 1;
    float age = 0;
    float lifetime = 1;
};

// Two bounds to draw between: "0.1 0.2", or one number for both.
struct ParticleRange {
    float min = 0;
    float max = 0;

    static ParticleRange Parse(std::string_view text);
    std::string ToString() const;
};

// An effect, whose described fields are its data (docs/animation.md). It runs in game time, draws its chance from a
// generator that the game does not see, and costs nothing while idle. Disabling it stops and clears it.
// Lengths are in the object's own units, so an effect grows with its object. UiParticles shows one on a canvas.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Sphere, Circle, Box };
    enum class Look { Dot, Glow, Sparkle, Ring, Smoke, Square };

    ParticleSystem() { castsShadows = false; }

    // These four take in the systems of all descendants. Playing starts the emission over, unless it is looping.
    void Play();
    // The living particles die in their own time.
    void Stop();
    void Clear();
    void StopAndClear();

    bool IsEmitting() const { return isEmitting; }
    // Emitting, or with particles left; of this system alone.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

    // At once, playing or not.
    void Emit(int count);
    std::span<Particle> Particles() { return particles; }
    void SetParticles(std::span<const Particle> records);

    // Switches collisions on.
    void SetCollisionPlane(size_t index, Ref<SceneObject> plane);
    // Divide a length in the world (on a canvas, in pixels) by this to give it to the system.
    float WorldPerUnit() const;

    void Submit(DrawList& list) override;
    bool IsEmpty() const override { return particles.empty() || isOnCanvas; }
    void Check() const override;

    static void SimulateAll();
    // For any effect, so that what is only seen never shifts the draws of the game.
    static Base::RandomGenerator& Chance();

    // --- Emission

    bool playOnEnable = false;
    bool loop = false;
    bool prewarm = false;  // starts as if it had been playing for a lifetime
    float delay = 0;
    float duration = 1;
    int burst = 0;  // at the start of each round
    float rate = 0;
    float rateOverDistance = 0;
    int maxParticles = 1000;

    Shape shape = Shape::Sphere;
    float radius = 0;
    Vec3 shapeScale{1};  // the size of a box
    bool fromEdge = false;
    Vec3 direction{0};  // outward when zero
    float spread = 0;   // degrees to each side

    // --- A new particle

    ParticleRange startLifetime{1, 1};
    ParticleRange startSize{1, 1};
    ParticleRange startSpeed;
    ParticleRange startAngle;
    ParticleRange spin;
    Color startColor;
    std::vector<Color> palette;  // one of these multiplies the start colour

    // --- Its life

    bool worldSpace = false;  // it is left behind when the object moves
    float gravity = 0;
    float drag = 0;
    Base::Gradient colorOverLife;
    Base::Curve sizeOverLife;

    // A plane goes through its object, and keeps particles on the side of that object's up.
    std::vector<OptionalRef<SceneObject>> collisionPlanes;
    bool collides = true;
    bool diesOnContact = false;
    float bounce = 0.4f;

    // --- Drawing

    Look look = Look::Glow;
    OptionalRef<Sprite> sprite;  // in place of the look's figure
    OptionalRef<Mesh> mesh;      // in place of a flat figure; not on a canvas
    float stretch = 0;           // a flat figure is lengthened by the way that it goes in this many seconds

private:
    friend class UiParticles;

    // A flat particle as it is seen along z: the two sides of its quad.
    struct Sides {
        Vec2 right;
        Vec2 up;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Start();
    void Wake();
    void Simulate(float seconds);
    void Move(float seconds);
    void Collide(const SceneObject& plane);
    void RunEmission(float seconds);
    void EmitAlong(int count, Vec3 from, float seconds);
    Particle NewParticle() const;

    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    Sides SidesOf(const Particle& particle, float size, Vec2 seenVelocity) const;
    const Material& WorldMaterial() const;
    Sprite& CanvasSprite() const;
    bool AddsLight() const;

    std::vector<Particle> particles;
    bool isOnCanvas = false;
    bool isAwake = false;
    bool isEmitting = false;
    bool isStarting = false;
    float clock = 0;
    float nextBurstAt = 0;
    float owed = 0;  // the part of a particle that the rates have earned
    Vec3 lastPosition;

    DESCRIBE(ParticleSystem, Renderer, playOnEnable, loop, prewarm, delay, duration, burst, rate, rateOverDistance,
             maxParticles, shape, radius, shapeScale, fromEdge, direction, spread, startLifetime, startSize, startSpeed,
             startAngle, spin, startColor, palette, worldSpace, gravity, drag, colorOverLife, sizeOverLife,
             collisionPlanes, collides, diesOnContact, bounce, look, sprite, mesh, stretch, Play, Stop, Clear,
             StopAndClear, Emit, IsEmitting)
};

}  // namespace Engine
