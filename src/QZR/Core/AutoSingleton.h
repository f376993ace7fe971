/*
 * Gives each T one shared instance, built on the first call to Instance and kept across scene
 * loads. When the instance hears of the quit, it raises a flag that stops creation, so later
 * callers get an empty reference and not a new object. The runtime's onShutdown lowers the flag
 * again, after which Instance may create as before.
 */
#pragma once

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/TypeName.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"

namespace QZR {

// A behaviour that makes itself when it is first needed, and outlives scene loads.
template <class T>
class AutoSingleton : public Engine::Behaviour {
public:
    // Empty once the instance has heard of the quit.
    static Base::Ref<T> Instance() {
        if (!instance && !preventAutoCreationOnQuit)
            Create();
        return instance;
    }

    // Looks without creating, unlike Instance, so asking has no side effect.
    static bool Exists() { return static_cast<bool>(instance); }
    static bool HasBeenInstantiated() { return Exists(); }

    // Before the quit is heard a missing instance passes, since Instance would simply create it.
    static void CheckInstanceAccessConditions() {
        if (preventAutoCreationOnQuit)
            throw Base::InvalidOperationError("Accessing instance of {} while application is quiting is forbidden",
                                              Base::ShortTypeName(typeid(T)));
    }

protected:
    void OnQuit() override {
        Base::Log::Info("Application quitting, we won't allow to create anything new from now on for {} {}",
                        Base::ShortTypeName(typeid(T)), Owner().Name());
        // Both steps are needed: with the reference empty and the flag still down, the next call
        // to Instance would create a new object.
        preventAutoCreationOnQuit = true;
        instance = {};
        Engine::Runtime::onShutdown.Add(&AllowCreation);
    }

private:
    static void Create() {
        const std::string name(Base::ShortTypeName(typeid(T)));
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        // Cached before its hooks run, since they may ask for it.
        auto component = std::make_unique<T>();
        instance = *component;
        object.Add(std::move(component));
        Base::Log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created.",
                        Base::FullTypeName(typeid(T)), name);
        object.KeepAcrossScenes();
        Base::Log::Info("[Singleton] gameobject {} set to don't destroy on load", name);
    }

    static void AllowCreation() {
        preventAutoCreationOnQuit = false;
        Engine::Runtime::onShutdown.Remove(&AllowCreation);
    }

    // Statics of a template, so each T has its own flag and instance, and one class's quit does
    // not block another's.
    static inline bool preventAutoCreationOnQuit = false;
    static inline Base::Ref<T> instance;
};

}  // namespace QZR
