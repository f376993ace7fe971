#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class TrailRenderer;
}

namespace Game {

class PetAttackProjectileLogic;
class PetData;
class PetView;

// What the player sees of a shot. In the world it follows a logical projectile and goes with it; in a pet's show-off
// it flies by itself, and reports its arrival. It is pooled: dead, its view is off.
class VisualProjectile : public Engine::Behaviour {
public:
    Base::Event<PetView&, Base::Vec3> onProjHasReachTarget;  // in a show-off

    void InitProjectile(PetAttackProjectileLogic& logic);
    // A scale of 0 is the pet's own.
    void InitProjectile(PetView& shooter, Base::Vec3 start, Base::Vec3 end, float travelDuration, int currentProj,
                        float scale);
    void FireProjectile();
    void Death();

    void SetProjectileColor(Base::Color color);

protected:
    // One flight, in either setting.
    struct Shot {
        Base::Ref<PetData> pet;
        Base::Ref<PetView> shooter;  // gone, when the pet has left the deck
        Base::Vec3 start;
        Base::Vec3 end;
        float travelDuration = 0;
        int index = 0;
        float scale = 0;
        bool isShowOff = false;
    };

    // The shot is known, and the object stands at its start, facing its end.
    virtual void OnInit() {}
    // Straight, unless a family has its own way. It ends with ReachedTarget(), or with the death of the logic.
    virtual Engine::Routine Move();
    // How high above the straight line it is, that far along.
    virtual float Lift(float /*ratio*/) const { return 0; }
    virtual void OnDeath() {}
    // A show-off shot reports its arrival; either kind then goes.
    void ReachedTarget();
    // What one unit of the world measures where it flies: 1, except on a Stage.
    float Unit() const;

    Shot shot;
    Base::Ref<PetAttackProjectileLogic> m_PetAttackProjectileLogic;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin(Shot next);
    Engine::Routine FollowLogic();
    Engine::Routine FlyAlone();
    void MoveAlong(float ratio);
    void OnReachedTarget(PetView& shooter, Base::Vec3 end);

    Engine::Ref<Engine::SceneObject> view;
    bool autoOrient = true;
    std::vector<Engine::Ref<Engine::ParticleSystem>> colorableProjectilePS;
    std::vector<Engine::Ref<Engine::TrailRenderer>> colorableProjectileTrails;

    Base::Vec3 m_PreviousPosition;
    Engine::RoutineHandle flight;

    DESCRIBE(VisualProjectile, Engine::Behaviour, view, autoOrient, colorableProjectilePS, colorableProjectileTrails)
};

}  // namespace Game

// Compiled once, so that a subclass need not include all that the fields above refer to.
extern template const Base::Type& Base::TypeOf<Game::VisualProjectile>();
