/*
 * Draws numbers and points from a single 64-bit state that moves on with each call of NextBits, so
 * adding or dropping a draw changes all that follow from the same seed.
 */
#include "Base/Random.h"

#include <algorithm>

namespace Base {

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated draws.
uint64_t RandomGenerator::NextBits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // Returns without a draw, and keeps the remainder below from dividing by zero.
    if (min == max)
        return min;
    // The span needs 64 bits, as it can exceed an int. The remainder is never negative, so its
    // sign is set by the span: Range(5, 2) gives 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    return static_cast<int>(min + static_cast<int64_t>(NextBits() >> 1) % span * (span < 0 ? -1 : 1));
}

float RandomGenerator::Range(float min, float max) {
    // Rounding could step past an end, and a reversed range needs its bounds sorted for clamp.
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value() {
    // A float holds every whole number of 24 bits exactly, so the largest draw divides to exactly
    // 1.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(NextBits() & kSteps) / kSteps;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        // Points in the corners are drawn again, which keeps the spread even. Braces fix the order
        // of the draws, x first.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

Vec3 RandomGenerator::OnUnitSphere() {
    while (true) {
        const Vec3 direction = Normalized(InsideUnitSphere());
        if (direction != Vec3())
            return direction;
    }
}

namespace Random {

RandomGenerator& Shared() {
    // Built on first use with seed 0, so it is ready even for code that runs before main().
    static RandomGenerator generator;
    return generator;
}

void Seed(uint64_t seed) {
    Shared() = RandomGenerator(seed);
}

int Range(int min, int max) {
    return Shared().Range(min, max);
}

float Range(float min, float max) {
    return Shared().Range(min, max);
}

float Value() {
    return Shared().Value();
}

Vec2 InsideUnitCircle() {
    return Shared().InsideUnitCircle();
}

Vec3 InsideUnitSphere() {
    return Shared().InsideUnitSphere();
}

Vec3 OnUnitSphere() {
    return Shared().OnUnitSphere();
}

}  // namespace Random
}  // namespace Base
