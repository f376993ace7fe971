/*
 * Declares a popup bound to one rune at a time through runeStat, which its methods share. Init
 * comes first and supplies the rune; ShowPopup then starts listening for level and balance
 * changes. HidePopup stops the listening, and EndHidePopup lets the rune go only on a real close.
 * Level changes lead to RefreshLevelDisplay, balance changes to EditPurchaseInfo.
 */
#pragma once

#include "Base/BigInteger.h"
#include "Game/Popups/Popup.h"

namespace Engine {
class InputField;
}

namespace Game {

class RuneStat;
class UIFocusArrow;
class UIRuneFrame;
class UIStatEffectPanel_Rune;

// One rune and what it gives. Below its maximum it sells one level, or up to ten at once, for tesseracts.
class Popup_Rune : public Popup {
public:
    static inline Base::Event<> onRunesBulkUpgrade;  // paid and saved

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Rune; }
    void Init(Base::Ref<RuneStat> rune);
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;
    void EndHidePopup() override;

    // Neither tests the price: a button is disabled while the player cannot pay it.
    void UpgradeRuneButtonClicked();
    void BulkUpgradeRuneButtonClicked();

    // A developer's controls, which cost nothing.
    void ResetRuneLevel();
    void IncreaseRuneLevel();
    void DecreaseRuneLevel();
    void SetRuneLevel();
    void SetMaxRuneLevel();

private:
    void StopListening();
    void OnRuneLevelChanged(const RuneStat& rune, bool isAuto);
    void OnTesseractsChanged(const Base::BigInteger& amount);

    // Logs an error and answers false when there is no rune; the purchase handlers stop on that.
    bool RequireRune() const;
    // Call it after the level has been raised, with the price read before.
    void Pay(const Base::BigInteger& price);
    void BindFrames();
    void RefreshLevelDisplay();
    // Also moves the upgrade button sideways, depending on whether the bulk button shows beside
    // it.
    void RefreshBulkButtonDisplay();
    void RefreshFocusArrow();
    void SetShrinked(bool shrinked);
    void EditPurchaseInfo();

    // Heights of mainFrame: the default while levels are on sale, the smaller one at the maximum
    // level, when bottomPanel is hidden.
    int defaultSize = 0;
    int shrinkedSize = 0;
    // Just one of these two frames shows: the second for a rune whose stat effect has a biome, the
    // first otherwise.
    Engine::Ref<UIRuneFrame> runeFrame;
    Engine::Ref<UIRuneFrame> runeFrameSpecialBiome;
    Engine::Ref<Engine::Label> runeName;
    Engine::Ref<Engine::Label> runeDescription;
    Engine::Ref<UIStatEffectPanel_Rune> statEffectPanel;
    Engine::Ref<Engine::Label> tesseractsCount;
    Engine::Ref<Engine::SceneObject> bottomPanel;
    Engine::Ref<Engine::Label> upgradePriceText;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Image> upgradeButtonImage;
    Engine::Ref<Engine::RectTransform> upgradeButtonRect;
    Engine::Ref<UIFocusArrow> upgradeFocusArrow;
    Engine::Ref<Engine::Label> bulkPriceText;
    Engine::Ref<Engine::Button> bulkUpgradeButton;
    Engine::Ref<Engine::Image> bulkUpgradeButtonImage;
    Engine::Ref<Engine::Label> bulkUpgradeButtonText;
    Engine::Ref<Engine::SceneObject> cheatsLayout;
    Engine::Ref<Engine::InputField> cheatLevelInput;

    // Null before Init and again after a real close.
    Base::Ref<RuneStat> runeStat;

    DESCRIBE(Popup_Rune, Popup, defaultSize, shrinkedSize, runeFrame, runeFrameSpecialBiome, runeName, runeDescription,
             statEffectPanel, tesseractsCount, bottomPanel, upgradePriceText, upgradeButton, upgradeButtonImage,
             upgradeButtonRect, upgradeFocusArrow, bulkPriceText, bulkUpgradeButton, bulkUpgradeButtonImage,
             bulkUpgradeButtonText, cheatsLayout, cheatLevelInput, UpgradeRuneButtonClicked,
             BulkUpgradeRuneButtonClicked, ResetRuneLevel, IncreaseRuneLevel, DecreaseRuneLevel, SetRuneLevel,
             SetMaxRuneLevel)
};

}  // namespace Game
