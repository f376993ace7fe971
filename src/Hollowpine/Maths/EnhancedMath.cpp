/*
 * Holds the general helpers: random draws without repeats, small integer and time conversions, and
 * layered noise. The draws list every candidate first and then take from that list, so their cost
 * grows with the size of the range and not only with the number asked for.
 */
#include "Hollowpine/Maths/EnhancedMath.h"

#include "Base/Maths.h"
#include "Base/Noise.h"
#include "Base/Random.h"

#include <cmath>

namespace Hollowpine::EnhancedMath {
namespace {

using Base::Vec2Int;

// Each pick is erased from the pool, so no entry is drawn twice. It stops when the pool runs dry,
// so asking for 10 out of 4 gives 4, in random order; a count of 0 or less gives none.
template <class T>
std::vector<T> DrawFrom(std::vector<T> pool, int count) {
    std::vector<T> drawn;
    while (std::ssize(drawn) < count && !pool.empty()) {
        const auto pick = pool.begin() + Base::Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

}  // namespace

std::vector<int> RandomIntArray(int minValue, int maxValue, int iterations) {
    if (minValue == maxValue && iterations > 0)
        return {maxValue};
    std::vector<int> pool;
    // The wider counter lets the loop end when maxValue is the largest int, where an int could not
    // step past it. Bounds in reverse order leave the pool empty.
    for (int64_t value = minValue; value <= maxValue; ++value)
        pool.push_back(static_cast<int>(value));
    return DrawFrom(std::move(pool), iterations);
}

std::vector<Vec2Int> RandomVector2IntArray(Vec2Int minValue, Vec2Int maxValue, int iterations) {
    // Equal bounds would leave the loops below without a cell, so this case is answered on its
    // own.
    if (minValue == maxValue && iterations > 0)
        return {minValue};
    std::vector<Vec2Int> pool;
    // The upper bounds are left out: (0, 0) to (3, 2) lists 6 cells, the last being (2, 1).
    for (int y = minValue.y; y < maxValue.y; ++y) {
        for (int x = minValue.x; x < maxValue.x; ++x)
            pool.emplace_back(x, y);
    }
    return DrawFrom(std::move(pool), iterations);
}

std::vector<Vec2Int> RandomVector2IntArray(Vec2Int maxValue, int iterations) {
    return RandomVector2IntArray(Vec2Int(0, 0), maxValue, iterations);
}

std::vector<Vec2Int> RandomVector2IntArray(int maxX, int maxY, int iterations) {
    return RandomVector2IntArray(Vec2Int(maxX, maxY), iterations);
}

std::vector<Vec2Int> RandomVector2IntArray(int minX, int maxX, int minY, int maxY, int iterations) {
    return RandomVector2IntArray(Vec2Int(minX, minY), Vec2Int(maxX, maxY), iterations);
}

int IntPow(int value, int power) {
    int result = 1;
    // A power of 0 or less skips the loop and leaves 1. The cost grows with the power, one
    // multiplication for each step.
    for (int step = 0; step < power; ++step)
        result = Base::WrappingMultiply(result, value);
    return result;
}

int IntClamp(int value, int min, int max) {
    return Base::Clamp(value, min, max);
}

Base::Vec2 InverseLerp(Base::Vec2 a, Base::Vec2 b, Base::Vec2 value) {
    return {Base::InverseLerp(a.x, b.x, value.x), Base::InverseLerp(a.y, b.y, value.y)};
}

void SecondsToDayTime(double totalSeconds, int& hours, int& minutes, int& seconds) {
    // The fraction is dropped before the split, so 3725.9 seconds become 1 hour, 2 minutes and 5
    // seconds.
    const int whole = Base::TruncateToInt(totalSeconds);
    hours = whole / 3600;
    minutes = whole % 3600 / 60;
    seconds = whole % 60;
}

void SecondsToDayTime(double totalSeconds, int& days, int& hours, int& minutes, int& seconds) {
    SecondsToDayTime(totalSeconds, hours, minutes, seconds);
    // The call above leaves all the hours in `hours`, so the days must be taken out before the
    // remainder is kept: 90061 seconds give 25 hours, then 1 day and 1 hour.
    days = hours / 24;
    hours %= 24;
}

float EnhancedPerlinNoise(float x, float y, float scale, float mag, float power) {
    // A scale of 0 answers 1 instead of dividing by it.
    return scale == 0 ? 1 : std::pow(Base::GradientNoise(x / scale, y / scale) * mag, power);
}

float PerlinNoise3D(float x, float y, float z, float scale, float magnitude, float power) {
    // Testing the square also catches scales so small that their square underflows to zero.
    if (scale * scale == 0)
        return 0;
    const auto noise = [scale](float a, float b) { return Base::GradientNoise(a / scale, b / scale); };
    // 2D noise is sampled for all six ordered pairs of the axes and averaged, so that no axis is
    // favoured.
    const float sum = noise(x, y) + noise(x, z) + noise(y, z) + noise(y, x) + noise(z, x) + noise(z, y);
    return std::pow(sum / 6 * magnitude, power);
}

}  // namespace Hollowpine::EnhancedMath
