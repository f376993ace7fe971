#pragma once

#include "Base/Log.h"
#include "Base/Object.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace QZR {

// Objects made ahead of use, handed out by Spawn and taken back by Despawn. A pool that runs dry grows by half its
// size. It owns what it made, available or handed out, and never switches their objects on or off: that is for the
// spawn and despawn notifications of the kind of pool. H is how the pool holds one of its objects.
template <class H>
class AbstractPool : public Base::Object {
public:
    // Once; a second call is refused with a warning.
    virtual void InitWithSize(int size, Base::Ref<Engine::SceneObject> parent) {
        if (activeObjects) {
            Base::Log::Warning("The pool is already initialised with {} objects", currentStackSize);
            return;
        }
        parentTransform = parent;
        activeObjects.emplace();
        stack.reserve(size_t(std::max(size, 0)));
        Refill(size);
        isInitialized = true;
    }

    virtual void Refill(int extraSize) {
        for (int index = 0; index < extraSize; ++index)
            stack.push_back(CreateObject());
        currentStackSize += std::max(extraSize, 0);
    }

    virtual H Spawn() {
        if (!activeObjects) {
            Base::Log::Warning("Trying to spawn objects from a null Pool");
            return {};
        }
        if (int(activeObjects->size()) == currentStackSize || stack.empty()) {
            Refill(std::max(1, (int(activeObjects->size()) + 1) / 2));
            Base::Log::Warning("Refilled stack. New size = {}", currentStackSize);
        }
        H object = std::move(stack.back());
        stack.pop_back();
        activeObjects->push_back(object);
        OnObjectSpawned(object);
        return object;
    }

    // Adopts an object made elsewhere: it is the next one spawned.
    virtual void Pool(H object) {
        stack.push_back(std::move(object));
        ++currentStackSize;
    }

    // One that is not handed out (returned already, or never spawned) is left alone, so that the stack never holds
    // an object twice.
    virtual void Despawn(H object) {
        if (!activeObjects)
            return;
        const auto found = std::ranges::find(*activeObjects, object);
        if (found == activeObjects->end())
            return;
        activeObjects->erase(found);
        stack.push_back(object);
        OnObjectDespawned(object);
    }

    virtual void DespawnAll() {
        if (!activeObjects)
            return;
        for (H& object : *activeObjects) {
            OnObjectDespawned(object);
            stack.push_back(object);
        }
        activeObjects->clear();
    }

    bool IsPooled(const H& object) const { return std::ranges::find(stack, object) != stack.end(); }
    int CurrentPoolSize() const { return currentStackSize; }
    int AvailablesObjectsInPool() const { return int(stack.size()); }
    int ActiveObjects() const { return activeObjects ? int(activeObjects->size()) : 0; }

protected:
    virtual H CreateObject() = 0;
    virtual void OnObjectSpawned(H object) = 0;
    virtual void OnObjectDespawned(H object) = 0;

    std::vector<H> stack;                         // its back is the top
    std::optional<std::vector<H>> activeObjects;  // in spawn order; none before InitWithSize
    Base::Ref<Engine::SceneObject> parentTransform;
    bool isInitialized = false;
    int currentStackSize = 0;  // available and handed out
};

// A pool of plain objects, which its subclass makes and is told of.
template <class T>
class AbstractObjectPool : public AbstractPool<std::shared_ptr<T>> {};

}  // namespace QZR
