/*
 * Rebuilds the ribbon's layout one frame after it is enabled or its localisation events call,
 * provided it is active then.
 */
#include "Game/UI/Tutorial/ArrowFrame.h"

#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(ArrowFrame)

void ArrowFrame::Refit() {
    if (IsActiveAndEnabled())
        StartRoutine(RebuildNextFrame());
}

Engine::Routine ArrowFrame::RebuildNextFrame() {
    co_await NextFrame();
    Engine::Layout::RebuildNow(*rectTransform);
}

}  // namespace Game
