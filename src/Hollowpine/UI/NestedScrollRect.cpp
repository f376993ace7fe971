/*
 * Decides once per drag, at its beginning, whether the gesture belongs to this view or to its
 * ancestors, and keeps the choice in a flag that the later drag and end events follow. The
 * potential-drag event comes before that choice, so it goes to both.
 */
#include "Hollowpine/UI/NestedScrollRect.h"

#include "Engine/UI/RectTransform.h"

namespace Hollowpine {

using Engine::PointerEvent;

REGISTER(NestedScrollRect)

void NestedScrollRect::OnInitializePotentialDrag(const PointerEvent& event) {
    DoForParents(&DragHandler::OnInitializePotentialDrag, event);
    ScrollView::OnInitializePotentialDrag(event);
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
    const Base::Vec2 reach = glm::abs(event.delta);
    // With only vertical scrolling on, a delta of (8, 3) goes to the ancestors and (3, 8) stays.
    // Equal reaches such as (5, 5) stay here.
    routeToParent = (!horizontal && reach.x > reach.y) || (!vertical && reach.x < reach.y);
    if (routeToParent)
        DoForParents(&DragHandler::OnBeginDrag, event);
    else
        ScrollView::OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
    if (routeToParent)
        DoForParents(&DragHandler::OnDrag, event);
    else
        ScrollView::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(routeToParent, false))
        DoForParents(&DragHandler::OnEndDrag, event);
    else
        ScrollView::OnEndDrag(event);
}

void NestedScrollRect::DoForParents(void (DragHandler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (auto ancestor = Owner().Parent(); ancestor; ancestor = ancestor->Parent())
        Engine::Pointer::Send(ancestor, callback, event);
}

}  // namespace Hollowpine
