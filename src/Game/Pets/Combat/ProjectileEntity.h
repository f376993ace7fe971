#pragma once

#include "Base/Geometry.h"
#include "Base/Object.h"

#include <memory>

namespace Game {

class ProjectileEntity;

// What a projectile does at its start, on its way and at its end.
class ProjectileLogic : public Base::Object {
public:
    virtual void OnStart() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnEnd() {}

    // Its entity owns it, so the entity is there for as long as the logic is.
    ProjectileEntity& GetProjectileEntity() const { return *m_ProjectileEntity; }
    void SetProjectileEntity(ProjectileEntity& entity) { m_ProjectileEntity = &entity; }

private:
    ProjectileEntity* m_ProjectileEntity = nullptr;
};

// A point that goes from a start to an end in a fixed time. It is never seen: a VisualProjectile follows it.
class ProjectileEntity {
public:
    struct Params {
        Base::Vec3 m_StartPosition;
        Base::Vec3 m_EndPosition;
        float m_TravelDuration = 0;
        std::shared_ptr<ProjectileLogic> m_ProjectileLogic;
    };

    void Initialize(Params journey);
    void Start();
    void Update(float deltaTime);
    void End();
    void Reset();

    bool IsActive() const { return m_Active; }
    bool TravelTimeIsOver() const { return params.m_TravelDuration <= m_CurrentTravelTime; }
    float GetTravelCompletionRatio() const;
    float GetTravelDuration() const { return params.m_TravelDuration; }
    Base::Vec3 GetStartPosition() const { return params.m_StartPosition; }
    Base::Vec3 GetEndPosition() const { return params.m_EndPosition; }
    Base::Vec3 GetInterpolatedPosition() const;

private:
    Params params;
    bool m_Active = false;
    float m_CurrentTravelTime = 0;
};

}  // namespace Game
