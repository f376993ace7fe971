#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/PetTypes.h"

// What the popups that reveal pets all do.
namespace Game::Reveal {

// Takes the group's alpha along the curve, to its last key.
Engine::Routine Fade(Base::Curve curve, Engine::Ref<Engine::CanvasGroup> group);

// Of one frame for each rarity, shows that rarity's alone.
void ShowRarityFrame(std::span<const Engine::Ref<Engine::SceneObject>> frames, PetRarity rarity);

void DressEgg(const PetData& pet, Engine::MeshRenderer& shell, Engine::MeshRenderer& outline);

// With a legendary pet's second name after it, smaller.
std::string FullName(const PetData& pet);

}  // namespace Game::Reveal
