/*
 * Takes over a curve's keys in the order given and checks their count.
 */
#include "QZR/Maths/IntegerAnimationCurve.h"

#include "Base/Errors.h"

namespace QZR::Core {

IntegerAnimationCurve::IntegerAnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // The parameter of the same name is already moved from, so the member is counted.
    if (this->keys.size() < 2)
        throw Base::ArgumentError("IntegerAnimationCurve requires at least 2 Keyframes to be created.");
}

}  // namespace QZR::Core
