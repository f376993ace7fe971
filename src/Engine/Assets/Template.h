#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

#include <filesystem>

namespace Engine {

struct Blueprint;

// A tree of scene objects, written in XML: assets/templates/**/NAME.xml. docs/templates.md gives the language.
class Template : public Asset {
public:
    explicit Template(const std::filesystem::path& file);
    ~Template() override;

    // Under an active parent (or none), the creation and enable hooks have run when this returns.
    SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;

    // The same, returning a component of the new root.
    template <class T>
    T& Instantiate(Ref<SceneObject> parent = {}) const {
        return *Instantiate(parent).Get<T>();
    }

    // Without keeping the plan made for this build, which is about as large as what is built from it: for a template
    // that a game builds once (a scene, a page), or seldom and ahead of need (a popup). Another build plans it again.
    // One that Instantiate has built keeps its plan.
    SceneObject& InstantiateOnce(Ref<SceneObject> parent = {}) const;
    template <class T>
    T& InstantiateOnce(Ref<SceneObject> parent = {}) const {
        return *InstantiateOnce(parent).Get<T>();
    }

    // Planning a large template takes about as long as building it: one built ahead in idle frames may plan first.
    bool IsPlanned() const;
    void Prepare() const override;
    void Check() const override;

    // The engine's own.
    Blueprint& Source() const { return *blueprint; }

private:
    std::unique_ptr<Blueprint> blueprint;

    DESCRIBE(Template, Asset)
};

}  // namespace Engine
