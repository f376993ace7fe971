/*
 * Plays, stops and simulates particle systems. Start, Emit and SetParticles wake a system, which
 * puts it in a shared list; SimulateAll steps the listed systems once a frame and drops those that
 * neither emit nor hold particles. A step moves the living particles, emits new ones, collides
 * them with the planes and last removes the expired. Play, Stop and Clear reach the descendants'
 * systems too, while waking and simulating concern one system.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "Base/Parse.h"
#include "Base/Text.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

namespace Engine {
namespace {

constexpr int kPrewarmSteps = 30;

std::vector<Ref<ParticleSystem>> awakeSystems;

void ForEachSystem(SceneObject& object, Base::FunctionRef<void(ParticleSystem&)> action) {
    if (const auto system = object.Get<ParticleSystem>())
        action(*system);
    for (SceneObject* child : object.Children())
        ForEachSystem(*child, action);
}

}  // namespace

REGISTER(ParticleSystem)
AT_STARTUP(Runtime::onSimulate.Add(&ParticleSystem::SimulateAll));

ParticleRange ParticleRange::Parse(std::string_view text) {
    const auto words = Base::SplitWords(text);
    if (words.empty() || words.size() > 2)
        throw Base::FormatError("'{}' is not one number or two.", text);
    // For a single word, front and back are the same, so "0.5" gives 0.5 for both bounds. Their
    // order is not checked here.
    return {Base::ParseFloat(words.front()), Base::ParseFloat(words.back())};
}

std::string ParticleRange::ToString() const {
    return fmt::format("{} {}", min, max);
}

void ParticleSystem::Play() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled())
        return;
    // With no time to spread over and the current position as the start, the particles are born
    // together, at age 0.
    EmitAlong(count, Owner().Position(), 0);
    Wake();
}

// Replaces the living particles whole, without applying maxParticles. Waking lets the records age
// and expire in a system that was not played.
void ParticleSystem::SetParticles(std::span<const Particle> records) {
    // Through a copy, since the records may be this system's own.
    particles = std::vector(records.begin(), records.end());
    Wake();
}

void ParticleSystem::SetCollisionPlane(size_t index, Ref<SceneObject> plane) {
    // Only ever grows the list. Index 2 on an empty one makes three entries, and Simulate passes
    // over those without a plane.
    collisionPlanes.resize(std::max(collisionPlanes.size(), index + 1));
    collisionPlanes[index] = plane;
    collides = true;
}

float ParticleSystem::WorldPerUnit() const {
    // The length of the matrix's first column, which is the scale along x; it stands for the other
    // axes too. It can be 0, so test it before dividing.
    return glm::length(Vec3(Owner().WorldMatrix()[0]));
}

void ParticleSystem::Check() const {
    // Ages are divided by the lifetime when drawing, and a looping clock is wrapped by the
    // duration, so neither may be 0.
    if (duration <= 0 || startLifetime.min <= 0 || startLifetime.max < startLifetime.min)
        throw Base::FormatError("A particle system needs a duration and a lifetime above 0.");
    if (mesh && isOnCanvas)
        throw Base::FormatError("Mesh particles cannot be drawn on a canvas: put them under a Stage.");
}

void ParticleSystem::OnEnable() {
    if (playOnEnable)
        Start();
}

void ParticleSystem::OnDisable() {
    // The system stays listed as awake until the next SimulateAll finds it idle and drops it.
    isEmitting = false;
    particles.clear();
}

// Nothing is emitted before the frame's simulation, so an effect may be placed and coloured after it was played.
void ParticleSystem::Start() {
    // A looping system that is already emitting carries on undisturbed. Others begin again, and
    // their living particles stay.
    if (!IsActiveAndEnabled() || (loop && isEmitting))
        return;
    isEmitting = isStarting = true;
    // A delay of 0.5 starts the clock at -0.5, and RunEmission emits nothing until it reaches 0.
    // The burst, due at 0, waits with it.
    clock = -delay;
    nextBurstAt = 0;
    owed = 0;
    Wake();
}

void ParticleSystem::Wake() {
    // The flag keeps a system from being listed twice, which would simulate it twice a frame.
    if (!std::exchange(isAwake, true))
        awakeSystems.emplace_back(this);
}

void ParticleSystem::SimulateAll() {
    // Nothing that Simulate calls may wake a system, since growing the list would invalidate this
    // loop. Idle entries are erased after it for the same reason.
    for (const Ref<ParticleSystem>& system : awakeSystems) {
        if (system) {
            system->Simulate(Time::Delta());
            system->isAwake = system->IsPlaying();
        }
    }
    std::erase_if(awakeSystems, [](const Ref<ParticleSystem>& system) { return !system || !system->isAwake; });
}

void ParticleSystem::Simulate(float seconds) {
    // The flag is cleared before the prewarm calls Simulate again, so the inner calls do not
    // prewarm in turn. Taking the position now keeps a move made between Play and this frame from
    // counting as distance.
    if (std::exchange(isStarting, false)) {
        lastPosition = Owner().Position();
        for (int step = 0; prewarm && step < kPrewarmSteps; ++step)
            Simulate(startLifetime.max / kPrewarmSteps);
    }
    // Moving comes before emission because EmitAlong already advances newborns by their age; the
    // other way round they would move twice.
    Move(seconds);
    if (isEmitting)
        RunEmission(seconds);
    for (const auto& plane : collisionPlanes) {
        if (collides && plane)
            Collide(*plane);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Move(float seconds) {
    // Most awake systems are emitting into an empty list between bursts, and the pull needs the world rotation.
    if (particles.empty())
        return;
    // Without gravity the pull is nothing whatever the rotation, and the rotation walks every ancestor.
    const Vec3 down = gravity == 0 ? Vec3(0)
                      : worldSpace ? -Base::kUp * WorldPerUnit()
                                   : glm::inverse(Owner().Rotation()) * -Base::kUp;
    // Gravity is in the object's units either way: `down` is scaled for world space, and in local
    // space the object's matrix scales the motion when drawn.
    const Vec3 pull = down * gravity * seconds;
    // Exponential, so that drag does not depend on the frame rate: two steps of 0.01 keep as much
    // speed as one of 0.02.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.angularVelocity * seconds;
    }
}

void ParticleSystem::Collide(const SceneObject& plane) {
    const Vec3 point = worldSpace ? plane.Position() : Owner().InverseTransformPoint(plane.Position());
    // The transposed matrix takes a world normal into the object's space and keeps it square to
    // the plane even under uneven scale, which undoing the rotation alone would not.
    const Vec3 normal =
        worldSpace ? plane.Up() : Base::Normalized(glm::transpose(glm::mat3(Owner().WorldMatrix())) * plane.Up());
    for (Particle& particle : particles) {
        const float height = glm::dot(particle.position - point, normal);
        if (height >= 0)
            continue;
        // Simulate removes the expired after the collisions, so the particle is gone within the
        // same step.
        if (diesOnContact)
            particle.age = particle.lifetime;
        // The height is negative here, so subtracting it lifts the particle back onto the plane.
        particle.position -= normal * height;
        // Only motion into the plane is turned back: with a bounce of 0.4, a speed of -5 along the
        // normal becomes 2. A particle already leaving keeps its velocity.
        particle.velocity -= normal * std::min(glm::dot(particle.velocity, normal), 0.0f) * (1 + bounce);
    }
}

}  // namespace Engine
