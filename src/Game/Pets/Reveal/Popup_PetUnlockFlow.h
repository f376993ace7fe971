#pragma once

#include "Game/Pets/PetTypes.h"
#include "Game/Popups/Popup.h"

namespace Game {

class CrackableEgg;
class APetStatViewController;
class PetView;
class RarityBackdrop;

// Presents new pets one after the other: the egg cracks, bursts in a flash, and the pet waits for a tap.
class Popup_PetUnlockFlow : public Popup {
public:
    enum class FlowStatus { FadeIn, FadeOut, Showing, ShowingIdle, EggCracking, Hiding, Close };

    // Once for each flow, however it ends, just before the popup hides.
    static inline Base::Event<> onFlowIsOver;

    // At least one pet. In a skippable flow a tap skips the first egg.
    void PlayUnlockFlow(PetDatas pets, bool skippable);
    void Continue();
    void TryClose() { HidePopup(); }
    // A developer's control, in a group that every show hides: the next step of the flow at once.
    void Cheat_Skip();
    FlowStatus Status() const { return flowStatus; }

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_PetUnlockFlow; }
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

private:
    // For the clips.
    void TriggerPetAttack();
    void TriggerVfx();
    void TriggerEggImpactVFX();

    PetData& CurrentPet() const { return *unlockedPets.at(currentUnlockedPetIndex); }
    void PlayUnlockFlowForPet(size_t index);
    void UpdateBaseInfos(PetData& pet);
    void ShowContinue(bool visible);

    void SetFlowStatus(FlowStatus status);
    void SetFlowStatusAfter(float seconds, FlowStatus status);
    Engine::Routine CoSetFlowStatus(float seconds, FlowStatus status);
    void EnterFadeIn(FlowStatus previous);
    void EnterFadeOut();
    void EnterShowing();
    void EnterEggCracking();
    void EnterHiding();
    void RevealPet();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<PetView> petView;
    Engine::Ref<CrackableEgg> egg;
    Engine::Ref<RarityBackdrop> backdrop;
    Engine::Ref<Engine::ParticleSystem> eggImpactVFX;
    Engine::Ref<Engine::ParticleSystem> ambientDots;
    Engine::Ref<Engine::Label> petType;  // its name
    Engine::Ref<Engine::Label> petName;  // a legendary pet's second name
    Engine::Ref<Engine::Label> petDescription;
    // On a short screen the description gives way, and the name and rarity move into its place.
    Engine::Ref<Engine::Label> alternativePetType;
    Engine::Ref<Engine::Label> alternativePetName;
    Engine::Ref<Engine::SceneObject> layoutPetDescription;
    Engine::Ref<Engine::SceneObject> alternativeLayout;  // holds the alternative name and rarity
    std::vector<Engine::Ref<APetStatViewController>> _petStats;
    std::vector<Engine::Ref<Engine::SceneObject>> petRarityFrames;
    std::vector<Engine::Ref<Engine::SceneObject>> alternativePetRarityFrames;
    Engine::Ref<Engine::CanvasGroup> whiteFade_CanvasGroup;
    Engine::Ref<Engine::Image> whiteFade_Image;
    Base::Curve fadeIn;
    Base::Curve fadeOut;  // at least a second long
    Base::Color fadingColor;
    Base::Color eggExplosionColor;
    Engine::Ref<Engine::SceneObject> buttonContinue;
    Engine::Ref<Engine::SceneObject> tapToContinue;
    Engine::Ref<Engine::SceneObject> cheatsParent;

    FlowStatus flowStatus = FlowStatus::FadeIn;
    PetDatas unlockedPets;
    size_t currentUnlockedPetIndex = 0;
    bool eggHasCracked = false;
    bool isInLowRatio = false;
    bool isFlowing = false;
    Engine::RoutineHandle nextState;
    Engine::RoutineHandle overlayFade;

    DESCRIBE(Popup_PetUnlockFlow, Popup, animator, petView, egg, backdrop, eggImpactVFX, ambientDots, petType, petName,
             petDescription, alternativePetType, alternativePetName, layoutPetDescription, alternativeLayout, _petStats,
             petRarityFrames, alternativePetRarityFrames, whiteFade_CanvasGroup, whiteFade_Image, fadeIn, fadeOut,
             fadingColor, eggExplosionColor, buttonContinue, tapToContinue, cheatsParent, Continue, TryClose,
             Cheat_Skip, Status, isInLowRatio, TriggerPetAttack, TriggerVfx, TriggerEggImpactVFX)
};

}  // namespace Game
