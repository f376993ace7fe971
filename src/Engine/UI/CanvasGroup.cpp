/*
 * Walks from an object up through its parents and combines what the enabled canvas groups say
 * about input and opacity.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {

REGISTER(CanvasGroup)

void CanvasGroup::OnAttached() {
    Owner().Ensure<RectTransform>();
}

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
        // The walk ends at the nearest enabled group that forbids input or ignores its parents;
        // others leave the decision to those above.
        if (group && group->IsEnabled() && (!group->interactable || group->ignoreParentGroups))
            return group->interactable;
    }
    return true;
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
        if (!group || !group->IsEnabled())
            continue;
        // Alphas multiply, so 0.5 below 0.5 gives 0.25. A group that ignores its parents still
        // counts itself.
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        if (group->ignoreParentGroups)
            break;
    }
    return alpha;
}

}  // namespace Engine
