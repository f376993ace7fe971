/*
 * Fills the popup from one TimeSkipInfo and offers to multiply what it shows. Init copies the
 * amounts, because a later change of language has to write the same lines again, and sets up the
 * eggs, the event currency and the offers. A rewarded advert and a diamond payment both end in
 * Multiply, which announces the factor and closes the popup. The multiplied flag, which Init
 * resets, keeps the two offers from both counting. The advert listener lives from ShowPopup until
 * the popup is hidden or disabled.
 */
#include "Game/Popups/Offline/Popup_OfflineProgression.h"

#include "Base/Text.h"
#include "Engine/UI/Label.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Events/TLEManager.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Game/Pets/PetData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

#include <fmt/format.h>

namespace Game {

using Base::BigInteger;

REGISTER(Popup_OfflineProgressionEggItem)
REGISTER(Popup_OfflineProgressionEggController)
REGISTER(Popup_OfflineProgression)

namespace {

std::string Clean(const BigInteger& amount) {
    return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(amount);
}

std::string Grouped(int number) {
    return Hollowpine::SpaceSeparate(std::to_string(number));
}

}  // namespace

void Popup_OfflineProgressionEggItem::SetValue(int value) {
    _counter->SetText(fmt::format("x{}", value));
}

// Adds up the rewards by rarity: two pets of one rarity with 2 and 3 eggs give that rarity's item
// "x5". The total comes from the caller and is not checked against the items.
void Popup_OfflineProgressionEggController::SetRewards(int amount, const std::vector<EggReward>& eggRewards) {
    _eggAmount = amount;
    _arrow->SetActive(false);
    for (const auto& item : _items) {
        int count = 0;
        bool any = false;
        for (const EggReward& reward : eggRewards)
            if (reward.petData->GetRarity() == item->Rarity()) {
                count += reward.eggCount;
                // Kept apart from the count, so a matching reward of 0 eggs still shows its item,
                // as "x0".
                any = true;
            }
        item->Owner().SetActive(any);
        if (any) {
            item->SetValue(count);
            _arrow->SetActive(true);
        }
    }
    UpdateAmount();
}

// Localizes anew at each call, so a change of language needs this call alone; the kept total
// supplies the number.
void Popup_OfflineProgressionEggController::UpdateAmount() {
    _eggAmountText->SetText(
        Base::Replace(QZR::Localization::Localize(_eggAmountLoca), _eggAmountPattern, fmt::format("x{}", _eggAmount)));
}

void Popup_OfflineProgression::Init(int startTierCount, const TimeSkipInfo& offlineReward) {
    const UIParameters& style = *UIParameters::Instance();
    worldsPassed = offlineReward.worldsPassed;
    shardsEarned = offlineReward.shardsEarned;
    goldEarned = offlineReward.goldEarned;
    // Each Init allows one multiplication again.
    multiplied = false;
    previousTierCountText->SetText(Grouped(startTierCount));
    nextTierCountText->SetText(Grouped(offlineReward.reachedTier));
    // Writes the world, shard and gold lines from the fields set above, so those copies must come
    // first. The egg total that it also writes is still the previous one until SetRewards below.
    OnLocalizationChanged();
    // Event currency was paid only if an event's loot phase runs.
    const bool loot = TLEManager::LootActive();
    tleCurrencyFrame->SetActive(loot);
    // Without a replacement in the list, front() would be undefined behaviour, so the text is then
    // left as it is.
    if (loot && tleCurrencyAmountTextLocalizer->HasReplacements()) {
        // An amount of 0 takes the general text, like 2 or more.
        tleCurrencyAmountTextLocalizer->localizationId =
            offlineReward.TLECurrencyEarned == 1 ? tleCurrencyOneKeyID : tleCurrencyKeyID;
        tleCurrencyAmountTextLocalizer->replacements.front().replaceWith =
            style.TextGreen(Clean(offlineReward.TLECurrencyEarned));
        // Comes last, once both the text's id and its replacement are set.
        tleCurrencyAmountTextLocalizer->ForceLocalize();
    }
    _eggController->SetRewards(offlineReward.eggsAmount, offlineReward.eggRewards);

    // Nothing to multiply: only the cross remains.
    const bool anything = goldEarned > 0 || shardsEarned > 0 || offlineReward.eggsAmount > 0;
    // Worlds passed and event currency do not count here: 12 worlds with no gold, shards or eggs
    // leave both buttons hidden.
    hcButton->Owner().SetActive(anything);
    adButton->Owner().SetActive(anything);
    removeAdsBanner->SetActive(anything && !PlayerData::Instance()->AdsRemoved());
}

void Popup_OfflineProgression::OnLocalizationChanged() {
    Popup::OnLocalizationChanged();
    const UIParameters& style = *UIParameters::Instance();
    planetsCountLocaText = QZR::Localization::Localize(planetCountKeyID);
    shardsCountLocaText = QZR::Localization::Localize(shardsCountKeyID);
    goldAmountLocaText = QZR::Localization::Localize(goldAmountKeyID);
    planetCountText->SetText(Base::Replace(planetsCountLocaText, "%worlds%", style.TextGreen(Grouped(worldsPassed))));
    shardsCountText->SetText(Base::Replace(shardsCountLocaText, "%shards%", style.TextGreen(Clean(shardsEarned))));
    goldAmountText->SetText(Base::Replace(goldAmountLocaText, "%gold%", style.TextYellow(Clean(goldEarned))));
    _eggController->UpdateAmount();
}

void Popup_OfflineProgression::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    // A re-show (a popup over this one has closed) must not add a second listener.
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    AdsManager::onRewardedAdClosed.Add(this, &Popup_OfflineProgression::OnRewardedAdClosed);
    squaresVFX->Play();
}

void Popup_OfflineProgression::HidePopup() {
    // From here on, an advert that ends while the popup closes can no longer multiply anything.
    AdsManager::onRewardedAdClosed.RemoveAll(this);
    squaresVFX->Stop();
    Popup::HidePopup();
}

// Covers a popup that is disabled without HidePopup, which would otherwise stay registered with
// the static event.
void Popup_OfflineProgression::OnDisable() {
    Popup::OnDisable();
    AdsManager::onRewardedAdClosed.RemoveAll(this);
}

void Popup_OfflineProgression::OnRewardedAdClosed(AdsManager::AdType type, bool rewarded) {
    // The event reports adverts of other types too. One closed without its reward changes nothing
    // here, and the offers stay open.
    if (type == AdsManager::AdType::DoubleOfflineEarnings && rewarded)
        Multiply(2);
}

void Popup_OfflineProgression::OnHCButtonClicked() {
    DiamondPayment::Of(*this).Arm(hcButton->Price(), [this](int price) {
        // Tested before the payment: if the advert's reward came first, Multiply's own test would
        // stop the second factor only after the diamonds were spent.
        if (multiplied)
            return;
        PlayerData::Instance()->SpendDiamonds(price, "popup_purchase_offline_earnings");
        // The spending is saved before the event is raised, so it is on record before listeners
        // act on the factor.
        PlayerData::Instance()->SaveData();
        Multiply(3);
    });
}

void Popup_OfflineProgression::Multiply(int multiplier) {
    if (multiplied || IsClosing())
        return;
    // Set before the event, so a listener that leads back here finds the earnings already
    // multiplied. The popup itself pays nothing; it only passes the factor on.
    multiplied = true;
    onOfflineProgressionEarningsMultiplied.Raise(multiplier);
    HidePopup();
}

}  // namespace Game
