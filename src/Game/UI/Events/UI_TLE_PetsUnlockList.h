#pragma once

#include "Base/Curve.h"
#include "Game/Events/TLEParametersData.h"
#include "Hollowpine/UI/NestedScrollRect.h"

namespace Game {

class Popup;
class UITLEPetCard;

// The event's pets in the shop, side by side in the order of the offers. They are bought in that order: the first
// locked pet is the only one that can be unlocked, and unlocked pets sell packs of their eggs. On opening, the list
// slides from its right end to the next pet; after a purchase, it slides on from the pet just bought. A touch takes
// the list back from either slide.
class UI_TLE_PetsUnlockList : public Hollowpine::NestedScrollRect {
public:
    static inline Base::Event<const TLEPetOfferInfo&> onAboutToPurchasePet, onPetPurchased;

    void InitCards(const TLEParametersData& parameters);
    Engine::Ref<UITLEPetCard> GetNextToUnlockCard() const;
    Engine::Ref<UITLEPetCard> GetLatestUnlockedCard() const;
    float GetLayoutHorizontalPos(const UITLEPetCard& card) const;
    void StopAutoScroll();
    int CardCount() const { return static_cast<int>(petCards.size()); }
    bool AutoScrolling() const { return autoScroll.IsRunning(); }

    void OnInitializePotentialDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateNextToUnlockCard();
    void ClearCards();
    Engine::Ref<UITLEPetCard> GetAvailableCardFromPool() const;
    void OnPurchaseButtonClicked(UITLEPetCard& card);
    void OnPetClicked(UITLEPetCard& card);
    void OnTLEPanelOpen();
    void OnPopupClosing(Popup& popup);
    void OnPetUnlocked(PetData& pet);
    Engine::Routine AutoScrollFromLastPet();
    Engine::Routine AutoScrollToNextPet();
    void FinishAutoScroll();

    std::vector<Engine::Ref<UITLEPetCard>> petCardsPool;
    Base::Curve autoScrollCurve = Base::Curve::Linear(0, 0, 0.5f, 1);
    float autoScrollDuration = 0.5f;
    Base::Curve quickAutoScrollCurve = Base::Curve::Linear(0, 0, 0.5f, 1);
    float quickAutoScrollDuration = 0.5f;

    std::vector<Engine::Ref<UITLEPetCard>> petCards;
    TLEParametersData tleParametersData;
    bool autoScrollCache = false;
    Engine::RoutineHandle autoScroll;

    DESCRIBE(UI_TLE_PetsUnlockList, Hollowpine::NestedScrollRect, petCardsPool, autoScrollCurve, autoScrollDuration,
             quickAutoScrollCurve, quickAutoScrollDuration, CardCount, AutoScrolling)
};

}  // namespace Game
