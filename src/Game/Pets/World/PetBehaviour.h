#pragma once

#include <memory>

namespace Game {

class PetController;

// A node of a pet's behaviour tree. It ends itself from inside its update, and its parent moves on a frame later.
class BehaviourState {
public:
    explicit BehaviourState(PetController& controller) : controller(controller) {}
    virtual ~BehaviourState() = default;

    bool IsActive() const { return m_IsActive; }
    void Start();
    void Update(float deltaTime);
    void End();

protected:
    virtual void OnStart() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnEnd() {}

    PetController& controller;  // owns the tree

private:
    bool m_IsActive = false;
};

// Warm-up, attack and rest until the attack sequence is over; a swing to another place on the orbit; a pause; again.
std::unique_ptr<BehaviourState> MakePetBehaviour(PetController& controller);

}  // namespace Game
