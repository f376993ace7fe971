/*
 * Declares the pets page, whose methods are spread over four sources by subject: life and events,
 * deck, inventory, and switching. They work on the same members, mainly the widgets by deck slot,
 * the lists of frames and silhouettes, and the state of a switch or of a slot purchase. Two groups
 * of subscriptions separate what is heard for the page's whole life from what is heard only while
 * it is displayed. InitPage has to come first, and the page is usable once onPagePetsInitialized
 * has been raised.
 */
#pragma once

#include "Base/Subscriptions.h"
#include "Game/UI/Pages/Page.h"

#include <optional>

namespace Game {

class PetData;
class PetDeckButton_Identifier;
class Popup;
class Popup_HC_Offer;
class Popup_PetDetails;
class UICompanionDetail;
class UICompanionSlot;
class UICompanionsLoadout;
class UIFocusArrow;
class UIPetFrame_V2;
class UIPetSilhouette;
class UITimer;

// The deck with its loadouts, the pets that are owned, and the silhouettes of those that are not. The current loadout
// is the deck (PlayerData copies every change of a slot into it); switching loadouts replaces the deck.
class Page_Pets : public Page {
public:
    // Raised at the end of the building, when IsInitialized() is already true.
    static inline Base::Event<> onPagePetsInitialized;
    // Raised after the slot is unlocked, paid for and saved.
    static inline Base::Event<int, int> onPetSlotPurchased;  // the slot, and its price
    // True when a switch starts and false when it ends; SwitchStatus() has the new value by then.
    static inline Base::Event<bool> onSwitchStatusChanged;

    // A pet is waiting for the player to choose whose place it takes.
    static bool SwitchStatus() { return switchStatus; }
    // Lasts a frame longer, so that the tap that chooses opens nothing.
    static bool SwitchStatusDelayed() { return switchStatusDelayed; }

    // Returns before the page is ready, as the frames are built over the following frames.
    void InitPage(int pageNumber) override;
    bool IsInitialized() const { return m_Initialized; }
    // Does nothing if the value is unchanged, unless forced.
    void RefreshVFXVisibility(bool visibility, bool force) override;
    void Check() const override;

    // ---- Page_Pets.Inventory.cpp
    void OnFilterBtnClicked();
    // Takes a PetOrder as a number. It gives each frame its pet anew, so a frame must not be taken
    // to stand for one pet for good.
    void Filter(int filterIndex);
    void OnPetNotFoundClicked(PetData& pet);
    // The same text as the page's own count, but without a space after the colon.
    std::string GetNumberOfPetFound(int numberOfUnlockedPets) const;

    // ---- Page_Pets.Deck.cpp
    // The deck, or its statistics.
    void DisplayLayout(bool detail);
    // Follows the button that leads back to the deck, so it is to be called after that button has
    // changed.
    void RefreshTitle();
    static Base::Ref<PetData> GetDeckSlotPetData(int deckSlotIndex);
    // Covers the deck slots alone; the total, the loadouts and the inventory are left as they are.
    void RefreshPetSlots();
    void RefreshPetSlot(int petSlotIndex);
    // Asks before it buys; short of diamonds, it offers the packs, and asks once they have come.
    void PetSlotClicked(int index);
    // Buys it. One that is unlocked already costs nothing.
    void UnlockPetSlot(int petSlotIndex);
    // Replaces the deck by the pets of that loadout, saves, and refreshes once.
    void SetCompanionsLoadout(int newLoadoutIndex);
    // All the loadouts at once, in a popup.
    void OpenCompanionsLoadouts();
    void RefreshCompanionsLoadoutDisplay();
    void RefreshPetDeckButtonDisplay();

    // ---- Page_Pets.Switching.cpp
    void EnableSwitchStatus(PetData& pet);
    // Harmless when no switch is under way, so many handlers call it without asking first.
    void DisableSwitchStatus();
    // Means something only during a switch; otherwise the click is ignored.
    void OnDeckPetFrameClicked(PetData& clicked);

private:
    // Static, so that other code can ask without having the page. It implies one page at a time.
    static inline bool switchStatus = false;
    static inline bool switchStatusDelayed = false;

