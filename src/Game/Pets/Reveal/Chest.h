#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// The egg chest that a popup stages. Its clips call the effects below.
class Chest : public Engine::Behaviour {
public:
    // The names of its animator's states.
    enum class ChestAnim { Landing, Idle, Opening, Open, Idle_Opened, Close };
    enum class ChestType { Normal, Golden, Purple };

    void SetVisibility(bool visible);
    void DisplayChest(ChestType chestType);
    // The model of chest 1 to 3, as the shop shows them: wooden, the purple Mystic Chest, the gold Royal Chest.
    static ChestType TypeOfChest(int chest);
    void PlayAnim(ChestAnim chestAnim);

    void StopAllVFX();
    void PlayCloseBurst();
    void PlayRewardBurst();
    void StopClearDotsVFX();

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> view;
    std::vector<Engine::Ref<Engine::SceneObject>> chestMeshes;  // by ChestType
    Engine::Ref<Engine::ParticleSystem> dotsVFX;
    Engine::Ref<Engine::ParticleSystem> rewardBurstVFX;
    Engine::Ref<Engine::ParticleSystem> closeBurstVFX;

    DESCRIBE(Chest, Engine::Behaviour, animator, view, chestMeshes, dotsVFX, rewardBurstVFX, closeBurstVFX,
             PlayCloseBurst, PlayRewardBurst, StopClearDotsVFX)
};

}  // namespace Game
