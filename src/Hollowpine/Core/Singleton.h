#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace Hollowpine {

// What the scene singletons share, whatever their class.
class SingletonBase : public Engine::Behaviour {
public:
    // Turns true only once every quit handler has run, so that they can still reach each other.
    static bool Quitting();

    bool Persistent() const { return _persistent; }

protected:
    bool _persistent = false;

    DESCRIBE(SingletonBase, Engine::Behaviour, _persistent)
};

// A manager that stands once in the scene: `class Shop : public Hollowpine::Singleton<Shop>`.
// A persistent one outlives scene loads and turns later copies away. Any other counts only while its object is active.
template <class T>
class Singleton : public SingletonBase {
public:
    // Empty when there is none, and while the program quits.
    static Base::Ref<T> Instance() {
        if (Quitting())
            return {};
        return HasPersistentInstance() ? _instance : Search();
    }

protected:
    // In place of OnCreate. A copy that is turned away never gets here.
    virtual void OnAwake() {}

private:
    void OnCreate() final {
        if (HasPersistentInstance() && _instance != this) {
            Owner().Destroy();
            return;
        }
        if (_persistent) {
            Owner().KeepAcrossScenes();
            Search();
        } else {
            _instance = static_cast<T*>(this);
        }
        OnAwake();
    }

    static bool HasPersistentInstance() { return _instance && _instance->Persistent(); }

    // Keeps the oldest, and destroys the objects of the others.
    static Base::Ref<T> Search() {
        Base::Ref<T> oldest = Engine::Scene::FindFirst<T>();
        if (!oldest)
            return {};
        _instance = oldest;
        if (Engine::Scene::Count<T>() > 1) {
            for (const Base::Ref<T>& copy : Engine::Scene::FindAll<T>()) {
                if (copy && copy != oldest)
                    copy->Owner().Destroy();
            }
        }
        return oldest;
    }

    static inline Base::Ref<T> _instance;
};

}  // namespace Hollowpine