    void Update() override;
    void OnDestroy() override;
    void OnLocalizationChanged() override;

    Engine::Routine Initialize(int pageNumber);
    void ListenToPages();
    void ListenToPets();
    // Replaces the previous set, so it may be called again while the page is displayed.
    void ListenWhileDisplayed();
    bool IsOnScreen() const;
    // The single way into a display: it subscribes first and refreshes afterwards.
    void OnPageIsAboutToBeDisplayed();
    Engine::Routine DisplayOnceInitialized();
    void OnShowPages(int index);
    void OnHidePages();
    void OnGoingToPage(const Page& page);
    void OnSlotClicked(const BottomBarSlot& slot);
    void OnFTUEStateChanged(FTUEState state);
    void OnPetUnlocked(const PetData& pet);
    void OnPetLocked();
    void OnPetLevelChanged();
    void OnPlayerDataDeleted();
    void OnPetDetailActive(Popup_PetDetails& popup);
    void HidePetDetails();
    void RefreshWarning();
    void RefreshRibbon();
    void RefreshFTUEFocusArrowsVisibility();

    void AddInventoryFrame(Base::Ref<PetData> pet);
    void RefreshPetsInventory();
    void RefreshPetsNotFound();
    void RefreshPetsComingSoon();
    // One handler for the start of an announcement, the start of the sale and the end, since each
    // can move pets between the two silhouette lists.
    void OnEventChanged();
    void RefreshCollectionCount();
    void RefreshFilterLabel();
    std::string CollectionText(std::string_view separator, int count) const;

    void OnPetAddedToDeck(PetData& pet, int slot);
    void OnDeckSlotChanged(const PetData& pet, int slot);
    void OnPetSlotUnlocked(int slot);
    void ConfirmPetSlotPurchase(int slot);
    // The second argument is how many diamonds are lacking, not the price.
    void WaitForDiamonds(int slot, int missing);
    void OnDiamondsOfferAnswered(bool wantsToBuy);
    void OnDiamondsCredited();
    void OnPopupClosed(Popup& popup);
    void StopWaitingForDiamonds();
    void RefreshDeck();
    void RefreshCompanionsDetails();
    void RefreshTotalCompanionsDPSText();
    // Writes twice, now and two frames later.
    Engine::Routine WriteTotalCompanionsDPS();

    void OnPopupPetSwitch(PetData& pet);
    void WobbleDeckFrames();
    // Keeps switchStatusDelayed true for one more frame after a switch.
    Engine::Routine ClearSwitchStatusDelayed();

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::ScrollView> mainScrollRect;
    Engine::Ref<Engine::SceneObject> topBound;
    Engine::Ref<Engine::SceneObject> buttonCompanionsDeck;
    Engine::Ref<Engine::SceneObject> buttonCompanionsDetails;
    Engine::Ref<Engine::CanvasGroup> layoutPetsDeck;
    Engine::Ref<Engine::CanvasGroup> layoutPetsDeckUnlocks;
    Engine::Ref<Engine::CanvasGroup> layoutCompanionsDetail;
    Engine::Ref<Engine::Label> totalCompanionsDPSText;
    // These three are by deck slot.
    std::vector<Engine::Ref<UICompanionDetail>> companionDetails;
    // A frame here is clicked to give up its pet's place during a switch.
    std::vector<Engine::Ref<UIPetFrame_V2>> petFrames;
    std::vector<Engine::Ref<UICompanionSlot>> companionSlots;
    std::vector<Engine::Ref<PetDeckButton_Identifier>> allDeckButton;
    Engine::Ref<UICompanionsLoadout> companionsLoadout;
    // Every inventory frame is made from this one. The silhouettes of both lists share
    // silhouetteTemplate.
    Engine::Ref<Engine::Template> petFrameTemplate;
    Engine::Ref<Engine::SceneObject> petsInventoryLayout;
    Engine::Ref<Engine::Template> silhouetteTemplate;
    Engine::Ref<Engine::SceneObject> petsNotFoundLayout;
    Engine::Ref<Engine::SceneObject> petsNotFoundTitle;
    // Shown and hidden together, while an event is announced.
    std::vector<Engine::Ref<Engine::SceneObject>> petsComingSoonParents;
    Engine::Ref<UITimer> petsComingSoonTimer;
    Engine::Ref<Engine::SceneObject> petsComingSoonLayout;
    Engine::Ref<UIPetFrame_V2> switchPetFrame;
    Engine::Ref<Engine::SceneObject> switchStatusOverlay;
    // The strengths are the furthest swing from rest, and the speeds multiply the time inside the
    // cosine. A strength of 0 keeps that part still, whatever its speed.
    float switchStatusWobbleStrength = 1;
    float switchStatusRotationSpeed = 16;
    float switchStatusScaleStrength = 0.1f;
    float switchStatusScaleSpeed = 4;
    Engine::Ref<UIFocusArrow> focusArrowFTUEInventory;
    Engine::Ref<UIFocusArrow> focusArrowFTUECompanionSlot;
    std::string titleCompanionsKeyID;
    std::string titleStatisticsKeyID;
    std::string pageUnlockTextKeyID;
    std::string numberOfPetFoundText;
    Engine::Ref<Engine::Label> _filterLabel;
    Engine::Ref<Engine::Label> _numberOfPetsFound;
    // Localization keys, one for each order, looked up by _filterIndex.
    std::vector<std::string> _filterLabels;

