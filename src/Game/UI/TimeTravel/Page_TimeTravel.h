#pragma once

#include "Base/BigInteger.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/UI/Pages/Page.h"

namespace Game {

class InfoButton;
class Popup;
class UIAutoScrollRect;
class UISquareGlowDrawer;
class UI_HCButton;
class WorldManager;

// The page of time travel: the shards of this run and the tesseracts that they would become, the milestones that
// wait to be claimed, and the ways to go. The free button asks first in Popup_TimeTravel; the advert and the
// diamonds add their bonus and go at once. It opens with the tutorial step that reaches the time-travel tier.
class Page_TimeTravel : public Page {
public:
    enum class ButtonsDisplay { FTUE = 0, Default = 1, AdsRemoved = 2 };

    static inline Base::Event<> onTimeTravelStartedWithHC;

    void InitPage(int pageNumber) override;
    void RefreshVFXVisibility(bool visibility, bool force) override;

    void UpdateContent();
    void UpdateMetagoalRewards();
    void SetButtonsDisplay(ButtonsDisplay display);
    void ClickTimeTravelButton();
    void StartTimeTravel();
    void StartTimeTravelWithDiamonds();

    int MetagoalRowCount() const;

    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void RefreshButtonsDisplay();
    void SetButtonsCanvasGroupEnabled(bool enabled);
    void RefreshButtonsCanvasGroup() { SetButtonsCanvasGroupEnabled(shards > 0); }
    void UpdateShardsText();
    void UpdateTesseractsText(const Base::BigInteger& tesseracts);
    void ArmDiamondBonus();

    void OnAutoScrollResetBegin();
    void OnPlayerDataDeleted();
    void OnShardsChanged(const Base::BigInteger& amount);
    void OnTimeTravel();
    void OnSlotClicked(const BottomBarSlot& slot);
    void OnTimeTravelMenuUnlock();
    void OnFTUEComplete();
    void OnPopupOpening(const Popup& popup);
    void OnPopupClosed(const Popup& popup);
    void OnWorldDisplayed(WorldManager&) { RefreshButtonsCanvasGroup(); }
    void OnRewardedAdClosed(AdsManager::AdType type, bool rewarded);
    void OnHighestTierReachedChanged() { _updateContent = true; }
    void OnShowPages(int index);
    void ShowFromTheTop();
    void OnHidePages(int index);
    void OnPageIndexChanged(int index);
    // The rows hold still while a bubble explains one of them, and drift on once it has gone.
    void OnInfoButtonClicked(InfoButton&);
    void OnInfoPanelHidden();

    Engine::Ref<Engine::Label> shardsCount;
    Engine::Ref<Engine::Label> tesseractsCount;
    Engine::Ref<Engine::RectTransform> greatstoneRect;
    Engine::Ref<Engine::SceneObject> metagoalRewardsFrame;  // the heading and the list, hidden when nothing is left
    Engine::Ref<Engine::SceneObject> _metagoalRewardContainer;
    Engine::Ref<Engine::Template> metagoalRewardTemplate;
    Engine::Ref<Engine::ScrollView> _metagoalRewardScrollRect;
    Engine::Ref<UIAutoScrollRect> autoScrollRect;
    Engine::Ref<Engine::CanvasGroup> buttonsCanvasGroup;
    Engine::Ref<Engine::SceneObject> noShardsNote;  // in the buttons' place while they are hidden
    Engine::Ref<Engine::SceneObject> defaultButton;
    Engine::Ref<Engine::SceneObject> adButton;
    Engine::Ref<Engine::SceneObject> removeAdsBanner;  // under the advert, while adverts are still shown
    Engine::Ref<UI_HCButton> hcButton;
    Engine::OptionalRef<UISquareGlowDrawer> squaresVFX;
    std::string pageUnlockTextKeyID;

    Base::BigInteger shards;
    bool _updateContent = false;

    DESCRIBE(Page_TimeTravel, Page, shardsCount, tesseractsCount, greatstoneRect, metagoalRewardsFrame,
             _metagoalRewardContainer, metagoalRewardTemplate, _metagoalRewardScrollRect, autoScrollRect,
             buttonsCanvasGroup, noShardsNote, defaultButton, adButton, removeAdsBanner, hcButton, squaresVFX,
             pageUnlockTextKeyID, ClickTimeTravelButton, ArmDiamondBonus, MetagoalRowCount)
};

}  // namespace Game
