/*
 * Holds small stateless steps for pet reveals: a fade that runs as a routine, and three plain
 * calls that pick a frame, dress an egg and compose a name.
 */
#include "Game/Pets/Reveal/RevealSteps.h"

#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"

namespace Game::Reveal {

Engine::Routine Fade(Base::Curve curve, Engine::Ref<Engine::CanvasGroup> group) {
    for (float t = 0; t < curve.Duration();) {
        t += Engine::Time::Delta();
        // Time moves on before the curve is read, and is capped at its duration, so the last frame
        // shows exactly the final value.
        group->alpha = curve.Evaluate(std::min(t, curve.Duration()));
        co_await Engine::NextFrame();
    }
}

void ShowRarityFrame(std::span<const Engine::Ref<Engine::SceneObject>> frames, PetRarity rarity) {
    // A rarity with no frame of its own hides them all.
    for (size_t index = 0; index < frames.size(); ++index)
        frames[index]->SetActive(index == static_cast<size_t>(rarity));
}

void DressEgg(const PetData& pet, Engine::MeshRenderer& shell, Engine::MeshRenderer& outline) {
    const PetData::EggParameter& look = pet.GetEggParameter();
    shell.material = look.eggMaterial;
    outline.SetColor("_Color", look.outlineColor);
    outline.SetFloat("_Opacity", look.outlineOpacity);
}

std::string FullName(const PetData& pet) {
    const PetGameData& design = pet.GetPetGameData();
    // Both conditions are needed: a lesser pet's subname is ignored, and a legendary without one
    // gets no dangling dash.
    if (design.rarity != PetRarity::Legendary || design.PetSubname().empty())
        return design.PetName();
    return design.PetName() + "<size=60%>   -   " + design.PetSubname() + "</size>";
}

}  // namespace Game::Reveal
