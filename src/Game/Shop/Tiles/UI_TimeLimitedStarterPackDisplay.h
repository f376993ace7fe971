#pragma once

#include "Base/TimeSpan.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Shop/OfferTypes.h"

#include <functional>

namespace Game {

class PetData;
class PetFrameAtlasSprites;
class TextLocalizer_QX;
class UISquareGlowDrawer;

// The starter pack: a pet's eggs, diamonds and the next deck slot, with the time left to buy it. Its texts follow the
// slot that it would unlock; the arrays that name them cover slots 0 to 7.
class UI_TimeLimitedStarterPackDisplay : public Engine::Behaviour {
public:
    static constexpr int kLastSlotShown = 7;

    std::function<void()> onPurchaseClicked;

    // May be called again.
    void Initialize();
    void SetPurchaseButtonActive(bool active);
    void RefreshDisplay();
    void RefreshPurchaseButton();
    void RefreshUnlockPetSlotTexts();
    void RefreshTimerText();

    static int GetEggsQuantity();
    static int GetDiamondsQuantity();
    static Base::Ref<PetData> GetEggsPetData();
    static int GetUnlockedPetSlotIndex();
    std::string GetDiscountString() const;
    static Base::TimeSpan GetRemainingTime();
    // The pack's first showing, wherever it is, starts its purchase window: no countdown on screen stands still.
    static void StartPurchaseWindow();
    static bool CanPurchaseOffer();
    static OfferShortcode GetOfferShortcode() { return OfferShortcode::STARTER_PACK; }
    static bool HasTLECurrencyReward();
    static int GetTLECurrencyRewardQuantity();
    void PlayVFX();
    void StopVFX();

    void OnDisplayButtonClicked();
    void StarterPackInfoClicked();
    void OnPurchaseButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { RefreshTimerText(); }
    void OnAnyPermanentOfferPurchased();
    void RebuildTitles();
    Engine::Routine RebuildTitlesNextFrame();

    Engine::OptionalRef<Engine::Button> m_DisplayButton;
    bool m_OpenPopupWhenDisplayClicked = false;
    Engine::Ref<Engine::Button> m_PurchaseButton;
    Engine::Ref<Engine::SceneObject> m_PurchaseButtonActive;
    Engine::Ref<Engine::SceneObject> m_PurchaseButtonProcessing;
    Engine::Ref<Engine::Label> m_PurchaseButtonPriceText;
    Engine::Ref<Engine::Label> m_TimerText;
    Engine::OptionalRef<UISquareGlowDrawer> m_SquaresVFX;
    Engine::Ref<Engine::Label> m_eggQuantity;
    Engine::Ref<Engine::Label> m_diamondQuantity;
    std::vector<Engine::Ref<Engine::Label>> m_DiscountTexts;
    std::vector<std::string> m_DiscountStrings;
    std::vector<Engine::Ref<TextLocalizer_QX>> m_UnlockPetSlotTextLocalizers;
    std::vector<std::string> m_UnlockPetSlotLocaKeys;
    Engine::OptionalRef<Engine::RectTransform> textTitle;
    Engine::OptionalRef<Engine::RectTransform> textTitle_Parent;
    Engine::OptionalRef<Engine::Image> petArt;  // the pet whose eggs it holds
    Engine::OptionalRef<Engine::Label> petName;
    Engine::OptionalRef<PetFrameAtlasSprites> atlas;
    Engine::RoutineHandle rebuild;

    DESCRIBE(UI_TimeLimitedStarterPackDisplay, Engine::Behaviour, m_DisplayButton, m_OpenPopupWhenDisplayClicked,
             m_PurchaseButton, m_PurchaseButtonActive, m_PurchaseButtonProcessing, m_PurchaseButtonPriceText,
             m_TimerText, m_SquaresVFX, m_eggQuantity, m_diamondQuantity, m_DiscountTexts, m_DiscountStrings,
             m_UnlockPetSlotTextLocalizers, m_UnlockPetSlotLocaKeys, textTitle, textTitle_Parent, petArt, petName,
             atlas, OnDisplayButtonClicked, StarterPackInfoClicked, OnPurchaseButtonClicked)
};

// "{0:00}:{1:00}:{2:00}h" on the HUD, with a blank before the h on the panel; the hours may run past two digits.
std::string StarterPackCountdown(Base::TimeSpan left, bool spaced);

}  // namespace Game
