#pragma once

#include "Base/BigInteger.h"
#include "Game/UI/Pages/Page.h"

#include <optional>

namespace Engine {
class Mask;
}

namespace Game {

class UIFocusArrow;
class UIUpgradePanel;

// Where gold buys levels of the player's stats. It starts as a short sheet of the swipe upgrades; the tutorial later
// expands it with those of the pets and the power-ups, and with the buttons that buy automatically.
class Page_Upgrades : public Page {
public:
    // Also when nothing was bought.
    static inline Base::Event<> onAutoPurchaseUpgradesPerformed;

    void InitPage(int pageNumber) override;

    bool HasPlayerUpgradeAvailable() const;
    bool HasPetsUpgradeAvailable() const;
    bool HasPowerUpUpgradeAvailable() const;
    bool HasAnyUpgradeAvailable() const;

    // One automatic purchase: the cheapest level on sale in the category, the earlier panel on a tie (over all of
    // them: player, then pets, then power-ups). Gives the gold spent, or none when nothing was bought.
    std::optional<Base::BigInteger> PurchaseCheapestPlayerUpgrade();
    std::optional<Base::BigInteger> PurchaseCheapestPetUpgrade();
    std::optional<Base::BigInteger> PurchaseCheapestPowerUpUpgrade();
    std::optional<Base::BigInteger> PurchaseCheapestUpgrade();

    // Each buys the cheapest level of its category for as long as it can.
    void AutoPurchasePlayerUpgrades();
    void AutoPurchasePetUpgrades();
    void AutoPurchasePowerUpUpgrades();
    void AutoPurchaseAllUpgrades();

    void Check() const override;

private:
    using Panels = std::vector<Engine::Ref<UIUpgradePanel>>;

    struct AutoButton {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Image> image;
        // Both hold %upgradeCount%.
        std::string singleKeyID;
        std::string multipleKeyID;

        DESCRIBE_RECORD(AutoButton, button, image, singleKeyID, multipleKeyID)
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnButtonDisplayChanged();
    void OnSlotClicked(const BottomBarSlot& slot);
    void OnUpgradesMenuUnlock();
    void OnPetsUpgradesUnlock();
    void OnFTUEStateChanged(FTUEState state);
    void OnFTUEComplete();
    void OnPagesMoved(int index);
    void OnPlayerDataDeleted();

    Panels AllPanels() const;
    using CheapestPurchase = std::optional<Base::BigInteger> (Page_Upgrades::*)();
    void AutoPurchase(CheapestPurchase purchase, const AutoButton& pressed, const std::string& source);
    // Green and live, or grey and dead.
    static void SetAutoUpgradeButton(const AutoButton& autoButton, bool interactable);
    void ExpandScrollRect(bool expand);
    // Stopped when the tutorial completes.
    void StartWatchingUpdradeUntilFTUECompleted();
    Engine::Routine WatchUpgrades();

    Engine::Ref<Engine::RectTransform> mainFrame;
    Engine::Ref<Engine::RectTransform> upgradesFrame;
    Engine::Ref<Engine::Mask> rectMask;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Panels playerUpgradePanels;
    Panels petUpgradePanels;
    Panels powerUpsUpgradePanels;
    Engine::Ref<Engine::SceneObject> layoutPetUpgrades;
    Engine::Ref<Engine::SceneObject> layoutPowerUpsUpgrades;
    Engine::Ref<Engine::SceneObject> layoutUpgradeOptions;
    AutoButton autoPlayerUpgradeButton;
    AutoButton autoPetsUpgradeButton;
    AutoButton autoPowerUpsUpgradeButton;
    AutoButton autoUpgradeButton;
    int defaultHeight = 800;
    int expandedHeight = 1536;
    int defaultScrollViewportOffset = 56;
    int shrinkedScrollViewportOffset = 264;
    Engine::Ref<UIFocusArrow> firstUpgradeFocusArrow;
    std::string pageUnlockTextKeyID;

    Engine::RoutineHandle watcher;

    DESCRIBE(Page_Upgrades, Page, mainFrame, upgradesFrame, rectMask, scrollRect, playerUpgradePanels, petUpgradePanels,
             powerUpsUpgradePanels, layoutPetUpgrades, layoutPowerUpsUpgrades, layoutUpgradeOptions,
             autoPlayerUpgradeButton, autoPetsUpgradeButton, autoPowerUpsUpgradeButton, autoUpgradeButton,
             defaultHeight, expandedHeight, defaultScrollViewportOffset, shrinkedScrollViewportOffset,
             firstUpgradeFocusArrow, pageUnlockTextKeyID, AutoPurchasePlayerUpgrades, AutoPurchasePetUpgrades,
             AutoPurchasePowerUpUpgrades, AutoPurchaseAllUpgrades)
};

}  // namespace Game
