#pragma once

#include "Base/TypeName.h"
#include "Engine/Scene/Scene.h"
#include "QZR/Core/QZRBehaviour.h"

namespace QZR {

// A behaviour that outlives scene loads and turns later copies away. It is made on demand when the scene has none.
template <class T>
class PersistentSingleton : public QZRBehaviour {
public:
    static Base::Ref<T> Instance() {
        if (!instance)
            instance = Engine::Scene::FindFirst<T>();
        if (!instance)
            instance = Engine::SceneObject::Create(Base::FullTypeName(typeid(T))).Add<T>();
        return instance;
    }

protected:
    void OnCreate() override {
        if (instance && instance != this) {
            Owner().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
    }

private:
    static inline Base::Ref<T> instance;
};

}  // namespace QZR
