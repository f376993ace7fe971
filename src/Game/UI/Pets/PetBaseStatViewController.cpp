/*
 * Turns one attack number of a pet, picked by _statType, into the value text of a row and hands it
 * to a PetStatView with the localized title. Draw takes the plain text from ValueText and adds the
 * green gain of the next level to damage alone.
 */
#include "Game/UI/Pets/PetBaseStatViewController.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/UI/Pets/PetStatView.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(PetBaseStatViewController)

void PetBaseStatViewController::Check() const {
    QZR::Localization::RequireKnownKey(_titleLoc);
}

void PetBaseStatViewController::Draw(const PetData& pet, PetStatView& view) const {
    std::string value = ValueText(pet);
    // The other four numbers never show a gain, even when the pet can level up.
    const bool grows = _statType == PetBaseStatType::DAMAGE && pet.CanLevelUp();
    if (grows)
        value += " <color=green>+ " + Base::ToString(pet.GetDamageGainAtEffectiveNextLevel()) + "</color>";
    view.SetValues(value, QZR::Localization::Localize(_titleLoc), grows);
}

std::string PetBaseStatViewController::ValueText(const PetData& pet) const {
    switch (_statType) {
    case PetBaseStatType::DAMAGE: return Base::ToString(pet.GetProjectileDamageAtCurrentEffectiveLevel());
    case PetBaseStatType::ATTACK_SPEED: return Base::Format("{0:0.##}/s", pet.GetTotalFireRate());
    case PetBaseStatType::CRITICAL:
        // The point becomes a comma before SpaceSeparate gets the text, so a chance of 12.5 goes
        // in as "12,5".
        return Hollowpine::SpaceSeparate(Base::Replace(Base::ToString(pet.GetTotalCriticalChance(), "0.##"), ".", ","),
                                         3);
    case PetBaseStatType::PROJECTILES_AMOUNT: return Base::ToString(pet.GetPetGameData().m_NbProjectiles);
    case PetBaseStatType::NUMBER_OF_HITS: return Base::ToString(pet.GetPetGameData().m_NbMultiHitsPerProjectile);
    }
    // Reached only by a value outside the enum; the row then gets an empty value.
    return {};
}

}  // namespace Game
