/*
 * Writes how many rewards are still to come from a chest and dresses the hint for the next one. At
 * zero or below it switches its own object off and leaves sprite and effects as they were.
 */
#include "Game/Pets/Reveal/ChestOpeningRewardCounter.h"

#include "Base/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Pets/PetData.h"

namespace Game {

REGISTER(ChestOpeningRewardCounter)

void ChestOpeningRewardCounter::UpdateCounterDisplay(int rewardLeft, const Base::Ref<PetData>& petData,
                                                     bool isNewlyUnlocked) {
    rewardLeftText->SetText(std::to_string(rewardLeft));
    Owner().SetActive(rewardLeft > 0);
    if (rewardLeft <= 0)
        return;
    if (!petData)
        return Base::Log::Error("ChestOpeningRewardCounter no PetData");

    const bool isLegendary = petData->GetRarity() == PetRarity::Legendary;
    godRaysGroup->SetActive(isLegendary);
    egg->SetSprite(isNewlyUnlocked ? newEgg : emptyEgg);
    // Both effects are cleared before either starts, so particles of the previous reward don't
    // linger on a common one.
    legendaryVFX->StopAndClear();
    newEggVFX->StopAndClear();
    if (isLegendary)
        legendaryVFX->Play();
    if (isNewlyUnlocked)
        newEggVFX->Play();
}

}  // namespace Game
