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

// An object that has a say in drawing, with the first component of each kind that it holds, enabled or not: those
// flags are read on each walk, so that switching a component on or off leaves the list as it is.
struct Node {
    std::optional<size_t> parent;
    size_t end = 0;  // past the last node below it
    // The first node from this one on with a graphic that takes touches at or below it: those between hold none.
    size_t nextTouchable = 0;
    // Whether some node below has a canvas or a group, which may undo what this one's mask or group says of touches.
    bool hasCanvasBelow = false;
    bool hasGroupBelow = false;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Graphic* graphic = nullptr;
};

// The nodes under one root canvas, in the order of the tree.
struct Tree {
    Canvas* root = nullptr;
    Base::Ref<const SceneObject> owner;  // a root canvas can go with its object
    uint64_t version = 0;                // the owner's structure version when it was listed
    std::vector<Node> nodes;
};

// Finding the nodes is the slow half of the lists. Objects come and go almost every frame, mostly outside the canvases
// (blocks, shots, effects in the world), so the lists are kept until the structure under a root canvas changes, or
// the set of canvases does.
struct Lists {
    std::vector<Tree> trees;
    std::vector<const Canvas*> canvases;  // every canvas in the scene, by address
    std::optional<uint64_t> sceneVersion;
    std::optional<uint64_t> raycastTargetsVersion;  // when nextTouchable was found
    // What each node of the tree being walked hands down. Kept between walks, which may not nest: filling thousands
    // of entries afresh on every walk cost as much as the walk itself, and an entry is written before it is read.
    std::vector<VisibleGraphic> handedDown;
    size_t lastVisible = 0;  // how many the last collection found, to make room for as many
} lists;

void ForgetNodes() {
    lists = {};
}

AT_STARTUP(Runtime::onShutdown.Add(&ForgetNodes));

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

// What each class of component is to the lists. The scene changes under play almost every frame (effects come and go),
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

// The first component of each kind, as SceneObject::Get finds it.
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
        if (isFirst(roles, kCanvas))
            node.canvas = &dynamic_cast<Canvas&>(component);
        if (isFirst(roles, kGroup))
            node.group = &dynamic_cast<CanvasGroup&>(component);
        if (isFirst(roles, kMask))
            node.mask = &dynamic_cast<Mask&>(component);
        if (isFirst(roles, kGraphic))
            node.graphic = &dynamic_cast<Graphic&>(component);
    }
    return node;
}

void ListNodes(std::vector<Node>& nodes, const SceneObject& object, std::optional<size_t> parent) {
    if (!object.IsActiveInHierarchy())
        return;
    const Node node = NodeOf(object, parent);
    std::optional<size_t> index;
    if (node.canvas || node.group || node.mask || node.graphic) {
        index = parent = nodes.size();
        nodes.push_back(node);
    }
    for (const SceneObject* child : object.Children())
        ListNodes(nodes, *child, parent);
    if (!index)
        return;
    Node& listed = nodes[*index];
    listed.end = nodes.size();
    for (size_t below = *index + 1; below < listed.end && !(listed.hasCanvasBelow && listed.hasGroupBelow); ++below) {
        listed.hasCanvasBelow = listed.hasCanvasBelow || nodes[below].canvas;
        listed.hasGroupBelow = listed.hasGroupBelow || nodes[below].group;
    }
}

// Most nodes under the canvases are graphics that take no touches (labels, the images of reward bursts), and the hit
// test would otherwise look at each of them under every moving finger.
void FindTouchable(std::vector<Node>& nodes) {
    size_t firstOwn = nodes.size(), next = nodes.size();
    for (size_t index = nodes.size(); index-- > 0;) {
        Node& node = nodes[index];
        if (node.graphic && node.graphic->RaycastTarget())
            firstOwn = index;
        if (firstOwn < node.end)
            next = index;
        node.nextTouchable = next;
    }
}

// Whether the lists still hold. A canvas can only stop or start being a root when the structure changes under a root
// canvas (it moves into one or out of one), or when a canvas comes or goes, so the canvases are compared as a set.
bool IsWalkCurrent() {
    if (lists.sceneVersion == Scene::StructureVersion())
        return true;
    if (!lists.sceneVersion)
        return false;
    for (const Tree& tree : lists.trees) {
        const SceneObject* owner = tree.owner.Get();
        if (!owner || owner->StructureVersion() != tree.version)
            return false;
    }
    size_t count = 0;
    bool isSame = true;
    Scene::ForEach<Canvas>([&](const Canvas& canvas) {
        ++count;
        isSame = isSame && std::ranges::binary_search(lists.canvases, &canvas);
    });
    return isSame && count == lists.canvases.size();
}

void RefreshNodes() {
    if (!IsWalkCurrent()) {
        lists.trees.clear();
        lists.canvases.clear();
        for (const Ref<Canvas>& canvas : Scene::FindAll<Canvas>()) {
            lists.canvases.push_back(canvas.Get());
            if (!canvas->IsRoot())
                continue;
            Tree& tree = lists.trees.emplace_back(
                Tree{.root = canvas.Get(), .owner = &canvas->Owner(), .version = canvas->Owner().StructureVersion()});
            ListNodes(tree.nodes, canvas->Owner(), std::nullopt);
        }
        std::ranges::sort(lists.canvases);
        lists.raycastTargetsVersion.reset();
    }
    lists.sceneVersion = Scene::StructureVersion();
    if (lists.raycastTargetsVersion != Graphic::RaycastTargetsVersion()) {
        for (Tree& tree : lists.trees)
            FindTouchable(tree.nodes);
        lists.raycastTargetsVersion = Graphic::RaycastTargetsVersion();
    }
}

