#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Shop/OfferTypes.h"
#include "Game/Shop/Tiles/UIPurchaseButton.h"
#include "QZR/Localization/LocalizationEvents.h"

#include <optional>

namespace Engine {
class ScrollSnap;
}

namespace Game {

class Page_Shop_Carousel_PFO_Button;
class PetData;
class UI_TLE_DynamicOffer_LevelUpDisplay;
class UI_TLE_DynamicOffer_UnlockAllDisplay;

// The strip of large slides at the top of the shop page, swiped from one to the next. It sells the three booster packs,
// each once: a pack that is owned leaves for good, and with no slide left the strip goes too. It also holds the places
// of the event's offer and of the pet-family offer, which their own displays fill.
class Page_Shop_Caroussel : public Engine::Behaviour {
public:
    // Each with the pack's index, 0 to 2.
    static inline Base::Event<int> onRequestBoosterPackPurchase;
    static inline Base::Event<int> onBoosterPackPurchased;
    static inline Base::Event<int> onBoosterPackPurchaseCancelled;

    static OfferShortcode GetBoosterPackOfferShortcode(int index);

    // By the shop page, when it initialises.
    void Init();
    bool Initialized() const { return initialized; }

    void UpdateCarouselState();
    void SetBoosterPackLayout(bool boosterPack01Purchased, bool boosterPack02Purchased);
    // 0: neither slide, 1: pack 1 only, 2: pack 2 only, 3: both.
    void SetBoosterPackLayout(int layout);
    void InitBoosterPack00Info() { InitBoosterPackInfo(0); }
    void InitBoosterPack01Info() { InitBoosterPackInfo(1); }
    void InitBoosterPack02Info() { InitBoosterPackInfo(2); }

    // The event's dynamic offer: its frame shows whichever of the two runs and has pets.
    void RefreshTLEUnlockAllOffer();
    void RefreshTLELevelUpAllOffer();
    void DisableTLEUnlockAllOffer();
    void DisableTLELevelUpAllOffer();
    // Bound to the event displays' affordable press; the confirmed purchase goes to the event manager.
    void OnUnlockAllOfferClicked(int price);
    void OnLevelUpAllOfferClicked(int price);

    void BoosterPack00ButtonClicked() { RequestBoosterPack(0); }
    void BoosterPack01ButtonClicked() { RequestBoosterPack(1); }
    void BoosterPack02ButtonClicked() { RequestBoosterPack(2); }
    void BoosterPack00InfoClicked() { ShowBoosterPackPet(0); }
    void BoosterPack01InfoClicked() { ShowBoosterPackPet(1); }
    void BoosterPack02InfoClicked() { ShowBoosterPackPet(2); }

private:
    struct Pack {
        Engine::Ref<Engine::Label> petName;
        Engine::Ref<Engine::Label> eggCount;
        Engine::Ref<Engine::Label> diamondsCount;
        Engine::Ref<UIPurchaseButton> button;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStoreOfferDelivered(OfferShortcode shortcode);

    void OnBoosterPack00PurchasedSet(bool purchased);
    void OnBoosterPack01PurchasedSet(bool purchased) { SetBoosterPackLayout(purchased, BoosterPack02Owned()); }
    void OnBoosterPack02PurchasedSet(bool purchased) { SetBoosterPackLayout(BoosterPack01Owned(), purchased); }
    static bool BoosterPack01Owned();
    static bool BoosterPack02Owned();

    Pack PackAt(int index) const;
    void InitBoosterPackInfo(int index);
    // The pets' names are in the player's language.
    void OnLocalizationChanged();
    void RequestBoosterPack(int index);
    void ShowBoosterPackPet(int index);
    void RefreshScrollSnap();
    void OnOfferSlideVisibilityChanged(bool);
    void ListenToEventOffers();
    void StopListeningToEventOffers();
    void OnUnlockAllOfferEnd();
    void OnLevelUpAllOfferEnd();
    void OnPetLevelChanged(PetData&);
    void RefreshTLEOffers();

    Engine::Ref<Engine::SceneObject> carouselLayout;
    Engine::Ref<Engine::ScrollSnap> carouselScrollSnap;
    Engine::Ref<Engine::SceneObject> boosterPack00Layout;
    Engine::Ref<Engine::Label> boosterPack00PetName;
    Engine::Ref<Engine::Label> boosterPack00EggCount;
    Engine::Ref<Engine::Label> boosterPack00DiamondsCount;
    PurchaseButton boosterPack00PurchaseButton;
    Engine::Ref<Engine::RectTransform> boosterPack01Rect;
    Engine::Ref<Engine::Label> boosterPack01PetName;
    Engine::Ref<Engine::Label> boosterPack01EggCount;
    Engine::Ref<Engine::Label> boosterPack01DiamondsCount;
    PurchaseButton boosterPack01PurchaseButton;
    Engine::Ref<Engine::RectTransform> boosterPack02Rect;
    Engine::Ref<Engine::Label> boosterPack02PetName;
    Engine::Ref<Engine::Label> boosterPack02EggCount;
    Engine::Ref<Engine::Label> boosterPack02DiamondsCount;
    PurchaseButton boosterPack02PurchaseButton;
    // Filled by the event's offer displays and the pet-family offer; hidden until they show.
    Engine::Ref<Engine::RectTransform> tleDynamicOfferFrame;
    Engine::Ref<UI_TLE_DynamicOffer_UnlockAllDisplay> tleUnlockAllDisplay;
    Engine::Ref<UI_TLE_DynamicOffer_LevelUpDisplay> tleLevelUpAllDisplay;
    Engine::Ref<Engine::RectTransform> petFamilyOfferSlide;
    Engine::Ref<Page_Shop_Carousel_PFO_Button> petFamilyOfferButton;
    bool initialized = false;
    // The pack whose request is under way, and whether the store has delivered it yet.
    std::optional<int> requestedPack;
    bool requestDelivered = false;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(Page_Shop_Caroussel, Engine::Behaviour, carouselLayout, carouselScrollSnap, boosterPack00Layout,
             boosterPack00PetName, boosterPack00EggCount, boosterPack00DiamondsCount, boosterPack00PurchaseButton,
             boosterPack01Rect, boosterPack01PetName, boosterPack01EggCount, boosterPack01DiamondsCount,
             boosterPack01PurchaseButton, boosterPack02Rect, boosterPack02PetName, boosterPack02EggCount,
             boosterPack02DiamondsCount, boosterPack02PurchaseButton, tleDynamicOfferFrame, tleUnlockAllDisplay,
             tleLevelUpAllDisplay, petFamilyOfferSlide, petFamilyOfferButton, Initialized, BoosterPack00ButtonClicked,
             BoosterPack01ButtonClicked, BoosterPack02ButtonClicked, BoosterPack00InfoClicked, BoosterPack01InfoClicked,
             BoosterPack02InfoClicked)
};

}  // namespace Game
