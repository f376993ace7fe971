/*
 * Raises onClick for a left click, provided the control accepts input at that moment.
 */
#include "Engine/UI/Controls/Button.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

REGISTER(Button)

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event))
        onClick.Raise();
}

}  // namespace Engine
