#pragma once

#include "Base/BigInteger.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Popups/Popup.h"

namespace Game {

class UI_HCButton;
class WorldManager;

// The confirmation of a time travel: the shards held, the tesseracts they become, and the ways to go. Before the
// first time travel only the free one; after it, an advert or diamonds add a bonus. While a world changes its
// buttons rest, so that no time travel begins in the middle of it.
class Popup_TimeTravel : public Popup {
public:
    enum class ButtonsDisplay { FTUE = 0, Default = 1, AdsRemoved = 2 };

    static inline Base::Event<> onTimeTravelStartedWithHC;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TimeTravel; }
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

    void StartTimeTravel();
    void StartTimeTravelWithDiamonds();
    void SetButtonsDisplay(ButtonsDisplay display);
    static ButtonsDisplay ChooseButtonsDisplay();

private:
    void StopListening();
    void OnWorldCoreStartsExploding(float duration);
    void OnWorldDestroyed(int worldCount, int tierCount, bool isBoss, int destroyTime);
    void OnWorldDisplayed(WorldManager& world);
    void OnShardsChanged(const Base::BigInteger& shards);
    void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded);
    void OnHCButtonClicked();
    void SetButtonsEnabled(bool enabled);
    void UpdateBothTexts(const Base::BigInteger& shards, const Base::BigInteger& tesseracts);
    void UpdateShardsText(const Base::BigInteger& shards);

    Engine::Ref<Engine::Label> shardsCount;
    Engine::Ref<Engine::Label> tesseractsCount;
    Engine::Ref<Engine::CanvasGroup> buttonsCanvasGroup;
    Engine::Ref<Engine::SceneObject> defaultButton;
    Engine::Ref<Engine::SceneObject> adButton;
    Engine::Ref<Engine::SceneObject> removeAdsBanner;  // beside the advert, never before the first time travel
    Engine::Ref<UI_HCButton> hcButton;

    DESCRIBE(Popup_TimeTravel, Popup, shardsCount, tesseractsCount, buttonsCanvasGroup, defaultButton, adButton,
             removeAdsBanner, hcButton, StartTimeTravel, StartTimeTravelWithDiamonds, OnHCButtonClicked)
};

}  // namespace Game
