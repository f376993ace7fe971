/*
 * Works on integer vectors axis by axis and returns changed copies. Sums, products and negations
 * go through the wrapping helpers, since signed overflow is undefined in C++. The offsets are
 * built on the axis setters, Negative on Positive, and both Divide and Snap on Quotient.
 */
#include "Hollowpine/Extensions/Vector3IntExtensions.h"

#include "Base/Errors.h"
#include "Base/Maths.h"

namespace Hollowpine {

using Base::Vec3Int;

namespace {

// -2147483648 has no positive counterpart in 32 bits, so it wraps back to itself and the result is
// still negative.
int Magnitude(int value) {
    return value < 0 ? Base::WrappingSubtract(0, value) : value;
}

// -2147483648 / -1 wraps, as the other sums do, rather than trapping.
int Quotient(int dividend, int divisor) {
    // In 64 bits the quotient 2147483648 fits, and only the cast back wraps it. The divisor must
    // not be 0, which both callers rule out first.
    return static_cast<int>(int64_t{dividend} / divisor);
}

}  // namespace

Vec3Int Vector3IntXY(Vec3Int vector) {
    return {vector.x, vector.y, 0};
}

Vec3Int Vector3IntXZ(Vec3Int vector) {
    return {vector.x, 0, vector.z};
}

Vec3Int Vector3IntYZ(Vec3Int vector) {
    return {0, vector.y, vector.z};
}

Vec3Int XValue(Vec3Int vector, int value) {
    return {value, vector.y, vector.z};
}

Vec3Int YValue(Vec3Int vector, int value) {
    return {vector.x, value, vector.z};
}

Vec3Int ZValue(Vec3Int vector, int value) {
    return {vector.x, vector.y, value};
}

Vec3Int XOffset(Vec3Int vector, int offset) {
    return XValue(vector, Base::WrappingAdd(vector.x, offset));
}

Vec3Int YOffset(Vec3Int vector, int offset) {
    return YValue(vector, Base::WrappingAdd(vector.y, offset));
}

Vec3Int ZOffset(Vec3Int vector, int offset) {
    return ZValue(vector, Base::WrappingAdd(vector.z, offset));
}

Vec3Int Positive(Vec3Int vector) {
    return {Magnitude(vector.x), Magnitude(vector.y), Magnitude(vector.z)};
}

// Taking the magnitude first makes the sign of the input irrelevant: 5 and -5 both give -5.
Vec3Int Negative(Vec3Int vector) {
    vector = Positive(vector);
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = Base::WrappingSubtract(0, vector[axis]);
    return vector;
}

Vec3Int Multiply(Vec3Int vector, Vec3Int otherVector) {
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = Base::WrappingMultiply(vector[axis], otherVector[axis]);
    return vector;
}

Vec3Int Divide(Vec3Int vector, Vec3Int otherVector) {
    for (int axis = 0; axis < 3; ++axis) {
        if (otherVector[axis] != 0)
            vector[axis] = Quotient(vector[axis], otherVector[axis]);
    }
    return vector;
}

Vec3Int Snap(Vec3Int vector, Vec3Int snap, Vec3Int offset) {
    for (int axis = 0; axis < 3; ++axis) {
        if (snap[axis] == 0)
            throw Base::DivideByZeroError("A snap of 0 on axis {}.", axis);
        // The offset shifts the grid: it is added before the division and taken off after it. For
        // 14 with a snap of 5 and an offset of 2, 16 / 5 is cut to 3 steps, and 3 * 5 - 2 gives
        // 13.
        const int steps = Quotient(Base::WrappingAdd(vector[axis], offset[axis]), snap[axis]);
        vector[axis] = Base::WrappingSubtract(Base::WrappingMultiply(steps, snap[axis]), offset[axis]);
    }
    return vector;
}

// A lower bound needs the larger value on each axis: 3 with a minimum of 5 gives 5.
Vec3Int Min(Vec3Int vector, int minX, int minY, int minZ) {
    return glm::max(vector, Vec3Int(minX, minY, minZ));
}

Vec3Int Max(Vec3Int vector, int maxX, int maxY, int maxZ) {
    return glm::min(vector, Vec3Int(maxX, maxY, maxZ));
}

Vec3Int Clamp(Vec3Int vector, Vec3Int min, Vec3Int max) {
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = Base::Clamp(vector[axis], min[axis], max[axis]);
    return vector;
}

}  // namespace Hollowpine
