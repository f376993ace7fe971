/*
 * Attaching a mask ensures the rectangle that it confines to.
 */
#include "Engine/UI/Mask.h"

#include "Engine/UI/RectTransform.h"

namespace Engine {

REGISTER(Mask)

void Mask::OnAttached() {
    Owner().Ensure<RectTransform>();
}

}  // namespace Engine
