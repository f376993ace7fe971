#pragma once

#include "Base/Curve.h"
#include "Base/Subscriptions.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class AttackSystem;
class BehaviourState;
class PetData;
class PetView;
class WorldManager;
struct PetGameData;

// The pet of one deck slot, in the world. The controller stands on the world's axis and its view an orbit's radius
// behind it, so turning the controller flies the pet round the world.
class PetController : public Engine::Behaviour {
public:
    PetController();
    ~PetController() override;

    void Init(int slot);
    // With none it hides and does nothing, and GetPetData() still gives the last one.
    void SetPetData(const Base::Ref<PetData>& petData);
    // Takes the pet that is at its slot now, to a new place on the orbit.
    void TakePetFromDeck();
    void SetGameplayLocks(int locks) { m_GameplayLocks = locks; }
    // The world's size in blocks, and the square of its radius.
    void SetWorldDimensions(int worldSize, float worldRadius2) {
        m_CachedWorldSize = worldSize;
        m_CachedWorldRadius2 = worldRadius2;
    }
    void EnableFireBubbleVFX();
    void DisableFireBubbleVFX();

    // Each slot flies one unit further out than the one before it.
    static float OrbitRadius(float worldRadius2, int slot) { return worldRadius2 + static_cast<float>(slot + 1); }

    int DeckIndex() const { return deckIndex; }
    PetView& GetPetView() const;
    const Base::Ref<PetData>& GetPetData() const { return m_PetData; }
    const PetGameData& GetPetGameData() const;
    Base::Vec3 GetAttackStartPoint() const;
    Base::Vec3 GetAttackSecondaryStartPoint() const;

    // --- For its behaviour tree and its attack system

    bool PetCanAttack() const;
    float GetAttackWarmupDuration() const;
    float GetAttackDuration() const;
    float GetAttackRestDuration() const;
    // Not scaled by the attack speed.
    float GetAttackSequenceDuration() const;
    AttackSystem& GetAttackSystem() const { return *m_AttackSystem; }
    // The tilt and heading at the end of a swing of that many seconds, to the left or the right.
    Base::Vec2 GetNextRotation(float yAngle, float motionDuration) const;
    const Base::Curve& RotationCurve() const { return rotationCurve; }
    void ResetMotion();

private:
    void Update() override;
    void OnDestroy() override { Dismiss(); }

    void Dismiss();
    void AddListeners();
    void OnWorldCreated(WorldManager& world);
    void OnWorldDestroyed() { m_WorldIsAlive = false; }
    void OnWorldDisplayed() { m_WorldIsAlive = true; }
    void OnPetLevelChanged(PetData& pet);
    Engine::Routine StartAfter(float delay);

    float EllipsisRadius() const { return OrbitRadius(m_CachedWorldRadius2, deckIndex); }
    float AtAttackSpeed(float duration, bool scales) const;
    float RandomTilt() const;

    Engine::Ref<PetView> petView;
    int deckIndex = 0;
    int maxVerticalRotation = 30;
    float moveSpeed = 6;
    Base::Curve rotationCurve = Base::Curve::Linear(0, 0, 1, 1);

    Base::Ref<PetData> m_PetData;
    std::unique_ptr<BehaviourState> m_PetBehaviour;
    std::unique_ptr<AttackSystem> m_AttackSystem;
    std::unique_ptr<AttackSystem> dismissedAttackSystem;
    Engine::RoutineHandle delayedStart;
    Base::Subscriptions subscriptions;
    int m_CachedWorldSize = 0;
    float m_CachedWorldRadius2 = 0;
    bool m_WorldIsAlive = false;
    int m_GameplayLocks = 0;

    DESCRIBE(PetController, Engine::Behaviour, petView, deckIndex, maxVerticalRotation, moveSpeed, rotationCurve)
};

}  // namespace Game
