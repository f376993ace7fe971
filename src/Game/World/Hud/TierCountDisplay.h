#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

// Writes the current tier into a localized sentence, in the place of "%tier%".
class TierCountDisplay : public Engine::Behaviour {
public:
    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnGameLoaded();
    void UpdateTierCount();

    Engine::Ref<Engine::Label> tierCount;
    std::string textIDKey;

    QZR::LocalizationEvents eventSystem;

    DESCRIBE(TierCountDisplay, Engine::Behaviour, tierCount, textIDKey)
};

}  // namespace Game
