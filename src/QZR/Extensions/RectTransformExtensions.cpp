/*
 * Changes one edge or one size of a UI rectangle by reading a pair, replacing one component and
 * writing the pair back, so the other axis is kept. For hit tests in the world, ContainsMouse
 * turns the pointer into a world point and ContainsWorldPosition takes that into the rectangle's
 * local space.
 */
#include "QZR/Extensions/RectTransformExtensions.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace QZR {

using Base::Ref;
using Engine::RectTransform;

void SetLeft(RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void SetRight(RectTransform& rect, float right) {
    // The offset grows to the right, so an inward distance is negated: 10 from the right edge is
    // stored as -10. The top works the same way on y.
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

void SetTop(RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

float GetWidth(const RectTransform& rect) {
    return rect.Width();
}

float GetHeight(const RectTransform& rect) {
    return rect.Height();
}

void SetWidth(RectTransform& rect, float width) {
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void SetHeight(RectTransform& rect, float height) {
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

Ref<Engine::Canvas> GetMainCanvas(const RectTransform& rect) {
    const Ref<RectTransform> parent = rect.ParentRect();
    // Climbs before looking at this object, so the canvas nearest the root wins.
    const Ref<Engine::Canvas> above = parent ? GetMainCanvas(*parent) : nullptr;
    return above ? above : rect.Owner().Get<Engine::Canvas>();
}

bool ContainsWorldPosition(const RectTransform& rect, Base::Vec3 worldPosition) {
    return rect.GetRect().Contains(rect.Owner().InverseTransformPoint(worldPosition));
}

bool ContainsMouse(const RectTransform& rect, const Ref<Engine::Camera>& camera) {
    const Ref<Engine::Camera> viewer = camera ? camera : Engine::Camera::Main();
    return ContainsWorldPosition(rect, viewer->ScreenPointToRay(Engine::Input::MousePosition()).origin);
}

bool ScreenPositionIsInsideRectTransform(const RectTransform& rect, Base::Vec2 screenPosition) {
    const Base::Vec2 size = rect.Size() * Base::Vec2(rect.Owner().LocalScale());
    // The pivot is a fraction of the size: on one axis, a position of 100 with a size of 40 and a
    // pivot of 0.5 covers 80 to 120.
    return Base::Rect{rect.AnchoredPosition() - size * rect.Pivot(), size}.Contains(screenPosition);
}

}  // namespace QZR
