#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/PetTypes.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

// The sum of one family's levels, and the bonus that it stands for. Without levels it takes no room.
class UI_FamilyBonusPanel : public Engine::Behaviour {
public:
    void RefreshValues();
    void OnPetsCategoryEffectValueChanged(PetCategory category);

private:
    void OnCreate() override { eventSystem.Listen({this, &UI_FamilyBonusPanel::RefreshValues}); }
    void OnEnable() override { RefreshValues(); }

    PetCategory petFamily = PetCategory::Dragon;
    Engine::Ref<Engine::Label> levelsText;
    Engine::Ref<Engine::Label> effectValueText;
    Engine::Ref<Engine::RectTransform> layoutElement;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::string levelsKeyID;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(UI_FamilyBonusPanel, Engine::Behaviour, petFamily, levelsText, effectValueText, layoutElement, canvasGroup,
             levelsKeyID)
};

}  // namespace Game
