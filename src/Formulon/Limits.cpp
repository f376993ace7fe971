/*
 * Compares a planned size with its cap; doubles let callers pass estimates too large for an
 * integer type, and the cap itself is allowed.
 */
#include "Formulon/Limits.h"

#include "Base/Errors.h"

namespace Formulon::Limits {

void RequireNumberBits(double bits) {
    if (bits > kMaxNumberBits)
        throw Base::OverflowError("The number is too large for a formula.");
}

void RequireTextLength(double length) {
    if (length > kMaxTextLength)
        throw Base::OverflowError("The text is too long for a formula.");
}

}  // namespace Formulon::Limits
