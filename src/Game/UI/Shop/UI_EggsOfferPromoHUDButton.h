#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

enum class FTUEState;
enum class OfferName;
class TextLocalizer_QX;

// The HUD's sign of a price promotion on one of the shop's three chests of eggs. It counts the promotion down and leads
// to the chests in the shop, and once in a session it has the promotion popup open by itself.
class UI_EggsOfferPromoHUDButton : public Engine::Behaviour {
public:
    // Once, when the game has loaded; the button stays still until then.
    void Init() { _initialized = true; }

    // The first of offers 1, 2 and 3 that is in promotion, or -1.
    static int GetCurrentEggsOfferIndex();
    static bool OfferIsAvailable() { return GetCurrentEggsOfferIndex() != -1; }
    static bool ShouldDisplayButton();
    static std::string_view GetShopEggsOfferLocalizationKey(int eggsOfferIndex);
    static bool CanAutoOpenPopup();

    bool ButtonIsDisplayed() const;
    void DisplayButton(bool display);
    void RefreshDisplayButton() { DisplayButton(ShouldDisplayButton()); }
    void Refresh();
    void RefreshTimerText();
    void CheckEggsOffersPromoNeedPopupOpen();
    static void ShowPopup();
    void OnOfferButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGameLoaded();
    void OnFTUEStateChanged(FTUEState state);
    void OnHighestTierReachedChanged();
    void OnShopTimeLimitedOffersUpdated();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::RectTransform> m_LayoutElement;
    Engine::Ref<Engine::Button> m_OfferButton;
    Engine::Ref<Engine::Label> m_TimerText;
    Engine::OptionalRef<TextLocalizer_QX> m_OfferNameTextLocalizer;
    Engine::Ref<Engine::Label> m_OfferBasePriceText;
    Engine::Ref<Engine::Label> m_OfferPromoPriceText;
    Engine::OptionalRef<Engine::Label> m_OfferPromoText;
    bool _initialized = false;

    DESCRIBE(UI_EggsOfferPromoHUDButton, Engine::Behaviour, m_CanvasGroup, m_LayoutElement, m_OfferButton, m_TimerText,
             m_OfferNameTextLocalizer, m_OfferBasePriceText, m_OfferPromoPriceText, m_OfferPromoText, ButtonIsDisplayed)
};

}  // namespace Game
