/*
 * Sells one pet the eggs it lacks for its next level. Initialize stores the pet and the
 * parameters, then Refresh computes a single pack record that the pictures, gauges, texts and
 * price are drawn from and that the purchase later pays out. A press on the purchase button arms a
 * diamond payment, whose callback gives the eggs, takes the diamonds and clears the pass count.
 * The pass button raises that count instead, and the count feeds the next pack's discount. Both
 * routes end in HidePopup.
 */
#include "Game/Popups/Shop/Popup_CustomEggsPromoPack.h"

#include "Base/Text.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Pets/PetData.h"
#include "Game/Shop/DiamondPayment.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Widgets/UI_DelayedButton.h"
#include "Game/UI/Widgets/UI_DoubleFillGauge.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

#include <fmt/format.h>

namespace Game {

REGISTER(Popup_CustomEggsPromoPack)

using QZR::Localization;

void Popup_CustomEggsPromoPack::Initialize(const GameParametersData& parameters, Base::Ref<PetData> pet) {
    // Only the address is kept, so the parameters must outlive the popup's use of them.
    gameParametersData = &parameters;
    petData = std::move(pet);
    Refresh();
}

// Priced when its slot is served: a pet that has got its eggs meanwhile is offered nothing, and no pass is counted.
void Popup_CustomEggsPromoPack::Refresh() {
    // The pass count is read here once. Amount, price and discount then stay as shown until the
    // next Refresh, and PurchaseOffer settles on these same figures.
    info = CustomEggsPack::PackOf(*gameParametersData, *petData, PlayerData::Instance()->CustomEggPackPassed());
    if (info.neededEggs < 1) {
        HidePopup();
        return;
    }
    RefreshPetFrame();
    RefreshEggsAmount();
    RefreshEggGauge();
    RefreshPassButton();
    RefreshPurchaseButton();
    RefreshLevelTexts();
    RefreshDescriptionText();
    RefreshDiscountText();
}

// The language may change before Initialize has given a pet, and then there is nothing to write.
// Only the localized texts are redone: a whole Refresh would price the pack anew and restart the
// pass countdown.
void Popup_CustomEggsPromoPack::OnLocalizationChanged() {
    if (!petData)
        return;
    RefreshLevelTexts();
    RefreshDescriptionText();
    RefreshDiscountText();
}

void Popup_CustomEggsPromoPack::RefreshPetFrame() {
    const auto art = atlas->GetPetArt(petData->ID());
    const auto frame = atlas->GetFrameSprite(info.rarity);
    for (const auto& image : {dragonIcon, dragonIcon_End})
        image->SetSprite(art);
    for (const auto& image : {dragonFrameIcon, dragonFrameIcon_End})
        image->SetSprite(frame);
    // Each effect is stopped as well as started, so that a second Refresh for a pet of another
    // rarity does not keep the earlier glow. Any other rarity stops both.
    const bool legendary = info.rarity == PetRarity::Legendary;
    const bool epic = info.rarity == PetRarity::Epic;
    if (legendary)
        squaresVFXLegendary->Play();
    else
        squaresVFXLegendary->Stop();
    if (epic)
        squaresVFXEpic->Play();
    else
        squaresVFXEpic->Stop();
}

void Popup_CustomEggsPromoPack::RefreshEggsAmount() {
    eggAmountIcon->SetSprite(atlas->GetEggIcon(petData->ID()));
    eggCount->SetText(fmt::format("x{}", info.neededEggs));
}

void Popup_CustomEggsPromoPack::RefreshEggGauge() {
    const auto egg = atlas->GetEggIcon(petData->ID());
    eggBarIconStart->SetSprite(egg);
    eggBarIconEnd->SetSprite(egg);
    // The second gauge is the pet's once the pack is bought, and its count says so as its bar does.
    const int afterPack = info.currentEggsAmount + info.neededEggs;
    // With 30 eggs held, 20 needed and a full price of 50, the labels read "30 / 50" and "50 /
    // 50".
    currentEggCount->SetText(fmt::format("{} / {}", info.currentEggsAmount, info.fullEggPrice));
    endEggCount->SetText(fmt::format("{} / {}", afterPack, info.fullEggPrice));
    // Both sides are cast first, since dividing the integers would give 0 for any gauge not yet
    // full.
    const auto share = [this](int eggs) { return static_cast<float>(eggs) / static_cast<float>(info.fullEggPrice); };
    eggsGaugeCurrent->SetFill1(share(info.currentEggsAmount));
    // The second gauge takes two fills, what the pet has now and what it will have: 0.6 and 1.0
    // for the same 30, 20 and 50.
    eggsGaugeNew->SetFill1(share(info.currentEggsAmount));
    eggsGaugeNew->SetFill2(share(afterPack));
}

void Popup_CustomEggsPromoPack::RefreshPassButton() {
    // Each Refresh starts the wait over, so the player cannot pass a newly priced pack at once.
    passButton->StartCountdown(static_cast<float>(gameParametersData->customEggPromoPackPassCountdownDuration));
    // Refresh may run more than once on the same popup; without the removal one press would count
    // several passes.
    passButton->OnButtonClicked.RemoveAll(this);
    passButton->OnButtonClicked.Add(this, &Popup_CustomEggsPromoPack::OnPassButtonClicked);
}

void Popup_CustomEggsPromoPack::RefreshPurchaseButton() {
    crossedAmount->SetText(Hollowpine::SpaceSeparate(std::to_string(info.basePrice), 0));
    purchaseButton->SetPrice(info.discountedPrice);
}

void Popup_CustomEggsPromoPack::RefreshLevelTexts() {
    const std::string text = Localization::Localize(levelTextKey);
    startLevelText->SetText(Base::Replace(text, "%level%", std::to_string(info.startLevel)));
    endLevelText->SetText(Base::Replace(text, "%level%", std::to_string(info.endLevel)));
}

void Popup_CustomEggsPromoPack::RefreshDescriptionText() {
    descriptionText->SetText(
        Base::Replace(Localization::Localize(descriptionTextKey), "%amount%", std::to_string(info.discount)));
}

void Popup_CustomEggsPromoPack::RefreshDiscountText() {
    discountText->SetText(
        Base::Replace(Localization::Localize(discountTextKey), "%amount%", std::to_string(info.discount)));
}

// Armed by this press alone; a refusal leaves the pack open, to be bought still.
void Popup_CustomEggsPromoPack::OnPurchaseClicked() {
    // The amount handed to the callback is ignored: PurchaseOffer spends info.discountedPrice, the
    // figure RefreshPurchaseButton gave the button.
    DiamondPayment::Of(*this).Arm(purchaseButton->Price(), [this](int) { PurchaseOffer(); });
}

void Popup_CustomEggsPromoPack::PurchaseOffer() {
    if (!petData)
        return;
    petData->AddEggs(info.neededEggs, "custom_eggs_offer");
    PlayerData& player = *PlayerData::Instance();
    player.SpendDiamonds(info.discountedPrice, "custom_eggs_offer");
    // A purchase starts the count over, so the next pack is priced as if none had been passed.
    player.SetCustomEggsPackPassed(0);
    HidePopup();
}

void Popup_CustomEggsPromoPack::PassOffer() {
    PlayerData& player = *PlayerData::Instance();
    // Passing for the third time turns 2 into 3, which the next Refresh hands to PackOf.
    player.SetCustomEggsPackPassed(player.CustomEggPackPassed() + 1);
    HidePopup();
}

// Every way out comes through here, so a payment armed but not yet confirmed is cancelled with the
// popup.
void Popup_CustomEggsPromoPack::HidePopup() {
    DiamondPayment::Of(*this).Cancel();
    Popup::HidePopup();
}

}  // namespace Game
