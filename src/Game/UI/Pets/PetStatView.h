#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// One of a pet's numbers, as a row (the template PetStatRow). A controller fills it in.
class PetStatView : public Engine::Behaviour {
public:
    // Never hides the upgrade layout.
    void SetValues(std::string_view value, std::string_view description, bool canBeUpgrade);
    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void ControlUpgradLayout(bool activate);
    void ActivateUpgradeLayout() { ControlUpgradLayout(true); }
    void DeactivateUpgradeLayout() { ControlUpgradLayout(false); }
    // Dims what does not count outside the deck.
    void UpdateActivePanel(bool petIsInDeck);

private:
    void OnEnable() override { DeactivateUpgradeLayout(); }

    Engine::Ref<Engine::Label> _description;
    Engine::Ref<Engine::Label> _value;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _arrow;
    Engine::Ref<Engine::Image> _levelUpBackground;
    Engine::Ref<Engine::Image> _background;
    float _alphaValueWhenNotInDeck = 0.5f;

    DESCRIBE(PetStatView, Engine::Behaviour, _description, _value, _icon, _arrow, _levelUpBackground, _background,
             _alphaValueWhenNotInDeck)
};

}  // namespace Game
