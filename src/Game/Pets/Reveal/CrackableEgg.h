#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class PetData;

// The egg that a new pet comes out of. A clip raises `cracks`, from 0 to kCrackStages.
class CrackableEgg : public Engine::Behaviour {
public:
    static constexpr int kCrackStages = 4;

    // Without a pet it keeps its look.
    void SetPetData(const Base::Ref<PetData>& pet);
    void Play();
    void Stop();

private:
    void LateUpdate() override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> view;
    Engine::Ref<Engine::MeshRenderer> eggMeshRenderer;
    Engine::Ref<Engine::MeshRenderer> eggOutlineRenderer;
    Engine::Ref<Engine::ParticleSystem> eggChunksRenderer;
    int cracks = 0;

    DESCRIBE(CrackableEgg, Engine::Behaviour, animator, view, eggMeshRenderer, eggOutlineRenderer, eggChunksRenderer,
             cracks)
};

}  // namespace Game
