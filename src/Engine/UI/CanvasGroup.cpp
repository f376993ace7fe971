#include "Engine/UI/CanvasGroup.h"

#include "Engine/UI/RectTransform.h"

namespace Engine {

REGISTER(CanvasGroup)

void CanvasGroup::OnAttached() {
    Owner().Ensure<RectTransform>();
}

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
        if (group && group->IsEnabled() && (!group->interactable || group->ignoreParentGroups))
            return group->interactable;
    }
    return true;
}

}  // namespace Engine
