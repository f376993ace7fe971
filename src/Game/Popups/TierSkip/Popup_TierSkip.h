#pragma once

#include "Base/BigInteger.h"
#include "Base/Color.h"
#include "Base/Curve.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Popups/Popup.h"

namespace Game {

class UI_HCButton;
class UISquareGlowDrawer;

// After a time travel: a jump from tier 1 to a share of the highest tier ever reached, with the shards of every tier
// jumped. Each advert raises the jump a step, up to three; diamonds jump to half at once. Closing applies the jump,
// once an opening.
class Popup_TierSkip : public Popup {
public:
    static constexpr int hcSkipPercent = 50;
    static constexpr float anchorStep = 0.2f;

    static inline Base::Event<> onTierSkipPopupFillStart;
    static inline Base::Event<> onTierSkipPopupFillEnd;
    // adverts watched, shards before the bonuses; (-1, 0) when no offer was made
    static inline Base::Event<int, Base::BigInteger> onTierSkipPopupClosed;

    // At the end of a time travel: queues the offer when the highest tier reached calls for it, and otherwise
    // announces at once that none was made.
    static void Offer();

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TierSkip; }
    void FirstInit() override;
    void ShowPopup(bool forceAnimation) override;
    void EndHidePopup() override;

    void RefreshDisplay(int adverts, bool initialization);
    void IncreaseAdNumber() { RefreshDisplay(adNumber + 1, false); }
    int AdNumber() const { return adNumber; }
    void OnHCButtonClicked();

private:
    void OnCloseButtonClicked() override { ApplyTierAndClosePopup(); }
    void OnDisable() override;
    void OnLocalizationChanged() override;
    void Initialize();
    void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded);
    void RefreshDisplayHCSpent();
    void ApplyTierAndClosePopup();
    void StyleStep(Engine::Label& label, bool current, Base::Color color) const;
    std::string TierText(int tier) const;
    std::string GoToTierText(int tier) const;
    Engine::Routine FillGauge(int target);

    Engine::Ref<Engine::RectTransform> fillRect;
    Engine::Ref<Engine::Image> fillImage;
    Base::Curve fillAnimCurve = Base::Curve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::RectTransform> fillVFXRect;
    Engine::Ref<Engine::ParticleSystem> fillVFX;  // bursts where the fill has stopped
    Engine::Ref<Engine::RectTransform> adButtonRect;
    Engine::Ref<Engine::Label> adButtonText;
    Engine::Ref<Engine::Label> maximumTierCountText;
    std::vector<Engine::Ref<Engine::SceneObject>> checkmarks;  // one a step
    std::vector<Engine::Ref<Engine::Label>> tierCounts;        // one a step
    Engine::Ref<UI_HCButton> hcButton;
    Engine::Ref<Engine::Label> closeText;
    Engine::Ref<Engine::SceneObject> removeAdsBanner;  // goes with the advert button
    Engine::Ref<UISquareGlowDrawer> squaresVFX;
    std::vector<int> hcPrices;
    std::string tierKeyID, goToTierKeyID, closeDefaultKeyID, closeMiddleKeyID, closeCompleteKeyID;
    Base::Color fillColor{0.3f, 0.85f, 0.39f, 1};
    Base::Color currentColor{0.3f, 0.85f, 0.39f, 1};
    Base::Color lastStepColor{0.31f, 0.85f, 1, 1};
    int currentFontSize = 40;
    int otherFontSize = 32;

    std::string tierLocaText, goToTierLocaText;
    int adNumber = 0;
    bool hcPurchase = false;
    bool applied = false;  // the jump of this opening is made
    bool listening = false;
    Engine::RoutineHandle gauge;

    DESCRIBE(Popup_TierSkip, Popup, fillRect, fillImage, fillAnimCurve, fillVFXRect, fillVFX, adButtonRect,
             adButtonText, maximumTierCountText, checkmarks, tierCounts, hcButton, closeText, removeAdsBanner,
             squaresVFX, hcPrices, tierKeyID, goToTierKeyID, closeDefaultKeyID, closeMiddleKeyID, closeCompleteKeyID,
             fillColor, currentColor, lastStepColor, OnHCButtonClicked, AdNumber)
};

}  // namespace Game
