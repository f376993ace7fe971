#include "Engine/UI/Graphic.h"

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/VisibleGraphics.h"

namespace Engine {

REGISTER(Graphic)

void Graphic::OnAttached() {
    rectTransform = RectOf(*this);
}

RectTransform& Graphic::GetRectTransform() const {
    return *rectTransform;
}

bool Graphic::IsCulled() const {
    return !ClipOf(Owner()).area.Overlaps(rectTransform->WorldRect());
}

void Graphic::AnnounceCulling() {
    if (IsCulled() == wasCulled)
        return;
    wasCulled = !wasCulled;
    onCullStateChanged.Raise(wasCulled);
}

}  // namespace Engine
