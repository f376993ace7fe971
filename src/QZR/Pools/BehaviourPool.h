#pragma once

#include "Base/Reflection/TypeOf.h"
#include "QZR/Pools/AbstractPool.h"
#include "QZR/Pools/PoolableBehaviour.h"

#include <stdexcept>

namespace QZR {

// A pool of copies of one poolable object, each told when it is spawned and despawned.
template <class T>
class AbstractPoolableBehaviourPool : public AbstractPool<Base::Ref<T>> {
public:
    void InitWithSize(int, Base::Ref<Engine::SceneObject>) override {
        throw std::logic_error("This type of AbstractPool requires a PoolableBehaviour object to be initialized.");
    }

    // Warns, naming the pool, when there is nothing to copy.
    virtual void InitWithSize(int size, Base::Ref<T> original, std::string_view nameForWarningMessage,
                              Base::Ref<Engine::SceneObject> parent = {}) {
        if (!original)
            Base::Log::Warning("Cannot create Pool {} as the prefab has not been set ({})", nameForWarningMessage,
                               Base::TypeOf<T>().Name());
        InitWithSize(size, original, parent);
    }

    // Without an original the pool stays uninitialised. A second call is refused before it can change what the
    // pool copies when it grows.
    virtual void InitWithSize(int size, Base::Ref<T> original, Base::Ref<Engine::SceneObject> parent = {}) {
        if (!original)
            return;
        if (!this->isInitialized)
            poolable = original;
        AbstractPool<Base::Ref<T>>::InitWithSize(size, parent);
    }

protected:
    // The copy keeps its local pose under the pool's parent.
    Base::Ref<T> CreateObject() override {
        Engine::SceneObject& copy = poolable->Owner().Clone();
        if (this->parentTransform)
            copy.SetParent(this->parentTransform, false);
        return copy.Get<T>();
    }
    void OnObjectSpawned(Base::Ref<T> object) override { object->OnSpawn(); }
    void OnObjectDespawned(Base::Ref<T> object) override { object->OnDespawn(); }

    Base::Ref<T> poolable;
};

// A pool of components on its parent's object, or on objects of their own under it.
template <class T>
class AbstractBehaviourPool : public AbstractPool<Base::Ref<T>> {
public:
    void InitWithSize(int size, Base::Ref<Engine::SceneObject> parent) override {
        if (!parent)
            throw std::logic_error(
                "This type of AbstractPool requires a Transform 'theParentTransform' to be initialized.");
        AbstractPool<Base::Ref<T>>::InitWithSize(size, parent);
    }

protected:
    Base::Ref<T> CreateObject() override { return AddComponentToParentTransform(); }

    virtual Base::Ref<T> AddComponentToParentTransform() { return &this->parentTransform->template Add<T>(); }
    virtual Base::Ref<T> AddGameObjectUnderParentTransform() {
        Engine::SceneObject& object = Engine::SceneObject::Create(std::string(Base::TypeOf<T>().Name()));
        object.SetParent(this->parentTransform, true);
        return &object.Add<T>();
    }
};

class BehaviourPool : public AbstractPoolableBehaviourPool<PoolableBehaviour> {};

}  // namespace QZR
