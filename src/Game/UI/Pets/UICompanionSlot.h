#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// What a place of the deck shows while it holds no pet: a lock, a price, or that it is free.
class UICompanionSlot : public Engine::Behaviour {
public:
    // Only a Locked slot can be bought; a FullLock one waits for the slot before it.
    enum class Status { FullLock, Locked, Unassigned, Assigned };

    void SetPrice(int value);
    Status GetStatus() const { return status; }
    void SetStatus(Status value);
    void CheckButton(int diamonds);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::SceneObject> notAssign;
    Engine::Ref<Engine::SceneObject> fullyLocked;
    Engine::Ref<Engine::SceneObject> locked;
    Engine::Ref<Engine::Label> unlockPrice;
    int price = 0;
    Status status = Status::FullLock;

    DESCRIBE(UICompanionSlot, Engine::Behaviour, buttonImage, notAssign, fullyLocked, locked, unlockPrice)
};

}  // namespace Game
