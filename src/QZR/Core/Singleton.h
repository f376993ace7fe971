#pragma once

#include "Engine/Scene/Scene.h"
#include "QZR/Core/QZRBehaviour.h"

namespace QZR {

// What the framework's scene singletons share, whatever their class.
class SingletonBase : public QZRBehaviour {
protected:
    // Whether a newcomer gives way. Otherwise it takes over, with an error in the log.
    virtual bool ShouldAutoDestroyIfInstanceExists() const { return false; }

    // Returns whether this one replaces `existing`.
    bool SettleConflict(const std::type_info& type, const Engine::Component& existing);
    static void ReportSeveral();
};

// A behaviour that stands once in the scene, and is found also while its object is inactive.
// A class that overrides OnCreate runs this one's first.
template <class T>
class Singleton : public SingletonBase {
public:
    static Base::Ref<T> Instance() {
        if (instance)
            return instance;
        if (Engine::Scene::Count<T>() > 1)
            ReportSeveral();
        else
            instance = Engine::Scene::FindFirst<T>();
        return instance;
    }

    static bool Exists() { return static_cast<bool>(instance); }

protected:
    void OnCreate() override {
        if (!instance || instance == this || SettleConflict(typeid(T), *instance))
            instance = static_cast<T*>(this);
    }

private:
    static inline Base::Ref<T> instance;
};

}  // namespace QZR
