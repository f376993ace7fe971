#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

// The engine's own: owns the objects, and runs the hooks of creation, activation and destruction.
class Lifecycle {
public:
    static std::vector<SceneObject*>& Roots();
    // Stamps `where` and its ancestors with a new structure version.
    static void NoteStructureChange(SceneObject& where);

    // Brings a tree, or one component, in line with the flags that were just changed.
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);

    static void Attach(SceneObject& object, std::unique_ptr<Component> component);

    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    // Ends a destroyed object's life now. Its memory lasts to the end of the frame, for the calls under way.
    static void Retire(SceneObject& object);

    static void BeginFrame();
    static void EndFrame();
    static void Reset();

    static void LoadScene(std::string_view name);
    // Builds the scenes that LoadAsync was asked for, beside those open.
    static void LoadAdditive();

    // Runs a hook, and logs what it throws.
    static void Run(Component& component, const char* hook, Base::FunctionRef<void()> call);

private:
    static void Spread(SceneObject& object, std::vector<Component*>& changed);
    static void MarkDestroyed(SceneObject& object);
    static void Create(Component& component);
    static void Finish(Component& component);
    static void Retire(Component& component);
    static void Expire(SceneObject& object);
    static void FreeDestroyed();
};

}  // namespace Engine
