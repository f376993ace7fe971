/*
 * Works out which objects are visible and where a touch would land on them. The constructor
 * collects the visible graphics once and drops the faint and the clipped; Shows, Labels and
 * Buttons read that list. Named walks the live scene instead, and TouchPoint joins the two: it
 * takes an object that Shows accepts, then tests candidate points against the pointer until one
 * reaches it.
 */
#include "play/driver/Sight.h"

#include "Base/Errors.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/RectTransform.h"

namespace Play {
namespace {

using namespace Engine;

constexpr float kFaintestAlpha = 0.02f;

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::max(a.min, b.min), glm::min(a.Max(), b.Max()));
}

// Less than zero counts too, since the corners of boxes that lie apart come out crossed: x from 0
// to 10 and from 20 to 30 gives 20 and 10.
bool IsEmpty(const Rect& rect) {
    return rect.size.x <= 0 || rect.size.y <= 0;
}

bool HasName(const SceneObject& object, std::string_view name) {
    // The added slashes make whole path parts match: `Shop/Buy` finds `Root/Shop/Buy` but not
    // `Root/MyShop/Buy`. The first test spares most objects the building of a path.
    return name.ends_with(object.Name()) && ('/' + object.Path()).ends_with('/' + std::string(name));
}

void CollectNamed(std::span<SceneObject* const> objects, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    for (SceneObject* object : objects) {
        // Skips the whole branch, since nothing below an inactive object is active in the
        // hierarchy.
        if (!object->IsActiveInHierarchy())
            continue;
        if (HasName(*object, name))
            found.emplace_back(object);
        CollectNamed(object->Children(), name, found);
    }
}

// The middle first.
std::vector<Vec2> PointsToTry(const SceneObject& object) {
    std::vector<Vec2> points;
    if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
        const Rect area = Intersection(rect->WorldRect(), ClipOf(object).area);
        // Up to 25 points, row by row. In an area 200 wide x is 100, 50, 150, 6 and 194 from its
        // left, so an object covered in the middle can still be touched near its rim.
        for (const float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
            for (const float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
                if (!IsEmpty(area))
                    points.push_back(area.min + area.size * Vec2(x, y));
            }
        }
    } else if (const Ref<Camera> camera = Camera::Main()) {
        const Vec3 point = camera->WorldToScreenPoint(object.Position());
        if (point.z > 0 && Rect{Vec2(0), Screen::Size()}.Contains(point))
            points.emplace_back(point);
    }
    return points;
}

bool Reaches(Vec2 point, SceneObject& object) {
    const Ref<SceneObject> hit = Pointer::Hit(point);
    // One handler may serve several objects, so sharing it is not enough: unless the object is
    // that handler, the hit must be above, below or beside it in the tree.
    if (const Ref<SceneObject> handler = Pointer::FindHandler<PressHandler>(object);
        handler && handler == Pointer::FindHandler<PressHandler>(hit))
        return handler == &object || hit->IsWithin(object) || object.IsWithin(*hit) || hit->Parent() == object.Parent();
    // The object handles presses itself, but the hit does not lead to the same handler, so the
    // touch would miss it.
    if (!Pointer::HandlersOn<PressHandler>(object).empty())
        return false;
    return !hit || hit->IsWithin(object) || object.IsWithin(*hit);
}

}  // namespace

Sight::Sight() : shown(CollectVisibleGraphics()) {
    std::erase_if(shown, [](const VisibleGraphic& each) {
        // What is clear but takes touches is there for the finger, if not for the eye.
        const float ownAlpha =
            each.graphic->RaycastTarget() && !Pointer::HandlersOn<PressHandler>(each.graphic->Owner()).empty()
                ? 1
                : each.graphic->Alpha();
        // The alphas multiply: 0.5 around a graphic of 0.03 gives 0.015, below the limit, while a
        // clear press target counts as 0.5 and stays.
        return each.alpha * ownAlpha < kFaintestAlpha ||
               IsEmpty(Intersection(each.graphic->GetRectTransform().WorldRect(), each.clip.area));
    });
}

std::vector<Ref<SceneObject>> Sight::Named(std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    CollectNamed(Scene::Roots(), name, found);
    return found;
}

bool Sight::Shows(SceneObject& object) const {
    if (!object.IsActiveInHierarchy())
        return false;
    const auto isPart = [&](const VisibleGraphic& each) { return each.graphic->Owner().IsWithin(object); };
    return std::ranges::any_of(shown, isPart) || !object.GetInChildren<Graphic>(true);
}

bool Sight::Shows(std::string_view name) const {
    return std::ranges::any_of(Named(name), [this](const Ref<SceneObject>& object) { return Shows(*object); });
}

std::vector<Ref<Label>> Sight::Labels() const {
    std::vector<Ref<Label>> labels;
    for (const VisibleGraphic& each : shown) {
        if (auto* label = dynamic_cast<Label*>(each.graphic); label && !label->Text().empty())
            labels.emplace_back(label);
    }
    return labels;
}

std::vector<Ref<SceneObject>> Sight::Buttons() const {
    std::vector<Ref<SceneObject>> buttons;
    for (const VisibleGraphic& each : shown) {
        const Ref<SceneObject> button = Pointer::FindHandler<PressHandler>(each.graphic->Owner());
        // A button's picture and its caption can lead to the same handler, which is listed once,
        // at the first of them.
        if (button && std::ranges::count(buttons, button) == 0)
            buttons.push_back(button);
    }
    return buttons;
}

std::optional<Vec2> Sight::TouchPoint(SceneObject& object) const {
    if (!Shows(object))
        return std::nullopt;
    for (const Vec2& point : PointsToTry(object)) {
        if (Reaches(point, object))
            return point;
    }
    return std::nullopt;
}

std::optional<Vec2> Sight::TouchPoint(std::string_view name) const {
    for (const Ref<SceneObject>& object : Named(name)) {
        if (const auto point = TouchPoint(*object))
            return point;
    }
    return std::nullopt;
}

// After the first test every path throws, and the order of the checks decides which reason is
// given.
Vec2 Sight::RequireTouchPoint(std::string_view name) const {
    if (const auto point = TouchPoint(name))
        return *point;
    const auto objects = Named(name);
    if (objects.empty())
        throw Base::Error("No active object is called '{}'.", name);
    // A shown object is preferred, so that a hidden namesake ahead of it does not supply the
    // reason.
    const auto visible = std::ranges::find_if(objects, [this](const Ref<SceneObject>& each) { return Shows(*each); });
    const SceneObject& object = visible != objects.end() ? **visible : *objects.front();
    const std::vector<Vec2> points = PointsToTry(object);
    // Comes before the hidden check, because an object clipped away entirely has lost its graphics
    // in the constructor and would be reported as hidden.
    if (points.empty())
        throw Base::Error("{} is off screen.", object.Path());
    if (visible == objects.end())
        throw Base::Error("{} is hidden.", object.Path());
    if (const Ref<SceneObject> cover = Pointer::Hit(points.front()))
        throw Base::Error("{} is covered by {}.", object.Path(), cover->Path());
    throw Base::Error("{} takes no touches.", object.Path());
}

}  // namespace Play
