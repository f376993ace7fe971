#pragma once

#include "Base/Curve.h"
#include "Game/Pets/Projectiles/PetProjectile.h"

#include <span>

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

// The five families whose shots do not fly straight.
namespace Game {

// Appears on one of the pet's attack points, turns towards the sky, waits, and then swoops down in an arc.
class KirinsProjectile : public PetProjectile {
public:
    // A volley stands symmetrically about the middle of an odd number of points.
    static int GetStartingPositionIndex(int currentProjectile, int maxProjectile, int nbrOfProjectile);

private:
    void OnInit() override;
    // The pet's attack points; the volley leaves from the middle ones.
    std::span<const Base::Ref<Engine::SceneObject>> StartingPositions() const;
    Engine::Routine Move() override;

    float YoffsetStartingPos = 0;
    float YoffsetEndingPos = 0;
    float ZoffsetStartingPos = 0;
    float delayBeforeMoving = 0;
    Base::Curve speedCurve = Base::Curve::EaseInOut(0, 0, 1, 1);
    Engine::Ref<Engine::SceneObject> _startPosition;

    DESCRIBE(KirinsProjectile, PetProjectile, YoffsetStartingPos, YoffsetEndingPos, ZoffsetStartingPos,
             delayBeforeMoving, speedCurve)
};

// Leaves from either attack point, and swings out to a random side on its way.
class SwervingProjectile : public PetProjectile {
    Engine::Routine Move() override;
    Base::Vec3 SecondaryStartingPosition() const;
    // Off to one side of the position, by the width of the start circle.
    Base::Vec3 GetARandomPosEdgeOfCircle(Base::Vec3 position, Base::Vec2 direction) const;

    float startCircleSize = 0;

    DESCRIBE(SwervingProjectile, PetProjectile, startCircleSize)
};

class PhoenixProjectile : public SwervingProjectile {};
class SylvanProjectile : public SwervingProjectile {};

// A jet of water that shoots out past its target, holds, and drains away from its source.
class LeviathanProjectile : public PetProjectile {
    void OnInit() override;
    Engine::Routine Move() override;
    Engine::Routine Extend(size_t point);

    std::vector<Engine::Ref<Engine::LineRenderer>> m_lineRenderers;  // the jet, then its core
    float waterGeyserExpensionTime = 0.2f;

    DESCRIBE(LeviathanProjectile, PetProjectile, m_lineRenderers, waterGeyserExpensionTime)
};

// One of the pet's own eggs, lobbed.
class DrabbitsProjectile : public PetProjectile {
    void OnInit() override;
    void SetEggMat(Base::OptionalRef<Engine::Material> material);
    float Lift(float ratio) const override { return YOffsetCurve.Evaluate(ratio) * YOffsetStrength; }

    float YOffsetStrength = 0;
    Base::Curve YOffsetCurve = Base::Curve::EaseInOut(0, 0, 1, 1);
    Engine::Ref<Engine::MeshRenderer> egg;

    DESCRIBE(DrabbitsProjectile, PetProjectile, YOffsetStrength, YOffsetCurve, egg)
};

}  // namespace Game
