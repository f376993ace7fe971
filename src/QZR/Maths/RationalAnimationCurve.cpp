/*
 * Moves a list of keyframes into the curve and checks its length.
 */
#include "QZR/Maths/RationalAnimationCurve.h"

#include "Base/Errors.h"

namespace QZR::Core {

RationalAnimationCurve::RationalAnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // The parameter has been moved from, so the member is measured.
    if (this->keys.size() < 2)
        throw Base::ArgumentError("RationalAnimationCurve requires at least 2 Keyframes to be created.");
}

}  // namespace QZR::Core
