// Six daily deals in two rows, the second from the first time travel on and its tiles opened by tier milestones; new
// deals for an advert and then for a growing price; and the one fixed deal that the tutorial has the player buy.
#include "Game/UI/Shop/Page_Shop.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Shop/UIDailyDealPanel.h"
#include "Game/UI/Tutorial/UIFocusArrow.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

namespace Game {

namespace {

constexpr int kFirstRow = 3;
constexpr int kTutorialDealSlot = 1;

int RefreshPrice() {
    const PlayerData& player = *PlayerData::Instance();
    return ShopParameters::Instance()->GetDailyDealsRefreshPrice() * std::max(player.DailyDealsRefreshCount(), 0);
}

}  // namespace

bool Page_Shop::IsDailyDealPanelUnlocked(int dailyDealPanelIndex) {
    if (dailyDealPanelIndex < kFirstRow)
        return true;
    return DesignData().GetMetagoalRewardDataContainer()->IsDailyShopSlotUnlocked(dailyDealPanelIndex - kFirstRow);
}

void Page_Shop::RefreshAllDailyDealPanels() {
    const auto& deals = PlayerData::Instance()->DailyDeals();
    for (int i = 0; i < kDailyDealPanels; ++i) {
        UIDailyDealPanel& panel = *dailyDealPanels.at(i);
        if (i >= static_cast<int>(deals.size())) {
            panel.SetLock(true);
        } else if (!deals[i].IsValid()) {
            Base::Log::Error("Daily Deal [{}] is invalid, locking panel.", i);
            panel.SetLock(true);
        } else {
            panel.Init(deals[i]);
            panel.SetLock(!IsDailyDealPanelUnlocked(i));
        }
    }
}

void Page_Shop::UpdateLockPanelStates() {
    for (int i = kFirstRow; i < kDailyDealPanels; ++i)
        dailyDealPanels.at(i)->SetLock(!IsDailyDealPanelUnlocked(i));
}

void Page_Shop::SetDailyDealsTierValue() {
    const auto& milestones = *DesignData().GetMetagoalRewardDataContainer();
    for (int k = 0; k < kDailyDealPanels - kFirstRow; ++k) {
        if (const MetagoalRewardData* milestone = milestones.GetDailyShopUnlockMetagoalRewardData(k))
            dailyDealPanels.at(kFirstRow + k)->SetUnlockTiervalue(milestone->tier);
    }
}

void Page_Shop::ShrinkDailyDeals() {
    layoutDailyDeals->SetHeight(kDailyDealsShrunkHeight);
    layoutDailyDealsBottom->SetActive(false);
    RefreshMainOffersVerticalLayoutGroup();
}

void Page_Shop::ExpandDailyDeals() {
    layoutDailyDeals->SetHeight(kDailyDealsExpandedHeight);
    layoutDailyDealsBottom->SetActive(true);
    SetDailyDealsTierValue();
    RefreshMainOffersVerticalLayoutGroup();
}

bool Page_Shop::DailyDealsExpanded() const {
    return layoutDailyDealsBottom->IsActive();
}

void Page_Shop::RefreshMainOffersVerticalLayoutGroup() {
    scrollContentRect->MarkLayoutDirty();
}

void Page_Shop::UpdateDailyDealsHCRefreshButton() {
    dailyDealsButtonRefreshHC->SetPrice(RefreshPrice());
}

void Page_Shop::UpdateDailyDealsRefreshButtons() {
    const int count = PlayerData::Instance()->DailyDealsRefreshCount();
    dailyDealsButtonRefreshVideo->SetActive(count < 1);
    dailyDealsButtonRefreshHC->Owner().SetActive(count > 0);
}

void Page_Shop::OnNewDailyDeals() {
    RefreshAllDailyDealPanels();
    dailyDealsButtonRefreshVideo->SetActive(true);
    dailyDealsButtonRefreshHC->Owner().SetActive(false);
}

void Page_Shop::OnDailyDealsRefreshed(int) {
    RefreshAllDailyDealPanels();
    UpdateDailyDealsRefreshButtons();
    UpdateDailyDealsHCRefreshButton();
}

void Page_Shop::OnRewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    if (!rewarded)
        return;
    if (type != AdsManager::AdType::RefreshDailyDeals) {
        OnFreeOfferAdClosed(type);
        return;
    }
    StatisticsData::Instance()->IncreasePurchaseOnceInTheBox();
    PlayerData& player = *PlayerData::Instance();
    player.RefreshDailyDeals();
    player.SaveData();
    AnnounceDailyDealsRefreshed();
}

// The price is that of the refreshes done before this one: the first after an advert costs it once, the next twice.
void Page_Shop::ButtonRefreshDailyDealsWithHCClicked() {
    DiamondPayment::Of(*this).Arm(RefreshPrice(), [this](int price) { RefreshDailyDealsWithHC(price); });
}

