/*
 * Drives a pet through its attacks and moves as a tree of states. The controller starts and
 * updates the root, each Sequence updates its current child, and the leaves count time and call
 * the controller, its view and its attack system. A node that is done calls End on itself, and its
 * parent sees that through IsActive on its next update. Start has to come before Update or End.
 */
#include "Game/Pets/World/PetBehaviour.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Pets/Combat/AttackSystem.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/World/PetController.h"
#include "Game/Pets/World/PetView.h"

namespace Game {

void BehaviourState::Start() {
    if (std::exchange(m_IsActive, true))
        return Base::Log::Error("Tried to start an already active BehaviourState.");
    OnStart();
}

void BehaviourState::Update(float deltaTime) {
    if (!m_IsActive)
        return Base::Log::Error("Tried to update inactive BehaviourState.");
    OnUpdate(deltaTime);
}

void BehaviourState::End() {
    if (!m_IsActive)
        return Base::Log::Error("Tried to end and already inactive BehaviourState.");
    OnEnd();
    // Falls after OnEnd, so the node still counts as active during its own clean-up.
    m_IsActive = false;
}

namespace {

// A leaf that lasts for a time, which is asked anew in each frame: the attack speed can change.
class TimedState : public BehaviourState {
public:
    using BehaviourState::BehaviourState;

protected:
    virtual float Duration() const = 0;
    virtual bool IsHeld() const { return false; }

    void OnStart() override { elapsed = 0; }
    void OnUpdate(float deltaTime) override {
        // Held time does not count: the state goes on from the same elapsed once it is released.
        if (IsHeld())
            return;
        elapsed += deltaTime;
        // Time past the end is not carried over: reaching 0.6 of 0.5 seconds loses 0.1. A duration
        // of 0 ends at the first update that is not held.
        if (elapsed >= Duration())
            End();
    }

    float elapsed = 0;
};

struct WarmupState : TimedState {
    using TimedState::TimedState;
    float Duration() const override { return controller.GetAttackWarmupDuration(); }
    bool IsHeld() const override { return !controller.PetCanAttack(); }
    void OnStart() override {
        TimedState::OnStart();
        // The view gets the duration as it is now; a later change of attack speed moves only the
        // end of the state.
        controller.GetPetView().FireStart(Duration());
    }
};

struct AttackState : TimedState {
    using TimedState::TimedState;
    float Duration() const override { return controller.GetAttackDuration(); }
    bool IsHeld() const override { return !controller.PetCanAttack(); }
    void OnStart() override {
        TimedState::OnStart();
        controller.GetAttackSystem().StartAttack();
    }
    void OnEnd() override {
        controller.GetPetView().StopFireLoop(controller.GetAttackRestDuration());
        controller.GetAttackSystem().EndAttack();
    }
};

struct RestState : TimedState {
    using TimedState::TimedState;
    // Rest does not override IsHeld, so it runs out even while the pet cannot attack.
    float Duration() const override { return controller.GetAttackRestDuration(); }
    void OnEnd() override { controller.GetPetView().StopFire(); }
};

struct MoveState : TimedState {
    using TimedState::TimedState;
    float Duration() const override { return controller.GetPetGameData().GetMoveDuration(); }
    void OnStart() override {
        TimedState::OnStart();
        from = controller.Owner().LocalEulerAngles();
        to = controller.GetNextRotation(from.y, Duration());
        controller.GetPetView().SetMotion(to.y > from.y ? -1 : 1);
    }
    void OnUpdate(float deltaTime) override {
        TimedState::OnUpdate(deltaTime);
        // The base update may have just ended the state and put the pet at its goal, which a
        // further turn would undo. While active, elapsed is below the duration, so the division is
        // by more than 0.
        if (IsActive())
            TurnTo(Base::Lerp(from, to, controller.RotationCurve().Evaluate(elapsed / Duration())));
    }
    void OnEnd() override {
        controller.ResetMotion();
        TurnTo(to);
    }
    void TurnTo(Base::Vec2 angles) const { controller.Owner().SetEulerAngles({angles, 0}); }

    Base::Vec2 from;  // tilt and heading
    Base::Vec2 to;
};

struct MoveEndState : TimedState {
    using TimedState::TimedState;
    float Duration() const override { return controller.GetPetGameData().GetMoveEndDuration(); }
    void OnStart() override {
        controller.ResetMotion();
        TimedState::OnStart();
    }
};

// Runs its children in order.
template <class... Children>
class Sequence : public BehaviourState {
public:
    explicit Sequence(PetController& owner) : BehaviourState(owner), subStates{std::make_unique<Children>(owner)...} {}

protected:
    virtual bool RunsAgain() const { return false; }

    void OnStart() override {
        index = 0;
        subStates[index]->Start();
    }
    void OnUpdate(float deltaTime) override {
        // Looks before updating, so the next child starts on the update after the last one ended,
        // and has its own first update at once. With three children, index 2 goes to 0, where the
        // sequence ends unless it runs again.
        if (!subStates[index]->IsActive()) {
            index = (index + 1) % subStates.size();
            if (index == 0 && !RunsAgain())
                return End();
            subStates[index]->Start();
        }
        subStates[index]->Update(deltaTime);
    }

private:
    std::array<std::unique_ptr<BehaviourState>, sizeof...(Children)> subStates;
    size_t index = 0;
};

struct AttackCycleBehaviour : Sequence<WarmupState, AttackState, RestState> {
    using Sequence::Sequence;
    void OnStart() override {
        controller.ResetMotion();
        Sequence::OnStart();
    }
};

// Its time runs also while the pet cannot attack, and it ends only between two cycles.
struct AttackSequenceBehaviour : Sequence<AttackCycleBehaviour> {
    using Sequence::Sequence;
    // Asked after each cycle: with 5 seconds and cycles of about 2, that is near 2, 4 and 6, and
    // it ends after the third.
    bool RunsAgain() const override { return elapsed < controller.GetAttackSequenceDuration(); }
    void OnStart() override {
        elapsed = 0;
        Sequence::OnStart();
    }
    void OnUpdate(float deltaTime) override {
        Sequence::OnUpdate(deltaTime);
        elapsed += deltaTime;
    }

    float elapsed = 0;
};

using MoveSequenceBehaviour = Sequence<MoveState, MoveEndState>;

struct PetBehaviour : Sequence<AttackSequenceBehaviour, MoveSequenceBehaviour> {
    using Sequence::Sequence;
    bool RunsAgain() const override { return true; }
};

}  // namespace

// The tree comes inactive and needs a Start. It keeps a reference to the controller, which must
// outlive it.
std::unique_ptr<BehaviourState> MakePetBehaviour(PetController& controller) {
    return std::make_unique<PetBehaviour>(controller);
}

}  // namespace Game
