#include "Engine/UI/VisibleGraphics.h"

#include "Engine/Input/Screen.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace Engine {
namespace {

// An object that has a say in drawing. Finding these is the slow half of the walk, so the list of them is kept until
// the scene's structure changes.
struct Node {
    std::optional<size_t> parent;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Graphic* graphic = nullptr;
};

std::vector<Node> nodes;
std::optional<uint64_t> nodesVersion;

void ForgetNodes() {
    nodesVersion.reset();
}

AT_STARTUP(Runtime::onShutdown.Add(&ForgetNodes));

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

// What each class of component is to the walk. The scene changes under play almost every frame (effects come and go),
// so the walk runs as often, and a failed dynamic_cast for each kind on each component was most of its cost.
enum RoleBits : uint8_t { kCanvas = 1, kGroup = 2, kMask = 4, kGraphic = 8 };

// Keyed by the address of the class's type_info: hashing its name cost as much as the casts. A class whose type_info
// had two copies would only be looked at twice.
uint8_t RolesOf(const Component& component) {
    static std::unordered_map<const std::type_info*, uint8_t> roles;
    const std::type_info* type = &typeid(component);
    if (const auto found = roles.find(type); found != roles.end())
        return found->second;
    const Component* address = &component;
    const auto role = static_cast<uint8_t>((dynamic_cast<const Canvas*>(address) ? kCanvas : 0) |
                                           (dynamic_cast<const CanvasGroup*>(address) ? kGroup : 0) |
                                           (dynamic_cast<const Mask*>(address) ? kMask : 0) |
                                           (dynamic_cast<const Graphic*>(address) ? kGraphic : 0));
    return roles.emplace(type, role).first->second;
}

// The first component of each kind, as SceneObject::Get finds it; all but the canvas only when that one is enabled.
Node NodeOf(const SceneObject& object, std::optional<size_t> parent) {
    Node node{.parent = parent};
    uint8_t seen = 0;
    const auto isFirst = [&](uint8_t roles, RoleBits role) {
        const bool first = (roles & role) && !(seen & role);
        seen |= roles & role;
        return first;
    };
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const uint8_t roles = RolesOf(component);
        if (!roles || (!object.IsDestroyed() && component.IsDestroyed()))
            continue;
        const bool isEnabled = component.IsEnabled();
        if (isFirst(roles, kCanvas))
            node.canvas = &dynamic_cast<Canvas&>(component);
        if (isFirst(roles, kGroup) && isEnabled)
            node.group = &dynamic_cast<CanvasGroup&>(component);
        if (isFirst(roles, kMask) && isEnabled)
            node.mask = &dynamic_cast<Mask&>(component);
        if (isFirst(roles, kGraphic) && isEnabled)
            node.graphic = &dynamic_cast<Graphic&>(component);
    }
    return node;
}

void ListNodes(const SceneObject& object, std::optional<size_t> parent) {
    if (!object.IsActiveInHierarchy())
        return;
    const Node node = NodeOf(object, parent);
    if (node.canvas && !node.canvas->IsEnabled())
        return;
    if (node.canvas || node.group || node.mask || node.graphic) {
        nodes.push_back(node);
        parent = nodes.size() - 1;
    }
    for (const SceneObject* child : object.Children())
        ListNodes(*child, parent);
}

void RefreshNodes() {
    if (nodesVersion == Scene::StructureVersion())
        return;
    nodes.clear();
    for (const Ref<Canvas>& canvas : Scene::FindAll<Canvas>()) {
        if (canvas->IsRoot())
            ListNodes(canvas->Owner(), std::nullopt);
    }
    nodesVersion = Scene::StructureVersion();
}

Clip ColumnOf(const Canvas& canvas) {
    const Ref<SceneObject> parent = canvas.Owner().Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? ColumnOf(*outer) : Clip{.area = RectOf(canvas).WorldRect()};
}

Clip Narrowed(Clip clip, const Mask& mask) {
    const Rect area = RectOf(mask).WorldRect();
    const Vec2 min = glm::max(clip.area.min, area.min);
    clip.area = Rect::FromCorners(min, glm::max(min, glm::min(clip.area.Max(), area.Max())));
    if (mask.maskRadius > 0) {
        clip.roundedArea = area;
        clip.radius =
            std::min({mask.maskRadius * std::abs(mask.Owner().WorldScale().x), area.size.x / 2, area.size.y / 2});
    }
    return clip;
}

void Enter(VisibleGraphic& state, const Node& node) {
    state.graphic = node.graphic;
    if (node.canvas && (!node.parent || node.canvas->sortingOrder)) {
        state.sortingOrder = node.canvas->sortingOrder.value_or(0);
        state.canvasScale = node.canvas->ScaleFactor();
        state.clip = ColumnOf(*node.canvas);
    }
    if (const CanvasGroup* group = node.group) {
        state.alpha = std::clamp(group->alpha, 0.0f, 1.0f) * (group->ignoreParentGroups ? 1 : state.alpha);
        state.blocksRaycasts = group->blocksRaycasts && (group->ignoreParentGroups || state.blocksRaycasts);
    }
}

}  // namespace

bool VisibleGraphic::TakesTouchAt(Vec2 screenPoint) const {
    return graphic->raycastTarget && blocksRaycasts && clip.area.Contains(screenPoint) &&
           graphic->GetRectTransform().Contains(screenPoint);
}

std::vector<VisibleGraphic> CollectVisibleGraphics() {
    RefreshNodes();
    std::vector<VisibleGraphic> visible;
    std::vector<VisibleGraphic> handedDown;
    handedDown.reserve(nodes.size());
    for (const Node& node : nodes) {
        VisibleGraphic state = node.parent ? handedDown[*node.parent] : VisibleGraphic{};
        Enter(state, node);
        if (state.graphic)
            visible.push_back(state);
        if (node.mask)
            state.clip = Narrowed(state.clip, *node.mask);
        handedDown.push_back(state);
    }
    std::ranges::stable_sort(visible, {}, &VisibleGraphic::sortingOrder);
    return visible;
}

Ref<Graphic> GraphicAt(Vec2 screenPoint) {
    const std::vector<VisibleGraphic> visible = CollectVisibleGraphics();
    const auto front = std::find_if(visible.rbegin(), visible.rend(),
                                    [&](const VisibleGraphic& shown) { return shown.TakesTouchAt(screenPoint); });
    return front == visible.rend() ? nullptr : front->graphic;
}

Clip ClipOf(const SceneObject& object) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && (canvas->sortingOrder || canvas->IsRoot()))
        return ColumnOf(*canvas);
    const Ref<SceneObject> parent = object.Parent();
    if (!parent)
        return {.area = {Vec2(0), Screen::Size()}};
    const Mask* mask = Enabled<Mask>(*parent);
    return mask ? Narrowed(ClipOf(*parent), *mask) : ClipOf(*parent);
}

}  // namespace Engine
