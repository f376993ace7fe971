/*
 * Paints a pet's art, its shadow and its rarity frame from the atlas. SetPetData stores the pet
 * before it refreshes, so a null pet replaces the old one and then makes the call throw.
 */
#include "Game/UI/Pets/UIPetSilhouette.h"

#include "Base/Errors.h"
#include "Engine/UI/Image.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"

namespace Game {

REGISTER(UIPetSilhouette)

void UIPetSilhouette::SetPetData(Base::Ref<PetData> pet) {
    m_PetData = pet;
    Refresh();
}

// Refresh leaves the colour alone, so the tint chosen here outlasts a change of pet.
void UIPetSilhouette::ChangePetArtColor(bool isComingSoon) {
    m_PetArtImage->SetColor(isComingSoon ? m_CommingSoonColor : m_NotFoundColor);
}

void UIPetSilhouette::Refresh() {
    const PetData& pet = RequirePet();
    m_PetArtImage->SetSprite(m_PetAtlas->GetPetArt(pet.ID()));
    m_PetArtShadowImage->SetSprite(m_PetArtImage->GetSprite());
    m_PetFrame->SetSprite(m_PetAtlas->GetFrameSprite(pet.GetRarity()));
}

PetData& UIPetSilhouette::RequirePet() const {
    if (!m_PetData)
        throw Base::InvalidOperationError("UIPetSilhouette should not have a null PetData.");
    return *m_PetData;
}

}  // namespace Game
