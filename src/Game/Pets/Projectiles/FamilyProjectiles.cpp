/*
 * Gives some families a motion of their own through the hooks of the base projectile: OnInit
 * readies one flight, and Move is the coroutine that carries it out frame by frame. Kirin and
 * swerving shots travel along a cubic Bezier curve, the Leviathan jet moves only the ends of its
 * lines, and the Drabbit shot keeps the base flight with a lift added. Each OnInit here calls the
 * base one, which sets colour and size and listens for the end of the logic.
 */
#include "Game/Pets/Projectiles/FamilyProjectiles.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Base/Random.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/World/PetView.h"

namespace Game {
namespace {

using Base::Lerp;
using Base::Vec3;

// Repeated interpolation between neighbouring points gives the cubic curve: t = 0 yields from, t =
// 1 yields to, and first and second only pull the path towards themselves.
Vec3 BezierCurve(Vec3 from, Vec3 first, Vec3 second, Vec3 to, float t) {
    const Vec3 middle = Lerp(first, second, t);
    return Lerp(Lerp(Lerp(from, first, t), middle, t), Lerp(middle, Lerp(second, to, t), t), t);
}

}  // namespace

REGISTER(KirinsProjectile)
REGISTER(PhoenixProjectile)
REGISTER(SylvanProjectile)
REGISTER(LeviathanProjectile)
REGISTER(DrabbitsProjectile)

int KirinsProjectile::GetStartingPositionIndex(int currentProjectile, int maxProjectile, int nbrOfProjectile) {
    if (maxProjectile % 2 == 0) {
        Base::Log::Error("maxProjectile can't be even and it is: {}", maxProjectile);
        return 0;
    }
    const int gap = maxProjectile - nbrOfProjectile;
    // A volley that fills all the points, or outnumbers them, needs no centring and wraps round
    // instead.
    if (gap < 1 || gap > maxProjectile)
        return currentProjectile % maxProjectile;
    const int centred = currentProjectile + gap / 2;
    // An even volley leaves the middle point empty to stay symmetrical. With 5 points and 2 shots
    // the gap is 3, so the shots are centred on 1 and 2; the second has reached the middle, 2, and
    // moves on to 3. Three shots take 1, 2 and 3.
    const bool skipsMiddle = nbrOfProjectile % 2 == 0 && centred >= maxProjectile / 2;
    return centred + skipsMiddle;
}

void KirinsProjectile::OnInit() {
    // Zero makes the base OnInit use the pet's own projectile size, whatever scale a show-off
    // asked for, so this must come before that call.
    shot.scale = 0;
    PetProjectile::OnInit();
    // Cleared so that a reused object without a shooter does not start from the point of its last
    // flight; Move gives up when there is none.
    _startPosition = nullptr;
    if (!shot.shooter)
        return;
    const auto points = StartingPositions();
    const int volley = shot.pet->GetPetGameData().m_NbProjectiles;
    _startPosition = points[GetStartingPositionIndex(shot.index, static_cast<int>(points.size()), volley)];
    Owner().SetPosition(_startPosition->Position());
    Owner().LookAt(shot.end);
}

std::span<const Base::Ref<Engine::SceneObject>> KirinsProjectile::StartingPositions() const {
    return shot.shooter->GetAllAttackPointsTransform();
}

Engine::Routine KirinsProjectile::Move() {
    if (!_startPosition) {
        Base::Log::Warning("KirinProjectile has no startPosition.");
        co_return Death();
    }
    const Vec3 up = _startPosition->Up() * Unit();
    const Vec3 first = _startPosition->Position() + up * YoffsetStartingPos +
                       _startPosition->Forward() * (ZoffsetStartingPos * Unit());
    const Vec3 second = shot.end + up * YoffsetEndingPos;
    // The start goes along with the pet, for as long as the pet is there.
    const auto along = [&](float t) {
        if (_startPosition)
            shot.start = _startPosition->Position();
        return BezierCurve(shot.start, first, second, shot.end, t);
    };

    // The first half of the delay turns the shot: its aim runs backwards along the arc, starting
    // near the far end. The second half is a plain wait, in which it no longer follows the pet.
    for (float t = 0; t < delayBeforeMoving / 2;) {
        t += Engine::Time::Delta();
        Owner().SetPosition(along(0));
        Owner().LookAt(along(1 - speedCurve.Evaluate((t + Engine::Time::Delta()) / delayBeforeMoving)));
        co_await NextFrame();
    }
    co_await Seconds(delayBeforeMoving / 2);

    // The delay is part of the travel duration, so the swoop gets only what is left of it.
    const float flightTime = shot.travelDuration - delayBeforeMoving;
    for (float t = 0; t < flightTime;) {
        const float deltaTime = Engine::Time::Delta();
        t += deltaTime;
        const float eased = speedCurve.Evaluate(t / flightTime);
        Owner().SetPosition(along(eased));
        // On the first frames, and once the curve has reached 1, the shot keeps the direction it
        // has.
        if (eased > 2 * deltaTime && eased < 1)
            Owner().LookAt(along(speedCurve.Evaluate((t + deltaTime) / flightTime)));
        co_await NextFrame();
    }
    ReachedTarget();
}

Vec3 SwervingProjectile::SecondaryStartingPosition() const {
    return shot.shooter->SecondaryAttackPoint();
}

Vec3 SwervingProjectile::GetARandomPosEdgeOfCircle(Vec3 position, Base::Vec2 direction) const {
    return position + Vec3(direction * (startCircleSize * Unit()), 0);
}

Engine::Routine SwervingProjectile::Move() {
    const bool isFromSecondPoint = Base::Random::Range(0, 2) == 1 && shot.shooter;
    // Read once, so unlike a Kirin shot this one does not follow the pet after leaving.
    const Vec3 start = isFromSecondPoint ? SecondaryStartingPosition() : shot.start;
    // Both control points lean the same way.
    const Base::Vec2 side = Base::Normalized(Base::Random::InsideUnitCircle());
    const Vec3 first = GetARandomPosEdgeOfCircle(start, side);
    const Vec3 second = GetARandomPosEdgeOfCircle(shot.end, side);

    for (float t = 0; t < shot.travelDuration;) {
        t += Engine::Time::Delta();
        Owner().SetPosition(BezierCurve(start, first, second, shot.end, t / shot.travelDuration));
        co_await NextFrame();
    }
    // In the world the shot rests at its end until the logic's death event takes it away.
    if (shot.isShowOff)
        ReachedTarget();
}

void LeviathanProjectile::OnInit() {
    PetProjectile::OnInit();
    const Base::Color color = shot.pet->VfxColor();
    const float brightness = (color.r + color.g + color.b) / 3;
    float glow = 1.5f;
    for (const auto& line : m_lineRenderers) {
        // Scaled so that the three channels average the glow: (1, 0.5, 0) averages 0.5, so a glow
        // of 1.5 triples it to (3, 1.5, 0). Lines after the first get 2.
        line->SetColor("_Color", (color * (glow / brightness)).WithAlpha(color.a));
        // Both ends begin at the source, giving a jet without length, and Extend relies on the two
        // entries being there.
        line->positions.assign(2, shot.start);
        glow = 2;
    }
}

Engine::Routine LeviathanProjectile::Move() {
    co_await Extend(1);
    // The hold leaves out the time of the first Extend but not of the second: a travel of 0.5 with
    // an expansion of 0.2 runs 0.2 + 0.3 + 0.2 = 0.7 seconds, unless the logic's end cuts it
    // short.
    co_await Seconds(shot.travelDuration - waterGeyserExpensionTime);
    co_await Extend(0);
    ReachedTarget();
}

Engine::Routine LeviathanProjectile::Extend(size_t point) {
    constexpr float kReach = 1.5f;
    for (float t = 0; t < waterGeyserExpensionTime; t += Engine::Time::Delta()) {
        for (const auto& line : m_lineRenderers)
            line->positions[point] = Base::LerpUnclamped(shot.start, shot.end, t / waterGeyserExpensionTime * kReach);
        co_await NextFrame();
    }
}

void DrabbitsProjectile::OnInit() {
    PetProjectile::OnInit();
    SetEggMat(shot.pet->GetEggParameter().eggMaterial);
}

void DrabbitsProjectile::SetEggMat(Base::OptionalRef<Engine::Material> material) {
    egg->material = std::move(material);
}

}  // namespace Game
