#pragma once

#include "Base/BigInteger.h"
#include "Game/UI/Pages/Page.h"

namespace Game {

class InfoButton;
struct MetagoalRewardData;
class UIFocusArrow;
class UIRuneFrame;

// A frame for each rune, and a button that spends the tesseracts on the cheapest levels. The first time travel opens
// it.
class Page_Runes : public Page {
public:
    void InitPage(int pageNumber) override;
    void RefreshVFXVisibility(bool visibility, bool force) override;

    // A rune can be claimed or upgraded.
    bool AnyUpgradeAvailable() const;
    void RefreshAutoUpgradeButton();
    void AutoUpgradeRunes();

    // For the tutorial.
    void FocusFirstUpgradableRune();
    void SetFocusArrowVisibility(bool visible);

    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTimeTravel();
    void OnPlayerDataDeleted();
    void OnTesseractsChanged(const Base::BigInteger& amount);
    void OnSlotClicked(const BottomBarSlot& slot);
    void OnInfoButtonClicked(const InfoButton& button);
    void OnRuneUnlocked();
    void OnMetagoalRewardClaimed(const MetagoalRewardData& metagoal);
    void OnShowPages(int index);
    void OnPagesShown(int index);
    void OnPageDisplayed(const Page& page) { OnPagesShown(page.PageIndex()); }
    void OnHidePages(int index);
    void OnFrameWarningChanged(bool visible);

    void RedrawFrames();
    void UpdateTesseractsTexts(const Base::BigInteger& count);
    static bool PurchaseCheapestRune();

    std::vector<Engine::Ref<UIRuneFrame>> runeFrames;
    Engine::Ref<UIFocusArrow> _arrow;  // its parent lies over the frames' view, out of its mask
    Engine::Ref<Engine::RectTransform> runesView;
    Engine::OptionalRef<UIRuneFrame> focusedFrame;  // what the arrow points at
    Engine::Ref<Engine::Label> tesseractsCount;
    Engine::Ref<Engine::Button> autoUpgradeButton;
    Engine::Ref<Engine::Image> autoUpgradeButtonImage;
    Engine::Ref<InfoButton> autoUpgradeInfoButton;
    std::string autoUpgradeInfoKeyID;
    std::string autoUpgradeSingleKeyID;
    std::string autoUpgradeMultipleKeyID;
    std::string pageUnlockTextKeyID;

    DESCRIBE(Page_Runes, Page, runeFrames, _arrow, runesView, tesseractsCount, autoUpgradeButton,
             autoUpgradeButtonImage, autoUpgradeInfoButton, autoUpgradeInfoKeyID, autoUpgradeSingleKeyID,
             autoUpgradeMultipleKeyID, pageUnlockTextKeyID, AutoUpgradeRunes, AnyUpgradeAvailable)
};

}  // namespace Game
