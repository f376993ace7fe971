#include "Base/Noise.h"

#include "Base/Maths.h"
#include "Base/Random.h"

namespace Base {
namespace {

constexpr float kSqrt2 = std::numbers::sqrt2_v<float>;
constexpr Vec2 kSlopes[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {kSqrt2, 0}, {-kSqrt2, 0}, {0, kSqrt2}, {0, -kSqrt2}};

float CornerHeight(Vec2 corner, Vec2 point) {
    const uint64_t column = static_cast<uint32_t>(TruncateToInt(corner.x));
    const uint64_t row = static_cast<uint32_t>(TruncateToInt(corner.y));
    const uint64_t hash = RandomGenerator(column << 32 | row).NextBits();
    return glm::dot(kSlopes[hash % std::size(kSlopes)], point - corner);
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float GradientNoise(float x, float y) {
    const Vec2 point{x, y};
    const Vec2 cell = glm::floor(point);
    const auto alongRow = [&](float row) {
        return Lerp(CornerHeight(cell + Vec2(0, row), point), CornerHeight(cell + Vec2(1, row), point),
                    Fade(x - cell.x));
    };
    return Clamp01(0.5f + 0.5f * Lerp(alongRow(0), alongRow(1), Fade(y - cell.y)));
}

}  // namespace Base
