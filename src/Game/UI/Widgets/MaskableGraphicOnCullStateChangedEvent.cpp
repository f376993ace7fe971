/*
 * Forwards the culling state that the target graphic reports to the listeners of its own event.
 */
#include "Game/UI/Widgets/MaskableGraphicOnCullStateChangedEvent.h"

#include "Engine/UI/Graphic.h"

namespace Game {

REGISTER(MaskableGraphicOnCullStateChangedEvent)

void MaskableGraphicOnCullStateChangedEvent::OnCreate() {
    _target->ListenToCulling(this, [this](bool isCulled) { OnCullStateChanged.Raise(isCulled); });
}

}  // namespace Game
