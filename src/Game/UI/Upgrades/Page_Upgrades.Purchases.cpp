/*
 * Decides which upgrades can be bought and buys the cheapest, singly or in a run. The availability
 * queries combine the panels' own state with the tutorial's progress, and drive the buttons and
 * warnings of the page. A run repeats one of the PurchaseCheapest methods until it yields nothing,
 * then refreshes the panels, saves, and reports the gained levels in that order.
 */
#include "Game/UI/Upgrades/Page_Upgrades.h"

#include "Base/Text.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Effects/OverlayText.h"
#include "Game/UI/Upgrades/UIUpgradePanel.h"
#include "QZR/Localization/Localization.h"

namespace Game {

namespace {

using PanelSpan = std::span<const Engine::Ref<UIUpgradePanel>>;

FTUEState TutorialState() {
    return PlayerData::Instance()->CurrentFTUEState();
}

// Both tests are needed, as IsUpgradable alone does not settle whether the panel is unlocked.
bool AnyUpgradable(PanelSpan panels) {
    return std::ranges::any_of(panels, [](const auto& panel) { return panel->IsUpgradable() && panel->IsUnlocked(); });
}

// Of equal prices the earlier panel wins. Gives the gold spent, or none when nothing was bought.
std::optional<Base::BigInteger> PurchaseCheapest(PanelSpan panels) {
    Engine::Ref<UIUpgradePanel> cheapest;
    for (const auto& panel : panels) {
        // Whether the panel can be bought now is left out on purpose of the search: the price
        // alone decides the winner.
        const bool isOnSale = panel->IsUnlocked() && !panel->GetPlayerStat().IsMaxLevel();
        if (isOnSale && (!cheapest || panel->Price() < cheapest->Price()))
            cheapest = panel;
    }
    // IsUpgradable is asked of the winner only. If the cheapest refuses, nothing dearer is tried,
    // and the run ends.
    if (!cheapest || !cheapest->IsUpgradable())
        return std::nullopt;
    return cheapest->AutoIncreaseStatLevel();
}

}  // namespace

// Has no tutorial condition of its own, since the PurchaseUpgrade step itself relies on it for its
// arrow.
bool Page_Upgrades::HasPlayerUpgradeAvailable() const {
    return AnyUpgradable(playerUpgradePanels);
}

bool Page_Upgrades::HasPetsUpgradeAvailable() const {
    // The same threshold at which InitPage expands the page and shows the pet and power-up
    // layouts.
    return TutorialState() > FTUEState::ReachTier3 && AnyUpgradable(petUpgradePanels);
}

bool Page_Upgrades::HasPowerUpUpgradeAvailable() const {
    return TutorialState() > FTUEState::ReachTier3 && AnyUpgradable(powerUpsUpgradePanels);
}

bool Page_Upgrades::HasAnyUpgradeAvailable() const {
    return TutorialState() >= FTUEState::PurchaseUpgrade &&
           (HasPlayerUpgradeAvailable() || HasPetsUpgradeAvailable() || HasPowerUpUpgradeAvailable());
}

std::optional<Base::BigInteger> Page_Upgrades::PurchaseCheapestPlayerUpgrade() {
    return PurchaseCheapest(playerUpgradePanels);
}

std::optional<Base::BigInteger> Page_Upgrades::PurchaseCheapestPetUpgrade() {
    return PurchaseCheapest(petUpgradePanels);
}

std::optional<Base::BigInteger> Page_Upgrades::PurchaseCheapestPowerUpUpgrade() {
    return PurchaseCheapest(powerUpsUpgradePanels);
}

std::optional<Base::BigInteger> Page_Upgrades::PurchaseCheapestUpgrade() {
    // The list is a temporary, but it lives until PurchaseCheapest returns, which is as long as
    // the span is used.
    return PurchaseCheapest(AllPanels());
}

void Page_Upgrades::AutoPurchasePlayerUpgrades() {
    AutoPurchase(&Page_Upgrades::PurchaseCheapestPlayerUpgrade, autoPlayerUpgradeButton, "auto_purchase_swipe");
}

void Page_Upgrades::AutoPurchasePetUpgrades() {
    AutoPurchase(&Page_Upgrades::PurchaseCheapestPetUpgrade, autoPetsUpgradeButton, "auto_purchase_pets");
}

void Page_Upgrades::AutoPurchasePowerUpUpgrades() {
    AutoPurchase(&Page_Upgrades::PurchaseCheapestPowerUpUpgrade, autoPowerUpsUpgradeButton, "auto_purchase_powerups");
}

void Page_Upgrades::AutoPurchaseAllUpgrades() {
    AutoPurchase(&Page_Upgrades::PurchaseCheapestUpgrade, autoUpgradeButton, "auto_purchase_all");
}

// The order matters twice: it settles ties in PurchaseCheapestUpgrade, player panels first, and
// AutoPurchase matches levels to panels by index.
Page_Upgrades::Panels Page_Upgrades::AllPanels() const {
    Panels all = playerUpgradePanels;
    all.insert(all.end(), petUpgradePanels.begin(), petUpgradePanels.end());
    all.insert(all.end(), powerUpsUpgradePanels.begin(), powerUpsUpgradePanels.end());
    return all;
}

// Buys while the category's cheapest purchase succeeds. A free level is the last, as free levels would never run out;
// it counts, so that it is shown and saved like any other. Every panel that gained levels reports them.
void Page_Upgrades::AutoPurchase(CheapestPurchase purchase, const AutoButton& pressed, const std::string& source) {
    const Panels panels = AllPanels();
    std::vector<int> levelsBefore;
    for (const auto& panel : panels)
        levelsBefore.push_back(panel->GetPlayerStat().Level());

    int count = 0;
    // The cheapest is sought afresh each time, as a purchase can change prices: with 10 and 12 on
    // sale, if the first rises to 15, the second is bought next.
    while (const auto spent = (this->*purchase)()) {
        ++count;
        if (*spent == 0)
            break;
    }
    if (count > 0) {
        for (const auto& panel : panels)
            panel->RefreshAllDisplay();
        PlayerData& player = *PlayerData::Instance();
        // Sets the gold to the amount it already holds, so this line matters only for what SetGold
        // does beyond storing.
        player.SetGold(player.Gold());
        player.SaveData();
    }

    // Runs after the save and once per stat, so listeners get the whole gain at the end of the
    // run: from level 3 to 7 is one event with 4, not four events.
    for (size_t index = 0; index < panels.size(); ++index) {
        PlayerStat& stat = panels[index]->GetPlayerStat();
        if (const int gained = stat.Level() - levelsBefore[index]; gained > 0)
            PlayerStat::onPlayerStatUpgraded.Raise(stat, gained, false, source);
    }

    // The message and the event below also come when nothing was bought; a count of zero then
    // takes the singular text.
    const std::string text = QZR::Localization::Localize(count > 1 ? pressed.multipleKeyID : pressed.singleKeyID);
    OverlayText::DisplayText(Base::Replace(text, "%upgradeCount%", std::to_string(count)));
    onAutoPurchaseUpgradesPerformed.Raise();
}

}  // namespace Game
