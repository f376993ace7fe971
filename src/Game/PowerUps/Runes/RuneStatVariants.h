#pragma once

#include "Game/PowerUps/PowerUpID.h"
#include "Game/PowerUps/Runes/RuneStat.h"

namespace Game {

// A rune that belongs to a power-up. The random unlock neither draws nor counts it.
class RuneStat_PowerUp : public RuneStat {
public:
    PowerUpID GetPowerUp() const { return _powerUp; }

private:
    PowerUpID _powerUp{};

    DESCRIBE(RuneStat_PowerUp, RuneStat, _powerUp)
};

// A rune that makes one special biome likelier. Its stat effect names the same biome.
class RuneStat_SpecialBiome : public RuneStat {
public:
    Base::Ref<SpecialBiome> SpecialBiomeUnlock() const { return _specialBiomeUnlock; }

private:
    Base::Ref<SpecialBiome> _specialBiomeUnlock;

    DESCRIBE(RuneStat_SpecialBiome, RuneStat, _specialBiomeUnlock)
};

}  // namespace Game