Clip ColumnOf(const Canvas& canvas) {
    const Ref<SceneObject> parent = canvas.Owner().Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? ColumnOf(*outer) : Clip{.area = RectOf(canvas).WorldRect()};
}

Clip Narrowed(Clip clip, const Mask& mask) {
    const Rect area = RectOf(mask).WorldRect();
    clip.area = clip.area.Intersection(area);
    if (mask.maskRadius > 0) {
        clip.roundedArea = area;
        clip.radius =
            std::min({mask.maskRadius * std::abs(mask.Owner().WorldScale().x), area.size.x / 2, area.size.y / 2});
    }
    return clip;
}

// What a root canvas gives to the canvases that are sorted on their own under it.
struct Column {
    Clip clip;
    float scale = 1;
};

void Enter(VisibleGraphic& state, const Node& node, Column& column) {
    state.graphic = node.graphic && node.graphic->IsEnabled() ? node.graphic : nullptr;
    if (!node.parent)
        column = {.clip = ColumnOf(*node.canvas), .scale = node.canvas->ScaleFactor()};
    if (node.canvas && (!node.parent || node.canvas->sortingOrder)) {
        state.sortingOrder = node.canvas->sortingOrder.value_or(0);
        state.canvasScale = column.scale;
        state.clip = column.clip;
    }
    if (const CanvasGroup* group = node.group; group && group->IsEnabled()) {
        state.alpha = std::clamp(group->alpha, 0.0f, 1.0f) * (group->ignoreParentGroups ? 1 : state.alpha);
        state.blocksRaycasts = group->blocksRaycasts && (group->ignoreParentGroups || state.blocksRaycasts);
    }
}

// How many nodes ahead of the one walked through their graphics are fetched.
constexpr size_t kFetchedAhead = 8;

// Hands each visible graphic to `action`, from back to front within a sorting order, and the orders as they come.
// Passes over what is below a node when `skipsBelow` says so of the state that the node hands down, and, when
// `isTouchableOnly`, over every graphic that takes no touches.
template <class Action, class SkipsBelow>
void ForEachVisible(Action action, SkipsBelow skipsBelow, bool isTouchableOnly) {
    RefreshNodes();
    std::vector<VisibleGraphic>& handedDown = lists.handedDown;
    for (const Tree& tree : lists.trees) {
        if (handedDown.size() < tree.nodes.size())
            handedDown.resize(tree.nodes.size());
        Column column;
        for (size_t index = 0; index < tree.nodes.size();) {
            // Each graphic is asked whether it is enabled. They lie apart on the heap, and waiting for each in turn
            // was most of the walk: those a few nodes ahead are fetched meanwhile, with the line after each first one
            // so that the flag is among them wherever in its object's first lines it falls.
            if (const size_t ahead = index + kFetchedAhead; ahead < tree.nodes.size() && tree.nodes[ahead].graphic) {
                const char* start = reinterpret_cast<const char*>(tree.nodes[ahead].graphic);
                __builtin_prefetch(start);
                __builtin_prefetch(start + 64);
            }
            const Node& node = tree.nodes[index];
            if (isTouchableOnly && node.nextTouchable != index) {
                index = node.nextTouchable;
                continue;
            }
            if (node.canvas && !node.canvas->IsEnabled()) {
                index = node.end;
                continue;
            }
            VisibleGraphic state = node.parent ? handedDown[*node.parent] : VisibleGraphic{};
            Enter(state, node, column);
            if (state.graphic)
                action(state);
            if (node.mask && node.mask->IsEnabled())
                state.clip = Narrowed(state.clip, *node.mask);
            handedDown[index] = state;
            index = skipsBelow(state, node) ? node.end : index + 1;
        }
    }
}

}  // namespace

bool VisibleGraphic::TakesTouchAt(Vec2 screenPoint) const {
    return graphic->RaycastTarget() && blocksRaycasts && clip.area.Contains(screenPoint) &&
           graphic->GetRectTransform().Contains(screenPoint);
}

std::vector<VisibleGraphic> CollectVisibleGraphics() {
    std::vector<VisibleGraphic> visible;
    visible.reserve(lists.lastVisible);
    ForEachVisible([&](const VisibleGraphic& shown) { visible.push_back(shown); },
                   [](const VisibleGraphic&, const Node&) { return false; }, false);
    lists.lastVisible = visible.size();
    // Most frames hold graphics of one sorting order, or of orders as they come.
    if (!std::ranges::is_sorted(visible, {}, &VisibleGraphic::sortingOrder))
        std::ranges::stable_sort(visible, {}, &VisibleGraphic::sortingOrder);
    return visible;
}

// The last in the tree of the highest order, as in the drawing order, without sorting them all. Nothing below a mask
// that leaves the point out, or a group that lets touches through, can take it, unless a canvas or a group below
// says otherwise.
Ref<Graphic> GraphicAt(Vec2 screenPoint) {
    std::optional<VisibleGraphic> front;
    ForEachVisible(
        [&](const VisibleGraphic& shown) {
            if ((!front || shown.sortingOrder >= front->sortingOrder) && shown.TakesTouchAt(screenPoint))
                front = shown;
        },
        [&](const VisibleGraphic& handedDown, const Node& node) {
            return (!node.hasCanvasBelow && !handedDown.clip.area.Contains(screenPoint)) ||
                   (!node.hasGroupBelow && !handedDown.blocksRaycasts);
        },
        true);
    return front ? front->graphic : nullptr;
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
