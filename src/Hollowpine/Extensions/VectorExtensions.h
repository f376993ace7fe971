#pragma once

#include "Base/Maths.h"

// Vector arithmetic, component by component. Each gives a new vector. As with numbers, Min sets a minimum and Max a
// maximum.
namespace Hollowpine {

template <int count>
using Vector = glm::vec<count, float>;

template <int count>
Vector<count> XValue(Vector<count> vector, float value) {
    vector.x = value;
    return vector;
}

template <int count>
Vector<count> YValue(Vector<count> vector, float value) {
    vector.y = value;
    return vector;
}

inline Base::Vec3 ZValue(Base::Vec3 vector, float value) {
    return {vector.x, vector.y, value};
}

template <int count>
Vector<count> XOffset(Vector<count> vector, float offset) {
    return XValue(vector, vector.x + offset);
}

template <int count>
Vector<count> YOffset(Vector<count> vector, float offset) {
    return YValue(vector, vector.y + offset);
}

inline Base::Vec3 ZOffset(Base::Vec3 vector, float offset) {
    return ZValue(vector, vector.z + offset);
}

template <int count>
Vector<count> Positive(Vector<count> vector) {
    return glm::abs(vector);
}

template <int count>
Vector<count> Negative(Vector<count> vector) {
    return -glm::abs(vector);
}

template <int count>
Vector<count> Multiply(Vector<count> vector, Vector<count> otherVector) {
    return vector * otherVector;
}

// A component stays as it is where the divisor is 0.
template <int count>
Vector<count> Divide(Vector<count> vector, Vector<count> otherVector) {
    for (int axis = 0; axis < count; ++axis) {
        if (otherVector[axis] != 0)
            vector[axis] /= otherVector[axis];
    }
    return vector;
}

template <int count>
Vector<count> Clamp(Vector<count> vector, Vector<count> min, Vector<count> max) {
    for (int axis = 0; axis < count; ++axis)
        vector[axis] = Base::Clamp(vector[axis], min[axis], max[axis]);
    return vector;
}

Base::Vec2 Min(Base::Vec2 vector, float minX, float minY);
Base::Vec2 Max(Base::Vec2 vector, float maxX, float maxY);
Base::Vec3 ToVector3(Base::Vec2 vector, float zValue = 0);
// Cut toward zero.
Base::Vec2Int ToVector2Int(Base::Vec2 vector);
// x / y
float Ratio(Base::Vec2 vector);

Base::Vec3 Min(Base::Vec3 vector, float minX, float minY, float minZ);
Base::Vec3 Max(Base::Vec3 vector, float maxX, float maxY, float maxZ);
// Flattened onto a plane.
Base::Vec3 Vector3XY(Base::Vec3 vector, bool normalize = false);
Base::Vec3 Vector3XZ(Base::Vec3 vector, bool normalize = false);
Base::Vec3 Vector3YZ(Base::Vec3 vector, bool normalize = false);
Base::Quat LookAtRotation(Base::Vec3 vector);

// Halves round to the even neighbour.
Base::Vec3 Snap(Base::Vec3 vector, Base::Vec3 snap, Base::Vec3 offset = {});
Base::Vec3 Floor(Base::Vec3 vector);
Base::Vec3 Ceil(Base::Vec3 vector);
Base::Vec3 Round(Base::Vec3 vector);
Base::Vec3Int FloorToInt(Base::Vec3 vector);
Base::Vec3Int CeilToInt(Base::Vec3 vector);
Base::Vec3Int RoundToInt(Base::Vec3 vector);

Base::Quat ToQuaternion(Base::Vec4 vector);
Base::Vec4 ToVector4(Base::Quat quaternion);

// From the whole line that the ray lies on.
float DistanceFromRay(const Base::Ray& ray, Base::Vec3 point);

}  // namespace Hollowpine
