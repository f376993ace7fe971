/*
 * Finds the asset of an effect by a linear search in list order, so the first match wins, and
 * passes Check on to each asset in the list.
 */
#include "Game/Pets/PetStatEffectContainer.h"

#include "Base/Log.h"

namespace Game {

REGISTER(PetStatEffectContainer)

Base::Ref<StatEffect> PetStatEffectContainer::GetStatEffectOfType(StatEffect::Effect effect) const {
    for (const auto& statEffect : petStatEffects) {
        if (statEffect->GetEffect() == effect)
            return statEffect;
    }
    Base::Log::Error("Error while retrieving statEffect of type : {}", Base::EnumName(effect));
    return nullptr;
}

void PetStatEffectContainer::Check() const {
    for (const auto& statEffect : petStatEffects)
        statEffect->Check();
}

}  // namespace Game
