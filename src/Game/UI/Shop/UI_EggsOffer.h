#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class InfoButton;
class MetaRewardsContainer;
class PetData;
class UI_HCButton;

// One of the shop's three chests of eggs, numbered 1 to 3. It sells for diamonds, at a promotion's price while one
// runs, or for one key of its own tier while the player holds one, and tells the chance that it brings a new pet.
class UI_EggsOffer : public Engine::Behaviour {
public:
    static inline Base::Event<int> onDisplayKeyButton;  // the offer's index

    // By the shop page, for each of its tiles.
    void Initialize(int eggsOfferIndex);
    bool IsInitialized() const { return m_EggsOfferIndex != -1; }
    int GetEggsOfferIndex() const { return m_EggsOfferIndex; }

    void Refresh();
    void ShowPurchaseWithHC(bool show);
    void RefreshPurchaseWithHC();
    void ShowPurchaseWithKey(bool show);
    void RefreshPurchaseWithKey();
    void RefreshUnlockNewPetChanceText();

    static MetaRewardsContainer GetEggsOfferMetaRewardsContainer(int eggsOfferIndex);
    static int GetShopEggsOfferDiamondsPrice(int eggsOfferIndex);
    static bool ShopEggsOfferIsInPromo(int eggsOfferIndex);
    static std::string GetShopEggsOfferPromoText(int eggsOfferIndex);
    static int GetShopEggsOfferBaseDiamondsPrice(int eggsOfferIndex);
    static int GetPlayerKeyAmountForEggsOffer(int eggsOfferIndex);

    // The diamond buttons open the confirmation themselves, at the price that they show; that price is the one paid.
    void OnPurchaseWithHCButtonClicked();
    void OnPurchaseWithKeyButtonClicked();

private:
    void OnCreate() override;
    void OnDestroy() override { eventSystem.StopListening(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnInfoButtonClicked(InfoButton& button);
    void OnKeysChanged(int);
    void OnPetUnlocked(PetData&) { RefreshChanceOfInitialized(); }
    void OnLocalizationChanged() { RefreshChanceOfInitialized(); }
    void RefreshChanceOfInitialized();
    void ArmPurchase(const UI_HCButton& button);

    Engine::Ref<InfoButton> m_OfferInfoButton;
    Engine::Ref<Engine::Label> m_OfferHCPromoText;
    Engine::Ref<Engine::Label> m_OfferHCPromoText_Shadow;
    Engine::Ref<Engine::SceneObject> m_OfferHCPromoReduction_Object;
    Engine::Ref<UI_HCButton> m_OfferPurchaseWithHCButtonNormal;
    Engine::Ref<UI_HCButton> m_OfferPurchaseWithHCButtonPromo;
    Engine::Ref<Engine::Label> m_OfferKeyCountText;
    Engine::Ref<Engine::Label> m_UnlockNewPetChanceText;
    Engine::Ref<Engine::Label> m_UnlockNewPetRarityText;
    Engine::Ref<Engine::Button> m_OfferPurchaseWithKeyButton;
    QZR::LocalizationEvents eventSystem;
    int m_EggsOfferIndex = -1;
    // What the diamond buttons were last drawn with, since a promotion opens and closes with the clock alone.
    bool drawnInPromo = false;
    int drawnPrice = -1;
    bool loggedMissingUnlock = false;

    DESCRIBE(UI_EggsOffer, Engine::Behaviour, m_OfferInfoButton, m_OfferHCPromoText, m_OfferHCPromoText_Shadow,
             m_OfferHCPromoReduction_Object, m_OfferPurchaseWithHCButtonNormal, m_OfferPurchaseWithHCButtonPromo,
             m_OfferKeyCountText, m_UnlockNewPetChanceText, m_UnlockNewPetRarityText, m_OfferPurchaseWithKeyButton,
             GetEggsOfferIndex, OnPurchaseWithHCButtonClicked, OnPurchaseWithKeyButtonClicked)
};

}  // namespace Game
