/*
 * Adds hit points and a collider to the basic block. Damage leads to a bump while hit points
 * remain and to the death animation at 0, and showing a block resets whatever an earlier animation
 * left behind.
 */
#include "Game/World/Voxels/DestructibleVoxel.h"

#include "Game/World/Voxels/VoxelParameters.h"

namespace Game {

using Base::BigInteger;

void DestructibleVoxel::SetHP(const BigInteger& value) {
    hp = BigInteger::Max(value, 0);
    if (hp > 0)
        Show();
}

void DestructibleVoxel::TakeDamage(const BigInteger& damages, AttackHit::Origin origin) {
    // A zombie has no hit points and so counts as dead already; this lets a hit bring it down, but
    // only while it stands still.
    const bool isIdleZombie = IsZombieVoxel() && IsVisible() && !IsAnimating();
    if (IsDead() && !isIdleZombie)
        return;
    hitOrigin = origin;
    hp = BigInteger::Max(hp - damages, 0);
    if (IsDead())
        Death();
    else
        Bump();
}

void DestructibleVoxel::Bump() {
    if (!IsAnimating())
        Play(BumpAnim());
}

Engine::Routine DestructibleVoxel::BumpAnim() {
    mainCollider->SetEnabled(true);
    const VoxelParameters& shapes = *VoxelParameters::Instance();
    co_await Animate(&shapes.bumpSizeCurve, &shapes.bumpColorCurve, shapes.bumpColor);
}

void DestructibleVoxel::ResetDisplayAndAnim() {
    StopAnimation();
    // A stopped animation leaves its size and flash where they were.
    view->SetLocalScale(Base::Vec3(1));
    SetAdditiveColor(Base::kBlack);
    mainCollider->SetEnabled(true);
}

bool DestructibleVoxel::SanityCheck() {
    if (!IsVisible() || !IsDead() || IsZombieVoxel())
        return false;
    // The maximum is above 0 here, so SetHP also shows the block again, which cancels a death
    // under way.
    SetHP(maxHP);
    return true;
}

void DestructibleVoxel::Show() {
    BaseVoxel::Show();
    ResetDisplayAndAnim();
}

void DestructibleVoxel::Hide() {
    BaseVoxel::Hide();
    mainCollider->SetEnabled(false);
}

void DestructibleVoxel::OnDeathStarted() {
    // Rays pass through the block while it is still shrinking.
    mainCollider->SetEnabled(false);
}

}  // namespace Game