    std::vector<Engine::Ref<UIPetFrame_V2>> petsInventory;  // sorting moves the pets, and never the frames
    // As long as the list of pets last shown; silhouettes are reused, and only the surplus is
    // destroyed.
    std::vector<Engine::Ref<UIPetSilhouette>> petsNotFound;
    std::vector<Engine::Ref<UIPetSilhouette>> petsComingSoon;
    int _filterIndex = 0;
    bool m_Initialized = false;
    // Set only while switchStatus is true.
    Base::Ref<PetData> switchPet;
    // The details popup last opened, kept so that it can be hidden when the player leaves the
    // page.
    Engine::Ref<Popup_PetDetails> petDetails;
    // Set together with slotAwaitingDiamonds, and cleared with it.
    Engine::Ref<Popup_HC_Offer> diamondsOffer;
    std::optional<int> slotAwaitingDiamonds;
    // The handles let a newer request replace one that is still waiting, or stop it.
    Engine::RoutineHandle switchDelay;
    Engine::RoutineHandle pendingDisplay;
    Engine::RoutineHandle totalRefresh;
    // Filled in Initialize and cleared in OnDestroy.
    Base::Subscriptions subscriptions;
    // Cleared when the pages hide or another is shown, and also during a change of loadout, to
    // keep the deck's own events from refreshing the page at every pet.
    Base::Subscriptions displaySubscriptions;

    DESCRIBE(Page_Pets, Page, titleText, mainScrollRect, topBound, buttonCompanionsDeck, buttonCompanionsDetails,
             layoutPetsDeck, layoutPetsDeckUnlocks, layoutCompanionsDetail, totalCompanionsDPSText, companionDetails,
             petFrames, companionSlots, allDeckButton, companionsLoadout, petFrameTemplate, petsInventoryLayout,
             silhouetteTemplate, petsNotFoundLayout, petsNotFoundTitle, petsComingSoonParents, petsComingSoonTimer,
             petsComingSoonLayout, switchPetFrame, switchStatusOverlay, switchStatusWobbleStrength,
             switchStatusRotationSpeed, switchStatusScaleStrength, switchStatusScaleSpeed, focusArrowFTUEInventory,
             focusArrowFTUECompanionSlot, titleCompanionsKeyID, titleStatisticsKeyID, pageUnlockTextKeyID,
             numberOfPetFoundText, _filterLabel, _numberOfPetsFound, _filterLabels, DisplayLayout, PetSlotClicked,
             SetCompanionsLoadout, OpenCompanionsLoadouts, OnFilterBtnClicked, DisableSwitchStatus)
};

}  // namespace Game
