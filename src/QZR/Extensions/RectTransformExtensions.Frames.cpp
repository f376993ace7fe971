/*
 * Reduces a UI element's world corners to a plain rectangle, and shows a rectangle in the world by
 * means of a temporary object. Two opposite corners, 0 and 2, are enough to build the rectangle.
 * The optional frame works in opposite directions: TransformRect takes points into its space,
 * while Draw takes them out of it.
 */
#include "QZR/Extensions/RectTransformExtensions.h"

#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/RectTransform.h"

namespace QZR {
namespace {

using Base::Rect;
using Base::Ref;
using Base::Vec2;
using Base::Vec3;
using Engine::SceneObject;

constexpr float kDebugLineWidth = 0.03f;

// The Ref is taken by value because a coroutine keeps its parameters in its own frame; a reference
// could dangle by the end of the wait.
Engine::Routine DestroyAfter(Ref<SceneObject> object, float seconds) {
    co_await Engine::Seconds(seconds);
    object->Destroy();
}

}  // namespace

Rect ConvertFromScreenUIOverlayToScreenCoordinates(const Engine::RectTransform& element) {
    const auto corners = element.WorldCorners();
    return Rect::FromCorners(corners[0], corners[2]);
}

Vec2 GetCenterFromScreenUIOverlayToScreenCoordinates(const Engine::RectTransform& element) {
    return ConvertFromScreenUIOverlayToScreenCoordinates(element).Center();
}

Rect TransformRect(const Engine::RectTransform& element, const Ref<SceneObject>& frame) {
    const auto corners = element.WorldCorners();
    const Vec2 first = frame ? frame->InverseTransformPoint(corners[0]) : corners[0];
    const Vec2 second = frame ? frame->InverseTransformPoint(corners[2]) : corners[2];
    // A frame that is turned or mirrored can swap the order of the two corners, so the least and
    // the greatest are picked on each axis.
    return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

void Draw(Rect rect, Base::Color color, const Ref<SceneObject>& frame, float duration) {
    const auto corner = [&](float x, float y) { return frame ? frame->TransformPoint({x, y, 0}) : Vec3(x, y, 0); };
    const Vec2 max = rect.Max();
    const Vec3 corners[] = {corner(rect.min.x, rect.min.y), corner(max.x, rect.min.y), corner(max.x, max.y),
                            corner(rect.min.x, max.y)};
    // Pairs of indices into the corners, which run around the rectangle: four sides, then two
    // diagonals.
    constexpr std::pair<int, int> kLines[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {3, 1}};

    SceneObject& drawing = SceneObject::Create("DebugRect");
    for (const auto& [from, to] : kLines) {
        auto& line = drawing.Add<Engine::LineRenderer>();
        line.positions = {corners[from], corners[to]};
        line.width = kDebugLineWidth;
        line.SetColor("_Color", color);
    }
    // The lines and the behaviour that runs the timer all sit on the one object, so destroying it
    // clears the whole drawing.
    drawing.Add<Engine::Behaviour>().StartRoutine(DestroyAfter(drawing, duration));
}

}  // namespace QZR
