#include "QZR/UI/DragThresholdUtil.h"

#include "Base/Maths.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/Pointer.h"

namespace QZR {

REGISTER(DragThresholdUtil)

void DragThresholdUtil::Start() {
    constexpr float kReferenceDpi = 160;
    const int threshold = Engine::Pointer::DragThreshold();
    const int scaled = Base::FloorToInt(static_cast<float>(threshold) * Engine::Screen::Dpi() / kReferenceDpi);
    Engine::Pointer::SetDragThreshold(std::max(threshold, scaled));
}

}  // namespace QZR
