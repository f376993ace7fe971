#pragma once

#include "Base/Geometry.h"

// Integer vectors, component by component, as the float ones in VectorExtensions.h. Products wrap in 32 bits and
// quotients are cut toward zero.
namespace Hollowpine {

Base::Vec3Int Vector3IntXY(Base::Vec3Int vector);
Base::Vec3Int Vector3IntXZ(Base::Vec3Int vector);
Base::Vec3Int Vector3IntYZ(Base::Vec3Int vector);

Base::Vec3Int XValue(Base::Vec3Int vector, int value);
Base::Vec3Int YValue(Base::Vec3Int vector, int value);
Base::Vec3Int ZValue(Base::Vec3Int vector, int value);
Base::Vec3Int XOffset(Base::Vec3Int vector, int offset);
Base::Vec3Int YOffset(Base::Vec3Int vector, int offset);
Base::Vec3Int ZOffset(Base::Vec3Int vector, int offset);

Base::Vec3Int Positive(Base::Vec3Int vector);
Base::Vec3Int Negative(Base::Vec3Int vector);
Base::Vec3Int Multiply(Base::Vec3Int vector, Base::Vec3Int otherVector);
// A component stays as it is where the divisor is 0.
Base::Vec3Int Divide(Base::Vec3Int vector, Base::Vec3Int otherVector);
// Toward zero, to a multiple of each snap, which must not be 0.
Base::Vec3Int Snap(Base::Vec3Int vector, Base::Vec3Int snap, Base::Vec3Int offset);

Base::Vec3Int Min(Base::Vec3Int vector, int minX, int minY, int minZ);
Base::Vec3Int Max(Base::Vec3Int vector, int maxX, int maxY, int maxZ);
Base::Vec3Int Clamp(Base::Vec3Int vector, Base::Vec3Int min, Base::Vec3Int max);

}  // namespace Hollowpine
