/*
 * Runs the five kinds of power-up as coroutines that share one shape: BeginRun, a wait until a
 * world is displayed, a request for InUse, then a loop until the in-use time is reached. The
 * routines only read the two timers, which are advanced from outside between steps. Comet and
 * dragon hit the world themselves; the other three switch a GameManager boost on in the routine
 * and off in OnStop, so OnStop must follow every such run, cancelled or not.
 */
#include "Game/PowerUps/PowerUpKinds.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/PlayerStat.h"
#include "Game/PowerUps/PowerUpRules.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/World/WorldManager.h"

namespace Game {

using Base::BigInteger;
using Engine::NextFrame;
using Engine::Routine;
using enum StatEffect::Effect;

// Two class names differ from their stat effects: CometPowerUp reads the Meteor ones,
// INeedARaisePowerUp the GoldenTouch ones.
REGISTER(CometPowerUp)
REGISTER(FireAtWillPowerUp)
REGISTER(INeedARaisePowerUp)
REGISTER(DragonKingPowerUp)
REGISTER(SwipeBoostPowerUp)

namespace {

AttackHit PowerUpHit(BigInteger damage) {
    AttackHit hit;
    hit.m_AttackDamage.m_Damage = std::move(damage);
    hit.m_Origin = AttackHit::Origin::PowerUp;
    return hit;
}

bool DamageBoosted() {
    return GameManager::Instance()->DamageBoostEnabled();
}

}  // namespace

// ---- Common ---------------------------------------------------------------------------------------------------------

float PowerUpKind::Cooldown() const {
    // The kind's own reduction and the common one are added, not applied in turn: 20 and 10 take
    // 30 % off, so 60 seconds become 42.
    return PowerUpRules::ReducedCooldown(cooldown, Effect(CooldownReduction()) + Effect(AllPowerUpsCooldownReduction));
}

// Needs a live PowerUpsManager, as the upgrade is looked up there by this power-up's slot.
BigInteger PowerUpKind::PowerValue() const {
    const PowerUpsManager& manager = *PowerUpsManager::Instance();
    const auto slot = static_cast<PowerUpsManager::PowerUpSlotIndex>(manager.GetSlotIndex(*this));
    return manager.GetPowerValue(slot)->GetBigIntegerValueAtCurrentLevel();
}

int PowerUpKind::Effect(StatEffect::Effect effect) {
    return GameManager::Instance()->GetStatEffectIntValue(effect);
}

float PowerUpKind::ExtendedDuration(StatEffect::Effect own) const {
    // With a base of 10, an own bonus of 250 and a common one of 50 the effect lasts 10 + 2.5 +
    // 0.5 = 13 seconds. The casts come before the division, which would otherwise drop the
    // fractions.
    return baseDuration + static_cast<float>(Effect(own)) / 100 + static_cast<float>(Effect(AllPowerUpsDuration)) / 100;
}

// False when there is no world manager at all, so runs keep waiting instead of reaching for it.
bool PowerUpKind::WorldDisplayed() {
    const auto world = WorldManager::Instance();
    return world && world->State() == WorldManager::WorldState::WorldDisplayed;
}

// ---- Comet ----------------------------------------------------------------------------------------------------------

BigInteger CometPowerUp::Damage() const {
    return PowerUpRules::CometDamage(PowerValue(), Effect(MeteorExtraDamage) + Effect(AllPowerUpsExtraStrengthPercent),
                                     DamageBoosted());
}

Routine CometPowerUp::PowerUpRoutine(float startExecutionTime) {
    BeginRun(startExecutionTime);
    co_await NextFrame{};
    while (!WorldDisplayed())
        co_await NextFrame{};
    AskForState(PowerUpState::InUse);
    Announce("comet_launched");
    co_await NextFrame{};
    // Waits on the in-use time, not the waiting time, so a resumed comet falls only for what was
    // left of its fall.
    while (currentInUseExecutionTime < WaitBeforeHitDuration)
        co_await NextFrame{};
    Announce("comet_hit");
    // The damage is worked out at the moment of impact, so a damage boost switched on during the
    // fall still counts.
    WorldManager::Instance()->HitAll(PowerUpHit(Damage()), true);
    Announce("comet_damage");
}

// A normal end says nothing here, since the routine has already announced its last step.
void CometPowerUp::OnStop(bool canceled) {
    if (canceled)
        Announce("canceled");
}

// ---- Fire at will ---------------------------------------------------------------------------------------------------

Routine FireAtWillPowerUp::PowerUpRoutine(float startExecutionTime) {
    BeginRun(startExecutionTime);
    co_await NextFrame{};
    while (!WorldDisplayed())
        co_await NextFrame{};
    // The boost is on before InUse is requested, so no in-use step passes without it.
    GameManager::Instance()->ActivatePetsFireBoost(petsExtraAttackSpeedPercentage);
    Announce("fire_boost_start");
    AskForState(PowerUpState::InUse);
    // Done() asks for EffectDuration() at each step, so a duration bonus gained during the run
    // extends it.
    while (!Done())
        co_await NextFrame{};
}

void FireAtWillPowerUp::OnStop(bool canceled) {
    GameManager::Instance()->DeactivatePetsFireBoost();
    Announce(canceled ? "canceled" : "fire_boost_stop");
}

// ---- Golden touch ---------------------------------------------------------------------------------------------------

Routine INeedARaisePowerUp::PowerUpRoutine(float startExecutionTime) {
    BeginRun(startExecutionTime);
    // Switched on before the wait, unlike the other boosts, so it is already active when the next
    // world is displayed.
    GameManager::Instance()->ActivateINeedARaiseBoost();
    // A resumed run gilds at once: the world it gilded before the restart is being rebuilt gilded.
    if (startExecutionTime <= 0) {
        co_await NextFrame{};
        while (!WorldDisplayed())
            co_await NextFrame{};
    }
    Announce("gold_boost_start");
    AskForState(PowerUpState::InUse);
    while (!Done())
        co_await NextFrame{};
}

void INeedARaisePowerUp::OnStop(bool canceled) {
    GameManager::Instance()->DeactivateINeedARaiseBoost();
    Announce(canceled ? "canceled" : "gold_boost_stop");
}

// ---- Dragon ---------------------------------------------------------------------------------------------------------

BigInteger DragonKingPowerUp::Damage() const {
    return PowerUpRules::DragonDamage(PowerValue(), Effect(DragonKingDamage) + Effect(AllPowerUpsExtraStrengthPercent),
                                      DamageBoosted());
}

Routine DragonKingPowerUp::PowerUpRoutine(float startExecutionTime) {
    BeginRun(startExecutionTime);
    // A dragon that was already in use when saved does not fly in again, nor wait for a world; the
    // hit loop below does that check.
    if (startExecutionTime > 0) {
        Announce("dragon_skip_appearance");
    } else {
        co_await NextFrame{};
        while (!WorldDisplayed())
            co_await NextFrame{};
        Announce("dragon_start_appear");
        // The waiting time already includes the wait for a world, so the appearance is measured
        // from here: after 3 seconds of waiting, a 2 second appearance ends at 5.
        const float appeared = currentWaitingExecutionTime + WaitForAppearanceDuration;
        while (currentWaitingExecutionTime < appeared)
            co_await NextFrame{};
        Announce("dragon_appeared");
    }
    AskForState(PowerUpState::InUse);
    // The first breath comes one interval after the dragon is in use, not at once.
    Base::DateTime nextHit = Engine::Time::Now().AddSeconds(HitInterval);
    while (!Done()) {
        if (const Base::DateTime now = Engine::Time::Now(); WorldDisplayed() && now > nextHit) {
            // Counted from now rather than from the missed time, so a long gap between worlds
            // brings one breath, not a burst to catch up. While no world is displayed `nextHit`
            // stays in the past, and the breath falls on the first step that has a world.
            nextHit = now.AddSeconds(HitInterval);
            WorldManager::Instance()->HitAll(PowerUpHit(Damage()), false);
        }
        co_await NextFrame{};
    }
}

void DragonKingPowerUp::OnStop(bool canceled) {
    Announce(canceled ? "canceled" : "dragon_leave");
}

// ---- Thunder swipe --------------------------------------------------------------------------------------------------

Routine SwipeBoostPowerUp::PowerUpRoutine(float startExecutionTime) {
    BeginRun(startExecutionTime);
    co_await NextFrame{};
    while (!WorldDisplayed())
        co_await NextFrame{};
    GameManager::Instance()->SetSwipeBoostEnabled(true);
    Announce("swipe_boost_start");
    AskForState(PowerUpState::InUse);
    while (!Done())
        co_await NextFrame{};
}

void SwipeBoostPowerUp::OnStop(bool canceled) {
    GameManager::Instance()->SetSwipeBoostEnabled(false);
    Announce(canceled ? "canceled" : "swipe_boost_stop");
}

}  // namespace Game