void Page_Shop::RefreshDailyDealsWithHC(int price) {
    StatisticsData::Instance()->IncreasePurchaseOnceInTheBox();
    PlayerData& player = *PlayerData::Instance();
    player.SpendDiamonds(price, "shop_refresh_daily_deals", "refresh_daily_deals");
    player.RefreshDailyDeals();
    player.SaveData();
    AnnounceDailyDealsRefreshed();
}

void Page_Shop::AnnounceDailyDealsRefreshed() {
    OverlayText::DisplayText(QZR::Localization::Localize(dailyDealsRefreshedKeyID), 1.5f);
}

void Page_Shop::OnSecondsBeforeNextDayRefreshed(int seconds) {
    dailyDealsRefreshTimer->SetText(
        Base::Replace(newDailyDealsInLocaText, "%timer%",
                      "<br><color=yellow>" + Hollowpine::EnhancedUI::SecondsToColonTimer(seconds) + "</color>"));
}

void Page_Shop::PurchaseDailyDeal(int dailyDealIndex) {
    if (dailyDealIndex < 0 || dailyDealIndex >= kDailyDealPanels)
        return;
    // While the tutorial's deal stands in its slot, the tile sells that deal, as the tutorial's own tile does, and
    // not the deal stored behind it.
    if (dailyDealIndex == kTutorialDealSlot && FtueStepDailyDeal() && !ftueDailyDeal.purchased) {
        BaseData::DailyDealInfo shown = dailyDealPanels.at(kTutorialDealSlot)->DailyDeal();
        shown.purchased = false;
        if (shown == ftueDailyDeal) {
            FTUEDailyDealButtonClicked();
            return;
        }
    }
    PlayerData& player = *PlayerData::Instance();
    const auto& deals = player.DailyDeals();
    if (dailyDealIndex >= static_cast<int>(deals.size()))
        return;
    const int price = deals[dailyDealIndex].price;
    StatisticsData::Instance()->IncreasePurchaseOnceInTheBox();
    player.PurchaseDailyDeal(dailyDealIndex);
    player.SaveData();
    onDailDealPurchased.Raise(OfferType::DailyDeal,
                              static_cast<OfferName>(static_cast<int>(OfferName::DailyDeal001) + dailyDealIndex),
                              price);
}

void Page_Shop::OnDailyShopDealSlotUnlocked(int) {
    StartRoutine(ExecuteNextFrames(&Page_Shop::RefreshAllDailyDealPanels, 1));
}

// ---- The tutorial's deal -------------------------------------------------------------------------------------------

void Page_Shop::ShowFTUEDailyDeal(bool purchased) {
    ftueDailyDeal = ShopParameters::Instance()->FtueDailyDeal();
    ftueDailyDeal.purchased = purchased;
    PlayerData& player = *PlayerData::Instance();
    // Bought before a restart: the slot keeps it, sold out.
    if (purchased && static_cast<int>(player.DailyDeals().size()) > kTutorialDealSlot)
        player.SetDailyDeal(kTutorialDealSlot, ftueDailyDeal);
    SetFTUEDailyDealVisible(true);
    ftueDailyDealPanel->Init(ftueDailyDeal);
    ftueDailyDealPanel->SetLock(false);
    dailyDealPanels.at(kTutorialDealSlot)->Init(ftueDailyDeal);
    dailyDealPanels.at(kTutorialDealSlot)->SetLock(false);
}

void Page_Shop::SetFTUEDailyDealVisible(bool visible) {
    ftueDailyDealLayoutGO->SetActive(visible);
    RefreshMainOffersVerticalLayoutGroup();
}

void Page_Shop::SetFTUEDailyDealTabArrow(bool visible) {
    ftueDailyDealTabFocusArrow->EnableForcedVisibility(visible);
}

// No confirmation and no test of the balance: the tutorial's gift box has just paid for it.
void Page_Shop::FTUEDailyDealButtonClicked() {
    if (ftueDailyDeal.purchased)
        return;
    const Base::Ref<PetData> pet = PetsList::Instance()->FindPetData(ftueDailyDeal.petID);
    if (!pet) {
        Base::Log::Error("The tutorial's daily deal names pet {}, which is not in the roster.", ftueDailyDeal.petID);
        return;
    }
    const EggReward reward(pet, ftueDailyDeal.quantity);
    if (onFTUEDailyDealPurchased.HasListeners())
        onFTUEDailyDealPurchased.Raise(EggRewards{reward}, Snapshots{pet->GetSnapshot()});
    reward.ApplyReward("ftue_daily_deal");
    PlayerData& player = *PlayerData::Instance();
    player.SpendDiamonds(ftueDailyDeal.price, "ftue_daily_deal");
    ftueDailyDeal.purchased = true;
    if (static_cast<int>(player.DailyDeals().size()) > kTutorialDealSlot)
        player.SetDailyDeal(kTutorialDealSlot, ftueDailyDeal);
    // The tutorial saved its next step before the eggs came in: without this save, a game killed now would keep the
    // step that asks to level the pet up, but not the eggs to do it with.
    player.SaveData();
    ftueDailyDealPanel->Init(ftueDailyDeal);
    dailyDealPanels.at(kTutorialDealSlot)->Init(ftueDailyDeal);
}

}  // namespace Game
