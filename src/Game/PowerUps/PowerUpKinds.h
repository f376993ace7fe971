#pragma once

#include "Base/BigInteger.h"
#include "Game/PowerUps/PowerUp.h"
#include "Game/PowerUps/StatEffect.h"

namespace Game {

// The five kinds. Two strike the world with damage of their own; three switch on a boost of the game loop for
// as long as they are in use.
class PowerUpKind : public PowerUp {
public:
    float Cooldown() const override;

    // The power-up's upgrade, at its current level.
    Base::BigInteger PowerValue() const;

protected:
    static int Effect(StatEffect::Effect effect);
    // Hundredths of a second of the kind's own bonus, and of the one for all.
    float ExtendedDuration(StatEffect::Effect own) const;
    // A run waits, one fixed step at a time, while the world takes no hits.
    static bool WorldDisplayed();
    bool Done() const { return currentInUseExecutionTime >= EffectDuration(); }

    virtual StatEffect::Effect CooldownReduction() const = 0;

    DESCRIBE(PowerUpKind, PowerUp)
};

// A comet that falls and strikes the whole world once; what the world cannot take goes on to the next ones.
class CometPowerUp : public PowerUpKind {
public:
    float TotalDuration() const override { return WaitBeforeHitDuration + EffectDuration(); }
    Engine::Routine PowerUpRoutine(float startExecutionTime) override;
    void OnStop(bool canceled) override;
    Base::BigInteger Damage() const;

private:
    StatEffect::Effect CooldownReduction() const override { return StatEffect::Effect::MeteorCooldownReduction; }

    float WaitBeforeHitDuration = 1;

    DESCRIBE(CometPowerUp, PowerUpKind, WaitBeforeHitDuration)
};

// The pets shoot faster and harder, in flames.
class FireAtWillPowerUp : public PowerUpKind {
public:
    float EffectDuration() const override { return ExtendedDuration(StatEffect::Effect::FireAtWillExtraDuration); }
    Engine::Routine PowerUpRoutine(float startExecutionTime) override;
    void OnStop(bool canceled) override;

private:
    StatEffect::Effect CooldownReduction() const override { return StatEffect::Effect::FireAtWillCooldownReduction; }

    int petsExtraAttackSpeedPercentage = 50;

    DESCRIBE(FireAtWillPowerUp, PowerUpKind, petsExtraAttackSpeedPercentage)
};

// Gilds the world: its blocks pay more gold while it runs.
class INeedARaisePowerUp : public PowerUpKind {
public:
    float EffectDuration() const override { return ExtendedDuration(StatEffect::Effect::GoldenTouchDuration); }
    Engine::Routine PowerUpRoutine(float startExecutionTime) override;
    void OnStop(bool canceled) override;

private:
    StatEffect::Effect CooldownReduction() const override { return StatEffect::Effect::GoldenTouchCooldownReduction; }

    DESCRIBE(INeedARaisePowerUp, PowerUpKind)
};

// A dragon that flies up to the world and breathes on all of it, again and again.
class DragonKingPowerUp : public PowerUpKind {
public:
    float EffectDuration() const override { return ExtendedDuration(StatEffect::Effect::DragonKingDuration); }
    float TotalDuration() const override { return WaitForAppearanceDuration + EffectDuration(); }
    Engine::Routine PowerUpRoutine(float startExecutionTime) override;
    void OnStop(bool canceled) override;
    Base::BigInteger Damage() const;

private:
    StatEffect::Effect CooldownReduction() const override { return StatEffect::Effect::DragonKingCooldownReduction; }

    float WaitForAppearanceDuration = 2;
    float HitInterval = 0.5f;

    DESCRIBE(DragonKingPowerUp, PowerUpKind, WaitForAppearanceDuration, HitInterval)
};

// Swipes strike with thunder.
class SwipeBoostPowerUp : public PowerUpKind {
public:
    float EffectDuration() const override { return ExtendedDuration(StatEffect::Effect::ThunderSwipeDuration); }
    Engine::Routine PowerUpRoutine(float startExecutionTime) override;
    void OnStop(bool canceled) override;

private:
    StatEffect::Effect CooldownReduction() const override { return StatEffect::Effect::ThunderSwipeCooldownReduction; }

    DESCRIBE(SwipeBoostPowerUp, PowerUpKind)
};

}  // namespace Game
