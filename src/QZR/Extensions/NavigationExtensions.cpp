/*
 * Sums the straight legs between successive points, carrying the last corner along, so a start
 * equal to the first corner adds nothing.
 */
#include "QZR/Extensions/NavigationExtensions.h"

namespace QZR::NavigationExtensions {

float GetLength(std::span<const Base::Vec3> corners, Base::Vec3 startPosition) {
    float length = 0;
    Base::Vec3 from = startPosition;
    for (const Base::Vec3& corner : corners) {
        length += glm::distance(from, corner);
        from = corner;
    }
    return length;
}

}  // namespace QZR::NavigationExtensions
