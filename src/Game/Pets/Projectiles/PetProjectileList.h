#pragma once

#include "Engine/Assets/Template.h"

namespace Game {

// What the pools of visual projectiles are made of: a set for each pet family, in their order.
class PetProjectileList : public Engine::Asset {
public:
    struct PetProjectileSet {
        Base::Ref<Engine::Template> petProjectile;
        std::string petProjectileName;
        int poolSize = 8;

        DESCRIBE_RECORD(PetProjectileSet, petProjectile, petProjectileName, poolSize)
    };

    std::vector<PetProjectileSet> petProjectileSets;

    DESCRIBE(PetProjectileList, Engine::Asset, petProjectileSets)
};

}  // namespace Game
