/*
 * Declares a card that keeps its pet, its offer and its state, and reports presses through static
 * events that pass the card itself. One subscriber can therefore serve all the cards and read the
 * pet, the offer and the state from the argument. A press only raises an event; the look changes
 * through Init and the Set methods, and the price also follows the purse.
 */
#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Events/TLEParametersData.h"

namespace Game {

// Declared only, as the members hold these types through Ref; the .cpp includes the full types
// that it calls.
class PetFrameAtlasSprites;
class TextLocalizer_QX;
class UISquareGlowDrawer;

// One pet of the event's list in the shop. A locked pet is small and grey; the next one to unlock is large and sells
// the pet; an unlocked pet sells packs of its eggs. The list (UI_TLE_PetsUnlockList) hears its presses.
class UITLEPetCard : public Engine::Behaviour {
public:
    // StateValue hands these numbers out, so renumbering them changes what its readers get.
    enum class State { Locked = 0, BuyEggs = 1, NextUnlock = 2 };

    // Both scales are relative to a card that sells eggs, which stands at 1.
    static constexpr float lockedSize = 0.9f;
    static constexpr float nextUnlockSize = 1.1f;
    static inline Base::Event<UITLEPetCard&> onLockedPanelClicked, onPetClicked, onPurchaseButtonClicked;

    // Must come before SetBuyEggs and SetNextUnlock, which read the pet's rarity and the prices
    // stored here. A card may be filled again without Clear: the data is replaced and the
    // subscriptions are renewed.
    void Init(int petID, int eggQuantity, int eggPurchasePrice, int firstPurchasePrice);
    void SetLock();
    void SetBuyEggs();
    void SetNextUnlock();
    void RefreshSize();
    void SetLerpSize(float t);
    // True shows the price of a pack of eggs, false the price of the first purchase.
    void UpdatePurchaseButton(bool buyEggs);
    // Takes the card out of use without hiding it. The pet becomes null, while the state and the
    // offer keep their last values.
    void Clear();

    // Bound to its controls.
    void LockedPanelClicked() { onLockedPanelClicked.Raise(*this); }
    void PetClicked() { onPetClicked.Raise(*this); }
    void OnPurchaseButtonClicked() { onPurchaseButtonClicked.Raise(*this); }

    State GetState() const { return state; }
    int StateValue() const { return static_cast<int>(state); }
    // Null after Clear.
    const Base::Ref<PetData>& Pet() const { return petData; }
    const TLEPetOfferInfo& OfferInfo() const { return petOfferInfo; }
    bool InUse() const { return active; }
    float Scale() const;
    bool ButtonEnabled() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Listen();
    void StopListening();
    void OnTLECurrencyChanged(int);
    void SetSize(float scale);
    void SetBaseMaterial();
    void SetGrayScaleMaterial();
    void RefreshFrameColor();
    void RefreshSquaresVFX();
    void StopSquaresVFX();
    void SetPurchaseButtonEnabled(bool enabled);

    Engine::Ref<Engine::Image> frameTopImage;
    Engine::Ref<Engine::Image> frameBottomImage;
    Engine::Ref<Engine::Image> topGradientImage;
    Engine::Ref<Engine::Image> petImage;
    Engine::Ref<Engine::Image> petShadow;
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<Engine::CanvasGroup> petArtCanvasGroup;
    Engine::Ref<Engine::SceneObject> eggFrame;
    Engine::Ref<TextLocalizer_QX> petName;  // by the pet's name key, so that it follows the language
    Engine::Ref<Engine::Label> eggCount;
    Engine::Ref<UISquareGlowDrawer> squaresVFXEpic;
    Engine::Ref<UISquareGlowDrawer> squaresVFXLegendary;
    Engine::Ref<Engine::SceneObject> lockIcon;
    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::Image> unlockButtonImage;
    Engine::Ref<Engine::Label> unlockPrice;
    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<Engine::Image> purchaseButtonImage;
    Engine::Ref<Engine::Label> purchasePrice;
    // The frame's bottom takes this colour for every rarity; only the top and its gradient vary.
    Base::Color mainFrameColor{1, 0, 1, 1};
    Base::Color frameCommonColor{0, 1, 0, 1}, gradientCommonColor{0, 1, 0, 1};
    Base::Color frameRareColor{0, 1, 1, 1}, gradientRareColor{0, 1, 1, 1};
    Base::Color frameEpicColor{1, 0, 1, 1}, gradientEpicColor{1, 0, 1, 1};
    Base::Color frameLegendaryColor{1, 1, 0, 1}, gradientLegendaryColor{1, 1, 0, 1};
    // The top gradient of a locked card; the frame itself turns a darker grey, 0.5 against 0.6.
    Base::Color lightGray{0.6f, 0.6f, 0.6f, 1};
    Engine::Ref<PetFrameAtlasSprites> atlas;

    Base::Ref<PetData> petData;
    TLEPetOfferInfo petOfferInfo;
    // Chooses the size, the price shown and the button that ButtonEnabled asks.
    State state = State::Locked;
    // True from Init until Clear; currency changes are ignored while it is false.
    bool active = false;

    // Members are listed by name, so one that is renamed or removed must be changed here as well.
    DESCRIBE(UITLEPetCard, Engine::Behaviour, frameTopImage, frameBottomImage, topGradientImage, petImage, petShadow,
             eggImage, petArtCanvasGroup, eggFrame, petName, eggCount, squaresVFXEpic, squaresVFXLegendary, lockIcon,
             unlockButton, unlockButtonImage, unlockPrice, purchaseButton, purchaseButtonImage, purchasePrice,
             mainFrameColor, frameCommonColor, gradientCommonColor, frameRareColor, gradientRareColor, frameEpicColor,
             gradientEpicColor, frameLegendaryColor, gradientLegendaryColor, lightGray, atlas, LockedPanelClicked,
             PetClicked, OnPurchaseButtonClicked, StateValue, InUse, Scale, ButtonEnabled)
};

}  // namespace Game
