/*
 * Shows an egg whose cracks follow an animated counter, which LateUpdate copies into the material
 * while the view is active.
 */
#include "Game/Pets/Reveal/CrackableEgg.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Reveal/RevealSteps.h"

namespace Game {

REGISTER(CrackableEgg)

void CrackableEgg::SetPetData(const Base::Ref<PetData>& pet) {
    if (!pet)
        return;
    Reveal::DressEgg(*pet, *eggMeshRenderer, *eggOutlineRenderer);
    // Has to follow DressEgg, so that the chunks take the material the egg has just been given.
    eggChunksRenderer->material = eggMeshRenderer->material;
}

void CrackableEgg::Play() {
    view->SetActive(true);
    animator->SetEnabled(true);
    animator->Rebind();
}

void CrackableEgg::Stop() {
    view->SetActive(false);
    animator->SetEnabled(false);
}

void CrackableEgg::LateUpdate() {
    // The cast keeps the fraction: 1 of 4 stages gives 0.25, not 0.
    if (view->IsActive())
        eggMeshRenderer->SetFloat("_Cracks", static_cast<float>(cracks) / kCrackStages);
}

}  // namespace Game
