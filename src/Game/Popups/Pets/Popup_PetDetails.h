#pragma once

#include "Base/Subscriptions.h"
#include "Game/Popups/Pets/FakeVoxel.h"
#include "Game/Popups/Popup.h"

namespace Engine {
class TextGradient;
}

namespace Game {

class APetStatViewController;
class InfoButton;
class PetData;
class PetView;
class TextLocalizer_QX;

// One pet, owned or not: its model, its level and eggs, what can be done with it, and three pages of its numbers.
// On the middle page it shoots at a dummy block.
//
//     PopupManager::Instance()->OpenPopup<Popup_PetDetails>().DisplayInventoryPet(pet);
class Popup_PetDetails : public Popup {
public:
    enum class DeckButtonsStatus { Obtain, Assign, Unassign, Switch };

    static inline Base::Event<PetData&> onPetSwitch;  // the player has yet to choose whose place it takes
    static inline Base::Event<> onPetLevelUpgraded;
    static inline Base::Event<Popup_PetDetails&> onPetDetailActive;

    static DeckButtonsStatus DeckButtonsStatusOf(const PetData& pet);
    // False, and nothing done, when the deck has more slots: then the player has to choose.
    static bool SwitchIntoOnlySlot(PetData& pet);
    // Where a locked pet comes from: the milestone that unlocks it, else the calendar day that gives it, else the
    // event's tab for a pet of the running event, else the shop's chests.
    static void ShowWhereToObtain(int petID);

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_PetDetails; }
    void ShowPopup(bool forceAnimation) override;
    bool RenderAhead() override { return RenderTemplateImagesAhead(); }
    void HidePopup() override;
    void Check() const override;

    void DisplayInventoryPet(Base::Ref<PetData> pet);
    void LevelUp();
    void OnObtainButtonClicked();
    void OnAssignButtonClicked();
    void OnUnassignButtonClicked();
    void OnSwitchButtonClicked();
    // A developer's controls, in a layout that every show hides: the shown pet's level, one up or down.
    void Cheat_IncreaseLevel();
    void Cheat_DecreaseLevel();

    // ---- Popup_PetDetails.Pages.cpp
    void GoToInfo(int index);
    void OnBeginDrag();
    void GoToNearestInfoIndex();
    // The page of n that the strip has been dragged to.
    int GetCurrentPage(int pageCount) const;
    void RefreshInfoDots();
    void ScrollRectPetRotationChanged();

private:
    void OnLocalizationChanged() override;
    void OnPetChanged(const PetData& pet);
    void OnInfoButtonClicked(const InfoButton& button);

    void UpdateMainInfo();
    void UpdateBackdrop();
    void UpdateLevel();
    void UpdateEggGaugeAndLevelUpButton();
    void RefreshDeckButtonsVisibility();
    void RefreshStats();

    Engine::Routine CoGoToInfo(int page);
    Engine::Routine WaitForNextShowOff(float period);
    void StopShowingOff();
    // From 0 at the base anchor to 1 at the effect anchor.
    void PlacePet(float towardEffect);

    Engine::Ref<PetView> petView;
    Engine::Ref<Engine::ScrollView> petRotationScrollRect;
    float petRotationDragFactor = 1;
    // These three are siblings of the pet.
    Engine::Ref<Engine::SceneObject> petBaseStatPosition;
    Engine::Ref<Engine::SceneObject> petEffectPosition;
    Engine::Ref<Engine::SceneObject> petEffectPosition_ForKirin;
    FakeVoxel voxel;

    std::vector<Engine::Ref<Engine::SceneObject>> petBackground;  // by rarity
    Engine::Ref<Engine::SceneObject> petGodrays;
    Engine::Ref<Engine::SceneObject> legendaryRunes_Parent;
    std::vector<Engine::Ref<Engine::SceneObject>> allLegendaryRunes;  // by family
    Engine::Ref<Engine::RectTransform> petSurroundings;               // what moves with the pet: those, its shadow

    Engine::Ref<Engine::Label> petName;
    std::vector<Engine::Ref<Engine::SceneObject>> petRarityTexts;
    Engine::Ref<TextLocalizer_QX> petFamilyText;
    Engine::Ref<Engine::Image> rarityTitleBackground;
    Engine::Ref<Engine::Image> rarityBackground;
    Engine::Ref<Engine::Image> familyBackground;
    Engine::Ref<Engine::Image> rarityToken;
    // These three are by rarity.
    std::vector<Engine::Ref<Engine::Sprite>> allRarityTokens;
    std::vector<Base::Color> titleColor;
    std::vector<Base::Color> backgroundColor;
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<Engine::Label> petDescription;

