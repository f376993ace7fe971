#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class PetData;

// How many rewards are left in a chest, with a hint of what comes next.
class ChestOpeningRewardCounter : public Engine::Behaviour {
public:
    void UpdateCounterDisplay(int rewardLeft, const Base::Ref<PetData>& petData, bool isNewlyUnlocked);

private:
    Engine::Ref<Engine::Label> rewardLeftText;
    Engine::Ref<Engine::SceneObject> godRaysGroup;
    Engine::Ref<Engine::Image> egg;
    Engine::Ref<Engine::Sprite> emptyEgg;
    Engine::Ref<Engine::Sprite> newEgg;
    Engine::Ref<Engine::ParticleSystem> legendaryVFX;
    Engine::Ref<Engine::ParticleSystem> newEggVFX;

    DESCRIBE(ChestOpeningRewardCounter, Engine::Behaviour, rewardLeftText, godRaysGroup, egg, emptyEgg, newEgg,
             legendaryVFX, newEggVFX)
};

}  // namespace Game
