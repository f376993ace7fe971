/*
 * Decides how many particles are born in a step and gives them their first state. RunEmission
 * turns time and distance into a whole count and carries the fraction over, EmitAlong spreads that
 * count over the step, and NewParticle draws the values from the ranges. NewParticle works in the
 * object's space; EmitAlong converts the result for world-space systems. The draws share one
 * generator, so adding or reordering a draw changes those that follow.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

Base::RandomGenerator chance;

void ResetChance() {
    chance = Base::RandomGenerator();
}

AT_STARTUP(Runtime::onShutdown.Add(&ResetChance));

float Pick(ParticleRange range) {
    return chance.Range(range.min, range.max);
}

Vec3 Turned(Vec3 vector, float degrees, Vec3 axis) {
    return Base::AngleAxis(degrees, axis) * vector;
}

Vec3 AnyDirection(bool isFlat) {
    return isFlat ? Turned(Base::kUp, chance.Range(0.0f, 360.0f), Base::kForward) : chance.OnUnitSphere();
}

Vec3 Scattered(Vec3 direction, float degrees, bool isFlat) {
    if (degrees <= 0)
        return direction;
    if (isFlat)
        return Turned(direction, chance.Range(-degrees, degrees), Base::kForward);
    // The cross product gives a random axis square to the direction. The square root keeps
    // directions from crowding at the middle of the cone: a draw of 0.25 turns by half of
    // `degrees`, so a quarter of them fall in the inner half.
    const Vec3 axis = Base::Normalized(glm::cross(direction, chance.OnUnitSphere()));
    return Turned(direction, degrees * std::sqrt(chance.Value()), axis);
}

// In a cube one unit across.
Vec3 PointInBox(bool isOnFace, bool isFlat) {
    Vec3 point(0);
    const int axisCount = isFlat ? 2 : 3;
    for (int axis = 0; axis < axisCount; ++axis)
        point[axis] = chance.Range(-0.5f, 0.5f);
    if (isOnFace) {
        // Pushes one random coordinate out to the face on its own side, so -0.2 becomes -0.5,
        // while the others stay as drawn.
        float& coordinate = point[chance.Range(0, axisCount)];
        coordinate = std::copysign(0.5f, coordinate);
    }
    return point;
}

}  // namespace

Base::RandomGenerator& ParticleSystem::Chance() {
    return chance;
}

void ParticleSystem::RunEmission(float seconds) {
    // Position and clock are stored before the early return, so that the way covered during the
    // delay is not paid for when it ends.
    const Vec3 from = std::exchange(lastPosition, Owner().Position());
    const float before = std::exchange(clock, clock + seconds);
    if (clock < 0)
        return;

    // Only the part of the step inside the playing time earns particles. From -0.1 to 0.2 at a
    // rate of 10 that is 2, not 3.
    const float end = loop ? clock : std::min(clock, duration);
    owed += std::max(rate, 0.0f) * std::max(end - std::max(before, 0.0f), 0.0f);
    if (const float unit = WorldPerUnit(); rateOverDistance > 0 && unit > 0)
        owed += rateOverDistance * glm::distance(from, lastPosition) / unit;
    // The fraction waits for later steps: at 0.25 a step, one particle comes every fourth step.
    // The whole part is spent even if EmitAlong cuts it at maxParticles.
    const float due = std::floor(owed);
    owed -= due;
    EmitAlong(Base::TruncateToInt(due), from, seconds);

    // Must come before the clock wraps. With a duration of 2, a looping clock at 2.1 bursts here
    // and then goes back to 0.1, while nextBurstAt stays at 2.
    if (clock >= nextBurstAt) {
        EmitAlong(burst, lastPosition, 0);
        nextBurstAt = loop ? duration : Base::kInfinity;
    }
    if (loop && clock >= duration)
        clock = Base::Repeat(clock, duration);
    else if (clock >= duration)
        isEmitting = false;
}

// Spreads them over the frame's time and the object's way from `from`, so that a stream does not come in clumps.
void ParticleSystem::EmitAlong(int count, Vec3 from, float seconds) {
    // The result may be 0 or below when the list is full, and then the loop does not run.
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    const Mat4& toWorld = Owner().WorldMatrix();
    for (int i = 0; i < count; ++i) {
        // 0 is the end of the step and values near 1 its start: four particles in 0.02 seconds get
        // ages 0, 0.005, 0.01 and 0.015.
        const float earlier = static_cast<float>(i) / static_cast<float>(count);
        Particle& particle = particles.emplace_back(NewParticle());
        if (worldSpace) {
            particle.position = Vec3(toWorld * Vec4(particle.position, 1)) + (from - Vec3(toWorld[3])) * earlier;
            particle.velocity = toWorld * Vec4(particle.velocity, 0);
            particle.size *= WorldPerUnit();
        }
        particle.age = seconds * earlier;
        particle.position += particle.velocity * particle.age;
    }
}

Particle ParticleSystem::NewParticle() const {
    const bool isFlat = isOnCanvas || shape == Shape::Circle;
    const Vec3 outward = AnyDirection(isFlat);
    Particle particle{.color = startColor, .size = Pick(startSize), .lifetime = Pick(startLifetime)};

    if (shape == Shape::Box) {
        particle.position = PointInBox(fromEdge, isFlat) * shapeScale;
    } else {
        // The roots fill the disc or ball evenly instead of crowding its centre: in a disc, a draw
        // of 0.25 gives half the radius, which encloses a quarter of the area.
        const float reach = fromEdge ? 1 : std::pow(chance.Value(), isFlat ? 0.5f : 1.0f / 3);
        particle.position = outward * reach * radius * shapeScale;
    }
    // For a box, `outward` is a random direction that has nothing to do with where in the box the
    // particle starts.
    const Vec3 heading = Scattered(direction == Vec3(0) ? outward : Base::Normalized(direction), spread, isFlat);
    particle.velocity = heading * Pick(startSpeed);

    for (int axis = mesh ? 0 : 2; axis < 3; ++axis) {
        particle.rotation[axis] = Pick(startAngle);
        particle.angularVelocity[axis] = Pick(spin);
    }
    if (!palette.empty())
        particle.color = particle.color * palette[chance.Range(0, static_cast<int>(palette.size()))];
    return particle;
}

}  // namespace Engine
