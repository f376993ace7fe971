/*
 * Drives the life of scene objects and components, and the loading of scenes, over one shared
 * state. A change of activity is first spread through the tree and the index, and then the hooks
 * run. Destruction marks and disables at once but only queues the rest; FreeDestroyed later runs
 * OnDestroy, expires the references and releases the memory. Loads asked for within a frame or a
 * hook wait for EndFrame, so BeginFrame and EndFrame have to bracket the frame's work.
 */
#include "Engine/Scene/Lifecycle.h"

#include "Base/Log.h"
#include "Base/TypeName.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoading.h"

namespace Engine {
namespace {

// A scene built, or to be built, beside the one loaded singly.
struct Additive {
    std::shared_ptr<Scene::LoadOperation> operation;
    // Empty until the scene has been built, and still empty if building it threw.
    Ref<SceneObject> root;
};

struct State {
    std::vector<SceneObject*> roots;
    std::vector<Additive> additive;
    std::shared_ptr<Scene::LoadOperation> nextOperation;  // of nextScene, when LoadAsync asked for it
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Out of the tree and expired, but kept in memory until FreeDestroyed has emptied both queues,
    // because a hook or loop further up the stack may still be using them.
    std::vector<std::unique_ptr<Base::Object>> retired;

    std::string firstScene;
    std::string currentScene;
    std::string nextScene;
    bool isInFrame = false;
    // A count and not a flag, since hooks nest: an OnEnable that activates another object runs
    // that object's hooks inside itself.
    int hooksUnderWay = 0;
} state;

// Neither number is part of State, so Reset does not rewind them and a version remembered from
// before it cannot match a newer one.
uint64_t structureVersion = 0;
uint64_t lastSerial = 0;

}  // namespace

void Scene::Load(std::string_view name) {
    // Hooks also run between frames, and a load would free the objects under them.
    if (state.isInFrame || state.hooksUnderWay > 0)
        state.nextScene = name;
    else
        Lifecycle::LoadScene(name);
}

std::shared_ptr<const Scene::LoadOperation> Scene::LoadAsync(std::string_view name, LoadMode mode) {
    Assets::Load<Template>(name);
    auto operation = std::make_shared<LoadOperation>(LoadOperation{std::string(name), mode});
    if (mode == LoadMode::Single) {
        Load(name);
        // The name alone is not enough. When a hook reloads the current scene, the names already
        // match, but nextScene is still filled, so the operation stays open until EndFrame.
        if (state.currentScene == name && state.nextScene.empty())
            operation->isDone = true;
        else
            state.nextOperation = operation;
    } else {
        state.additive.push_back({operation, {}});
        if (!state.isInFrame && state.hooksUnderWay == 0)
            Lifecycle::LoadAdditive();
    }
    return operation;
}

bool Scene::Exists(std::string_view name) {
    return Assets::Find<Template>(name) != nullptr;
}

std::vector<Scene::OpenScene> Scene::OpenScenes() {
    std::vector<OpenScene> open;
    if (!state.currentScene.empty())
        open.push_back({state.currentScene, true});
    // A scene waiting to be loaded again appears twice, once as loaded and once as not.
    if (!state.nextScene.empty())
        open.push_back({state.nextScene, false});
    for (const Additive& scene : state.additive)
        open.push_back({scene.operation->name, scene.operation->isDone});
    return open;
}

std::vector<SceneObject*> Scene::RootsOf(const OpenScene& scene) {
    std::vector<SceneObject*> roots;
    if (!scene.isLoaded)
        return roots;
    const auto additive =
        std::ranges::find(state.additive, scene.name, [](const Additive& entry) { return entry.operation->name; });
    // When an additive scene bears the name of the current one, the current one is meant.
    if (additive != state.additive.end() && scene.name != state.currentScene) {
        if (additive->root && !additive->root->IsDestroyed())
            roots.push_back(additive->root.Get());
        return roots;
    }
    // The single scene keeps no list of its own. It is what remains of the roots without the kept,
    // additive and destroyed ones, so a root made later by code counts as part of it.
    for (SceneObject* root : state.roots) {
        const bool isAdditive =
            std::ranges::any_of(state.additive, [root](const Additive& entry) { return entry.root.Get() == root; });
        if (!root->IsKeptAcrossScenes() && !isAdditive && !root->IsDestroyed())
            roots.push_back(root);
    }
    return roots;
}

const std::string& Scene::CurrentName() {
    return state.currentScene;
}
const std::string& Scene::FirstName() {
    return state.firstScene;
}
std::span<SceneObject* const> Scene::Roots() {
    return state.roots;
}
uint64_t Scene::StructureVersion() {
    return structureVersion;
}

std::vector<SceneObject*>& Lifecycle::Roots() {
    return state.roots;
}

// Stamps the object and its ancestors, so one comparison tells whether a subtree has changed. With
// A above B above C, a change at B stamps B and A, while C keeps its number.
void Lifecycle::NoteStructureChange(SceneObject& where) {
    ++structureVersion;
    for (SceneObject* object = &where; object; object = object->parent)
        object->structureVersion = structureVersion;
}

void Lifecycle::Run(Component& component, const char* hook, Base::FunctionRef<void()> call) {
    ++state.hooksUnderWay;
    try {
        call();
    } catch (const std::exception& error) {
        Base::Log::Error("{}::{} on {}: {}", Base::ShortTypeName(typeid(component)), hook, component.Owner().Path(),
                         error.what());
    }
    --state.hooksUnderWay;
}

// The whole tree is marked and indexed before any hook runs, so a hook can find its neighbours.
void Lifecycle::Refresh(SceneObject& object) {
    // Plain pointers last through the hooks: what a hook destroys goes to state.retired at most,
    // and is not freed under it.
    std::vector<Component*> changed;
    Spread(object, changed);
    NoteStructureChange(object);
    for (Component* component : changed)
        Create(*component);
    // Judged anew against the present state: if an OnCreate switched the tree off again, nothing
    // is enabled here.
    for (Component* component : changed)
        Refresh(*component);
}

void Lifecycle::Spread(SceneObject& object, std::vector<Component*>& changed) {
    const bool isActive =
        object.isActive && !object.isDestroyed && (!object.parent || object.parent->isActiveInHierarchy);
    // A child depends on its parent only through this flag, so where it stays the same the subtree
    // below needs no visit.
    if (isActive == object.isActiveInHierarchy)
        return;
    object.isActiveInHierarchy = isActive;

    for (const auto& component : object.components) {
        // A component destroyed alone may still be listed here. It takes the other branch even
        // when the object becomes active, and Erase ignores it because it has no bucket.
        if (isActive && !component->isDestroyed) {
            ComponentIndex::Insert(*component);
        } else {
            ComponentIndex::Erase(*component);
            component->OnOwnerInactive();
        }
        changed.push_back(component.get());
    }
    for (SceneObject* child : object.children)
        Spread(*child, changed);
}

void Lifecycle::Create(Component& component) {
    if (component.isCreated || component.isDestroyed || !component.owner->isActiveInHierarchy)
        return;
    // Set before the hook, so an OnCreate that switches its own object off and on does not run a
    // second time.
    component.isCreated = true;
    Run(component, "OnCreate", [&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    // A neighbour's hook may enable a component whose turn has not come; creating it here keeps
    // OnCreate ahead of OnEnable.
    Create(component);
    const bool shouldRun = component.enabled && !component.isDestroyed && component.owner->isActiveInHierarchy;
    if (shouldRun == component.isRunning)
        return;
    // Flipped before the hook, so nested calls see the new state. An OnEnable that disables its
    // own component gets OnDisable before it returns.
    component.isRunning = shouldRun;
    if (shouldRun) {
        component.Schedule();
        Run(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Run(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

// Gives the component its owner, serial and place in the index, but runs no hook; those wait for a
// Refresh.
void Lifecycle::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    component->owner = &object;
    component->serial = ++lastSerial;
    // What is added to a destroyed object is born destroyed, so neither OnCreate nor OnEnable will
    // run for it.
    component->isDestroyed = object.isDestroyed;
    if (object.isActiveInHierarchy)
        ComponentIndex::Insert(*component);
    object.components.push_back(std::move(component));
    NoteStructureChange(object);
}

void Lifecycle::MarkDestroyed(SceneObject& object) {
    object.isDestroyed = true;
    for (const auto& component : object.components)
        component->isDestroyed = true;
    for (SceneObject* child : object.children)
        MarkDestroyed(*child);
}

void Lifecycle::Destroy(SceneObject& object) {
    if (object.isDestroyed)
        return;
    // The marks come first because Spread treats a destroyed object as inactive. That is what
    // makes Refresh clear the index and run OnDisable now.
    MarkDestroyed(object);
    state.doomedObjects.emplace_back(object);
    Refresh(object);
    object.NotifyParentOfChange();
}

void Lifecycle::Destroy(Component& component) {
    if (std::exchange(component.isDestroyed, true))
        return;
    state.doomedComponents.emplace_back(component);
    NoteStructureChange(*component.owner);
    // The object itself stays active, so Spread would not notice anything; the index and the
    // routines are seen to here.
    ComponentIndex::Erase(component);
    component.OnOwnerInactive();
    Refresh(component);
}

void Lifecycle::Finish(Component& component) {
    // Its turn may not have come yet, when a hook of a neighbour destroyed the tree at once.
    Refresh(component);
    // Cleared as it is read, so OnDestroy runs once at most, and not at all for a component that
    // was never created.
    if (std::exchange(component.isCreated, false))
        Run(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::Retire(Component& component) {
    Finish(component);
    component.Expire();
    auto& components = component.owner->components;
    // Searched for only after Finish, since OnDestroy may change the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    state.retired.push_back(std::move(*place));
    components.erase(place);
    NoteStructureChange(*component.owner);
}

void Lifecycle::Retire(SceneObject& object) {
    // Tells whether an OnDestroy below has already retired this same object; the steps after the
    // hooks must not be done twice.
    const Ref<SceneObject> alive = object;
    if (!alive)
        return;
    MarkDestroyed(object);
    std::vector<Component*> components;
    object.ForEachComponent(true, [&](Component& component) { components.push_back(&component); });
    for (Component* component : components)
        Finish(*component);
    if (!alive)
        return;

    NoteStructureChange(object);
    // Only the top leaves its list of siblings. The children stay attached and expire along with
    // it.
    std::erase(object.Siblings(), &object);
    object.NotifyParentOfChange();
    Expire(object);
}

void Lifecycle::Expire(SceneObject& object) {
    object.Expire();
    for (const auto& component : object.components)
        component->Expire();
    for (SceneObject* child : object.children)
        Expire(*child);
    // The lists of children and roots own nothing, so each object of the tree gets its owner here.
    // Its components are freed with it.
    state.retired.emplace_back(&object);
}

void Lifecycle::FreeDestroyed() {
    // A destruction hook may destroy more.
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        // The queue is taken out before the loop, so hooks can add to the fresh one, which the
        // outer loop then picks up. A reference is empty if its target was retired in the
        // meantime.
        for (const auto& component : std::exchange(state.doomedComponents, {})) {
            if (component)
                Retire(*component);
        }
        for (const auto& object : std::exchange(state.doomedObjects, {})) {
            if (object)
                Retire(*object);
        }
    }
    state.retired.clear();
}

void Lifecycle::LoadScene(std::string_view name) {
    // Comes before the teardown, so that if it throws, the current scene is still standing.
    const Template& scene = Assets::Load<Template>(name);
    if (!state.currentScene.empty())
        Base::Log::Guarded("Leaving the scene", [] { Runtime::onLeavingScene.Raise(); });
    // A copy, because the hooks that Destroy runs may add or remove roots.
    for (SceneObject* root : std::vector(state.roots)) {
        if (!root->isKept)
            Destroy(*root);
    }
    FreeDestroyed();

    // Scenes beside the last go with it, but those asked for since are still to come.
    std::erase_if(state.additive, [](const Additive& entry) { return entry.operation->isDone; });
    // Set after the old scene's last hooks and before the new scene's first, so each sees its own
    // name as the current one.
    state.currentScene = name;
    if (state.firstScene.empty())
        state.firstScene = name;
    scene.InstantiateOnce();
    // One that a later load took the place of is never done.
    if (const auto operation = std::exchange(state.nextOperation, {}); operation && operation->name == name)
        operation->isDone = true;
}

void Lifecycle::LoadAdditive() {
    // The size is read on each turn, so scenes that hooks ask for meanwhile are built in this same
    // call.
    for (size_t index = 0; index < state.additive.size(); ++index) {
        if (state.additive[index].operation->isDone)
            continue;
        // Hooks of the new objects may ask for more scenes, which would move the list.
        const std::shared_ptr<Scene::LoadOperation> operation = state.additive[index].operation;
        Base::Log::Guarded("Loading a scene beside the others", [&] {
            SceneObject& root = Assets::Load<Template>(operation->name).InstantiateOnce();
            state.additive[index].root = &root;
        });
        // Set even when building failed, or the scene would be tried again at the end of each
        // frame.
        operation->isDone = true;
    }
}

void Lifecycle::BeginFrame() {
    state.isInFrame = true;
}

void Lifecycle::EndFrame() {
    FreeDestroyed();
    // The name is taken out before the load. A hook of the new scene that asks for another fills
    // it again, and that one waits for the next EndFrame.
    if (!state.nextScene.empty())
        Base::Log::Guarded("Loading a scene", [] { LoadScene(std::exchange(state.nextScene, {})); });
    // Follows the single load, so a scene asked for beside it in the same frame joins the new
    // scene.
    LoadAdditive();
    state.isInFrame = false;
}

void Lifecycle::Reset() {
    state.isInFrame = true;  // a scene that a last hook asks for is never loaded
    // Hooks may make new roots while the old ones go, so this repeats until none is left. Kept
    // objects go too.
    do {
        for (SceneObject* root : std::vector(state.roots))
            Destroy(*root);
        FreeDestroyed();
    } while (!state.roots.empty());
    // Also lowers isInFrame and drops the loads still waiting, whose operations stay undone.
    state = {};
}

}  // namespace Engine
