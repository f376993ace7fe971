#pragma once

#include "Engine/UI/CanvasGroup.h"

// Greying a panel out. Touches then pass through it; the group's own `interactable` is left alone.
namespace Hollowpine {

inline void SetInteractable(Engine::CanvasGroup& canvasGroup, bool interactable, float deactivatedAlpha) {
    canvasGroup.SetAlpha(interactable ? 1 : deactivatedAlpha);
    canvasGroup.blocksRaycasts = interactable;
}

inline void Activate(Engine::CanvasGroup& canvasGroup) {
    SetInteractable(canvasGroup, true, 1);
}

inline void Deactivate(Engine::CanvasGroup& canvasGroup, float alpha) {
    SetInteractable(canvasGroup, false, alpha);
}

}  // namespace Hollowpine
