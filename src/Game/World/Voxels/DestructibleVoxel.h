#pragma once

#include "Engine/Physics/Collider.h"
#include "Game/World/AttackHit.h"
#include "Game/World/Voxels/BaseVoxel.h"

namespace Game {

// A block with hit points and gold, which swipes find through its collider.
class DestructibleVoxel : public BaseVoxel {
public:
    const Base::BigInteger& HP() const { return hp; }
    const Base::BigInteger& MaxHP() const { return maxHP; }
    const Base::BigInteger& Gold() const { return gold; }
    // Who dealt its last damage.
    AttackHit::Origin HitOrigin() const { return hitOrigin; }
    bool IsDead() const { return hp <= 0; }
    // Its world had fewer hit points than blocks: it is only for show, and falls with the world.
    bool IsZombieVoxel() const { return maxHP <= 0; }

    // Never below 0. A positive value shows the block; 0 does not hide it.
    void SetHP(const Base::BigInteger& value);
    void SetMaxHP(const Base::BigInteger& value) { maxHP = value; }
    void SetGold(const Base::BigInteger& value) { gold = value; }

    // What exceeds its hit points is the caller's to pass on.
    virtual void TakeDamage(const Base::BigInteger& damages, AttackHit::Origin origin);
    // Never interrupts another animation.
    void Bump();
    void ResetDisplayAndAnim();
    // Revives a block that was left on show without hit points; true if it was.
    bool SanityCheck();

    void Show() override;
    void Hide() override;

protected:
    void OnDeathStarted() override;

    Engine::Ref<Engine::Collider> mainCollider;

private:
    Engine::Routine BumpAnim();

    Base::BigInteger hp;
    Base::BigInteger maxHP;
    Base::BigInteger gold;
    AttackHit::Origin hitOrigin = AttackHit::Origin::Pet;

    DESCRIBE(DestructibleVoxel, BaseVoxel, mainCollider)
};

}  // namespace Game
