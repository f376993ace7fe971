#pragma once

#include "Game/World/Collectibles/CollectibleItem.h"

namespace Game {

class PetData;
class VFX_LegendaryPet;

// A pet's egg on top of the world. Collecting it adds one egg to that pet; the tutorial's egg unlocks the pet instead.
class Egg : public CollectibleItem {
public:
    static inline Base::Event<> onEggShine;

    // Shows it on the cell (x, y); without a pet, hides it.
    void InitEgg(Base::Ref<PetData> pet, int x, int y);
    const Base::Ref<PetData>& GetPetData() const { return petData; }
    void SetPetData(Base::Ref<PetData> pet);
    // After InitEgg, which clears it.
    void SetUnlockPet(bool value) { m_UnlockPet = value; }
    void Shine();

    CollectibleTypeEnum CollectibleType() const override { return CollectibleTypeEnum::Egg; }
    void Show() override;

private:
    void Collect() override;
    Engine::Routine HandleCollectAnimation() override;
    void EndCollect() override;
    Engine::Routine CoShine();
    void ShowLegendaryVFX();

    Engine::Ref<Engine::Animator> viewAnimator;
    float speedFactor = 1;
    Engine::Ref<Engine::MeshRenderer> eggMeshRenderer;
    Engine::Ref<Engine::MeshRenderer> eggOutlineRenderer;
    Engine::Ref<Engine::ParticleSystem> shineVFX;
    Engine::Ref<Engine::ParticleSystem> surpriseVFX;
    std::vector<Engine::Ref<VFX_LegendaryPet>> legendaryVFX;  // by family

    Base::Ref<PetData> petData;
    bool m_UnlockPet = false;

    DESCRIBE(Egg, CollectibleItem, viewAnimator, speedFactor, eggMeshRenderer, eggOutlineRenderer, shineVFX,
             surpriseVFX, legendaryVFX)
};

}  // namespace Game
