/*
 * Searches scene trees, adds or removes parts of objects, and measures what renderers cover. The
 * searches walk depth first from a given object or from each scene root in turn. The bounds build
 * on one another: those of single renderers are merged into an object's world box, whose corners
 * are then taken into a camera's space.
 */
#include "QZR/Extensions/GameObjectExtensions.h"

#include "Base/Errors.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "QZR/Extensions/TransformExtensions.h"

namespace QZR::GameObjectExtensions {

using Base::Ref;
using Base::Vec3;
using Engine::SceneObject;

void StopAndStartCoroutine(const Ref<Engine::Behaviour>& host, Engine::RoutineHandle& coroutine,
                           Engine::Routine routine) {
    host->RestartRoutine(coroutine, std::move(routine));
}

void DestroyCoroutine(const Ref<Engine::Behaviour>& host, Engine::RoutineHandle& coroutine) {
    Hollowpine::DestroyCoroutine(host, coroutine);
}

void DestroyAllChildren(SceneObject& object) {
    DestroyImmediateAllChildren(object);
}

bool IsInLayerMask(const SceneObject& object, int layerMask) {
    // The mask with 31 keeps the shift within the width of an int. Layer 3 with mask 8 gives 8 >>
    // 3 = 1, so it is in the mask.
    return (layerMask >> (object.Layer() & 31) & 1) != 0;
}

Engine::Component& EnsureExists(SceneObject& object, const Base::Type& componentType) {
    // Checked before the search, so an unsuitable class throws even if the object has a matching
    // component. The cast at the end relies on this check.
    if (!componentType.IsA(typeid(Engine::Component)) || !componentType.create)
        throw Base::ArgumentError("{} is not a component that can be added.", componentType.Name());
    for (const auto& owned : object.Components()) {
        Engine::Component& component = *owned;
        const Base::Type* type = Base::Type::Find(typeid(component));
        // A component of a derived class counts as well, while one already destroyed is passed
        // over and a new one is added.
        if (type && type->IsA(*componentType.id) && !component.IsDestroyed())
            return component;
    }
    // Ownership passes from the created object to the scene object through release, with no owner
    // in between but the new pointer.
    return object.Add(
        std::unique_ptr<Engine::Component>(static_cast<Engine::Component*>(componentType.create().release())));
}

Ref<SceneObject> Find(std::string_view name) {
    for (SceneObject* root : Engine::Scene::Roots()) {
        if (Ref<SceneObject> found = FindRecursive(*root, name))
            return found;
    }
    return {};
}

Objects GetChildren(SceneObject& root) {
    Objects descendants;
    for (SceneObject* child : root.Children()) {
        descendants.emplace_back(child);
        std::ranges::move(GetChildren(*child), std::back_inserter(descendants));
    }
    return descendants;
}

Objects FindObjectsWithTagAll(SceneObject& root, std::string_view tag) {
    Objects found = GetChildren(root);
    // The root goes in front before filtering, so its own tag is tested too and the result keeps
    // the order of the tree.
    found.emplace(found.begin(), root);
    std::erase_if(found, [tag](const Ref<SceneObject>& object) { return object->Tag() != tag; });
    return found;
}

Objects FindObjectsWithTagAll(std::string_view tag) {
    Objects found;
    for (SceneObject* root : Engine::Scene::Roots())
        std::ranges::move(FindObjectsWithTagAll(*root, tag), std::back_inserter(found));
    return found;
}

Base::Bounds GetWorldBounds(const Engine::Renderer& renderer) {
    const SceneObject& owner = renderer.Owner();
    if (const auto* mesh = dynamic_cast<const Engine::MeshRenderer*>(&renderer))
        return mesh->WorldBounds();
    // The owner's position stands as the answer for other kinds of renderer and for a line without
    // points.
    Base::Bounds bounds{owner.Position(), owner.Position()};
    if (const auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(&renderer)) {
        // Each corner is transformed by itself, since rotation can make any of them the outermost.
        // A size of (2, 4) gives local corners at x ±1 and y ±2.
        const Vec3 first = owner.TransformPoint({-sprite->size / 2.0f, 0});
        bounds = {first, first};
        for (const Base::Vec2& corner : {Base::Vec2(-1, 1), {1, 1}, {1, -1}})
            bounds.Encapsulate(owner.TransformPoint({corner * sprite->size / 2.0f, 0}));
    } else if (const auto* line = dynamic_cast<const Engine::LineRenderer*>(&renderer)) {
        bool first = true;
        for (const Vec3& point : line->positions) {
            const Vec3 world = line->useWorldSpace ? point : owner.TransformPoint(point);
            // The first point replaces the starting box, otherwise the owner's position would
            // stretch the bounds of a line drawn elsewhere.
            if (first)
                bounds = {world, world};
            else
                bounds.Encapsulate(world);
            first = false;
        }
    }
    return bounds;
}

Base::Bounds GetMaxBounds(SceneObject& object) {
    Base::Bounds bounds{object.Position(), object.Position()};
    for (const auto& renderer : object.GetAllInChildren<Engine::MeshRenderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    for (const auto& sprite : object.GetAllInChildren<Engine::SpriteRenderer>())
        bounds.Encapsulate(GetWorldBounds(*sprite));
    for (const auto& line : object.GetAllInChildren<Engine::LineRenderer>()) {
        // An empty line would add its owner's position, where nothing is drawn.
        if (!line->positions.empty())
            bounds.Encapsulate(GetWorldBounds(*line));
    }
    return bounds;
}

std::array<Vec3, 4> GetWorldCorners(SceneObject& object, const SceneObject& cameraTransform) {
    const Base::Bounds world = GetMaxBounds(object);
    const Vec3 center = cameraTransform.InverseTransformPoint(world.Center());
    // Starting from the centre adds nothing extra, as it lies within the eight corners added
    // below. All eight are needed because a turned camera can make any of them an extreme.
    Base::Bounds seen{center, center};
    for (const float x : {world.min.x, world.max.x}) {
        for (const float y : {world.min.y, world.max.y}) {
            for (const float z : {world.min.z, world.max.z})
                seen.Encapsulate(cameraTransform.InverseTransformPoint({x, y, z}));
        }
    }
    const auto [min, max] = seen;
    // All four corners share the smallest z. For a camera at the origin, unrotated and unscaled,
    // bounds from (-1, -1, 9) to (1, 1, 11) give x and y of ±1 at z 9.
    return {min, Vec3(min.x, max.y, min.z), Vec3(max.x, max.y, min.z), Vec3(max.x, min.y, min.z)};
}

}  // namespace QZR::GameObjectExtensions