    Engine::Ref<Engine::Label> petLevel;
    Engine::Ref<Engine::SceneObject> frameBoostedPetLevel;
    Engine::Ref<InfoButton> boostedLevelInfoButton;
    std::vector<Engine::Ref<Engine::TextGradient>> levelTextColor;  // by rarity, then that of a boosted level
    std::string boostedLevelInfoButtonKey;
    std::string levelKeyID;
    std::string maxLevelKeyID;
    Engine::Ref<Engine::Image> gaugeFillImage;
    Engine::Ref<Engine::Label> eggCount;
    Engine::Ref<Engine::SceneObject> eggArrowUpgradeImage;

    Engine::Ref<Engine::ScrollView> infosScrollRect;
    std::vector<Engine::Ref<Engine::Image>> infoDotImage;
    float infoDotExpandedSize = 32;
    float infoDotShrinkedSize = 16;
    float infoDotExpandedAlpha = 0.5f;
    float infoDotShrinkedAlpha = 0.15f;
    Base::Curve infoIndexSmoothCurve = Base::Curve::Linear(0, 0, 1, 1);
    float pageTransitionSmoothingPower = 1;  // above 1, a shorter drag turns the page
    Engine::Ref<Engine::CanvasGroup> activeEffectCanvasGroup;
    std::vector<Engine::Ref<APetStatViewController>> _petStats;
    Engine::Ref<InfoButton> _infoButtonActive;
    Engine::Ref<InfoButton> _infoButtonPassive;
    std::string activeInfoButtonKey;
    std::string passiveLevelInfoButtonKey;
    float timeBeforeNextShowOff = 5;

    std::vector<Engine::Ref<Engine::SceneObject>> deckButtons;  // by DeckButtonsStatus
    Engine::Ref<Engine::Button> levelUpButton;
    Engine::Ref<Engine::ParticleSystem> burstFVXPetName;
    Engine::Ref<Engine::ParticleSystem> burstVFXLevelUp;
    Engine::Ref<Engine::SceneObject> cheatsLayout;

    Base::Ref<PetData> petData;  // none while it is hidden
    // Once pressed for the pet shown, the level-up button keeps its place, grey while the eggs fall short: hidden, it
    // would leave the deck button to widen under the finger, and a second tap would take the pet out of the deck.
    bool levelUpKeepsItsPlace = false;
    int currentVisiblePage = 0;
    float startDragPosition = 0;
    float petPlace = 0;
    Engine::RoutineHandle pageMove;
    Engine::RoutineHandle showOff;
    Base::Subscriptions subscriptions;

    DESCRIBE(Popup_PetDetails, Popup, petView, petRotationScrollRect, petRotationDragFactor, petBaseStatPosition,
             petEffectPosition, petEffectPosition_ForKirin, voxel, petBackground, petGodrays, legendaryRunes_Parent,
             allLegendaryRunes, petSurroundings, petName, petRarityTexts, petFamilyText, rarityTitleBackground,
             rarityBackground, familyBackground, rarityToken, allRarityTokens, titleColor, backgroundColor, eggImage,
             petDescription, petLevel, frameBoostedPetLevel, boostedLevelInfoButton, levelTextColor,
             boostedLevelInfoButtonKey, levelKeyID, maxLevelKeyID, gaugeFillImage, eggCount, eggArrowUpgradeImage,
             infosScrollRect, infoDotImage, infoIndexSmoothCurve, pageTransitionSmoothingPower, activeEffectCanvasGroup,
             _petStats, _infoButtonActive, _infoButtonPassive, activeInfoButtonKey, passiveLevelInfoButtonKey,
             deckButtons, levelUpButton, burstFVXPetName, burstVFXLevelUp, cheatsLayout, LevelUp, OnObtainButtonClicked,
             OnAssignButtonClicked, OnUnassignButtonClicked, OnSwitchButtonClicked, Cheat_IncreaseLevel,
             Cheat_DecreaseLevel, GoToInfo, OnBeginDrag, GoToNearestInfoIndex, ScrollRectPetRotationChanged)
};

}  // namespace Game
