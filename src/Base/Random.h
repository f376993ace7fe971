#pragma once

#include "Base/Geometry.h"

#include <cstdint>

namespace Base {

// A small source of chance. A seed gives the same draws on every machine, which the standard distributions do not.
// It is not for keys or tokens.
class RandomGenerator {
public:
    constexpr explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    uint64_t NextBits();
    // From `min` up to but without `max`. An empty range gives `min`; a reversed one counts down from it.
    int Range(int min, int max);
    // Both ends included.
    float Range(float min, float max);
    // From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state;
};

// The generator that the game shares, on the main thread.
namespace Random {

RandomGenerator& Shared();
void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

}  // namespace Random
}  // namespace Base
