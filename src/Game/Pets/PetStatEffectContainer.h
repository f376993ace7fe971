#pragma once

#include "Game/PowerUps/StatEffect.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

#include <vector>

namespace Game {

// The display asset of every effect that pets and runes show.
class PetStatEffectContainer : public Hollowpine::SingletonScriptableObject<PetStatEffectContainer> {
public:
    // Logs an error and gives none when there is none.
    Base::Ref<StatEffect> GetStatEffectOfType(StatEffect::Effect effect) const;
    const std::vector<Base::Ref<StatEffect>>& GetAllStatEffects() const { return petStatEffects; }

    void Check() const override;

private:
    std::vector<Base::Ref<StatEffect>> petStatEffects;

    DESCRIBE(PetStatEffectContainer, Engine::Asset, petStatEffects)
};

}  // namespace Game
