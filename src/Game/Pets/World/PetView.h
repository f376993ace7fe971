#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class AnimatorController;
}

namespace Game {

class PetData;
class VFX_LegendaryPet;

// Shows one pet, in the world or in a popup. It holds a model for each family, and every list is by family index.
class PetView : public Engine::Behaviour {
public:
    // The target, the projectile's rank, and its scale (0 for the pet's own).
    static inline Base::Event<PetView&, Base::Vec3, int, float> onPetShowOffAttack;
    // Whether to hide at once, and how many projectiles were shot.
    static inline Base::Event<PetView&, bool, int> onPetCancelShowOff;

    void Init();
    void SetPetData(const Base::Ref<PetData>& pet, bool triggerLegendaryVFX);
    Base::Ref<PetData> GetPetData() const;
    int PetCategoryID() const { return petCategoryID; }
    void SetSizeScale(float scale);
    void Show();
    void Hide();

    void HandleLegendaryVFX(bool activate);
    void EnableFireBubbleVFX();
    void DisableFireBubbleVFX();

    // 0 hovers; -1 and 1 lean into a swing.
    void SetMotion(int motion);
    void Idle() { SetMotion(0); }
    // The clips are stretched to fill these times.
    void FireStart(float warmupDuration);
    void StopFireLoop(float restDuration);
    void StopFire();

    std::span<const Base::Ref<Engine::SceneObject>> GetAllAttackPointsTransform() const;
    Base::Vec3 MainAttackPoint() const;
    Base::Vec3 SecondaryAttackPoint() const;
    // Where the shot of that rank flashes, which for most families is just at its start.
    std::vector<Base::Vec3> MuzzlePoints(Base::Vec3 start, int projectileIndex) const;

    // What one unit of the world measures in a show-off: a staged pet is drawn far larger than its shots.
    float ShowOffUnit() const;

    // One attack for show, at a target or straight ahead.
    void ShowingOff(const Engine::SceneObject& target);
    void ShowingOff();
    void StopProjectilesVFX() { CancelShowOff(false); }
    void HideProjectileVFX() { CancelShowOff(true); }

private:
    struct AnimatorControllerSwitch {
        Engine::OptionalRef<Engine::AnimatorController> defaultAnimatorController;
        Engine::OptionalRef<Engine::AnimatorController> legendaryAnimatorController;

        DESCRIBE_RECORD(AnimatorControllerSwitch, defaultAnimatorController, legendaryAnimatorController)
    };

    struct PetProjectileStartPoints {
        std::vector<Engine::Ref<Engine::SceneObject>> startPoints;

        DESCRIBE_RECORD(PetProjectileStartPoints, startPoints)
    };

    Engine::Animator& ShownAnimator() const;
    void Dress(const PetData& pet, bool isLegendary);
    void FitClip(std::string_view state, std::string_view speedParameter, float duration) const;
    void StartShowOff(Base::Vec3 target, float scale);
    Engine::Routine ProjectileSequence(Base::Vec3 target, float scale);
    void CancelShowOff(bool hideAtOnce);

    std::vector<Engine::Ref<Engine::Animator>> animators;
    std::vector<Engine::Ref<Engine::SceneObject>> views;
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;
    std::vector<Engine::Ref<Engine::MeshRenderer>> legendaryMeshRenderers;
    std::vector<AnimatorControllerSwitch> animatorControllerSwitches;  // may be shorter
    std::vector<PetProjectileStartPoints> projectileStartPoints;
    std::vector<Engine::Ref<VFX_LegendaryPet>> legendaryVFX;
    Engine::Ref<Engine::SceneObject> legendaryVFXGroup;
    Engine::OptionalRef<Engine::SceneObject> mainVFXGroup;
    Engine::OptionalRef<Engine::SceneObject> fireBubbleVFX;

    int petCategoryID = -1;
    Base::Ref<PetData> petData;
    int nbrOfProjectilShot = 0;
    Engine::RoutineHandle projSequence;

    DESCRIBE(PetView, Engine::Behaviour, animators, views, meshRenderers, legendaryMeshRenderers,
             animatorControllerSwitches, projectileStartPoints, legendaryVFX, legendaryVFXGroup, mainVFXGroup,
             fireBubbleVFX)
};

}  // namespace Game
