#pragma once

#include "Game/UI/Pets/BaseUIPetFrame.h"

namespace Game {

// A pet's card with buttons of its own that put the pet in the deck and take it out (the template DeckEditingFrame).
class UIPetFrame : public BaseUIPetFrame {
public:
    static inline Base::Event<PetData&> onPetFrameClicked;

    void SetPetData(Base::Ref<PetData> pet);
    void ShowPetFrame();
    void HidePetFrame();
    void UpdateEggGauge() override;
    void SetWarningVisibility(bool visible);
    void SetLevelUpVFXVisibility(bool visible);
    void SetSparklesLimits(Engine::SceneObject& top, Engine::SceneObject& bottom);
    void PostInitAddRemoveCheck();
    void RefreshAddRemoveButtonsVisibility();

    void PetClicked();
    void AddToDeck();
    void RemoveFromDeck();

private:
    void OnEnable() override;
    void OnEggCountChanged(const PetData& pet);
    void OnCheckStatusChanged(const PetData& pet);
    void OnPetLevelChanged(const PetData& pet);
    void OnPlayerDataDeleted();
    void RefreshProgress();
    void ShowButtons(bool add, bool remove);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> warningIcon;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::SceneObject> addToDeckButton;
    Engine::Ref<Engine::SceneObject> removeFromDeckButton;
    bool isLoadoutFrame = false;  // only shows its pet, and follows no event

    DESCRIBE(UIPetFrame, BaseUIPetFrame, canvasGroup, button, warningIcon, fillImage, addToDeckButton,
             removeFromDeckButton, isLoadoutFrame, PetClicked, AddToDeck, RemoveFromDeck)
};

}  // namespace Game
