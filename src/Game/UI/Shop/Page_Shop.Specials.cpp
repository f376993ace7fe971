// The first panel: four bonuses that last for good, and the VIP bundle of those still missing. The store grants them
// and announces the grant; the page only follows the owned flags. While an event's loot phase runs, the golden gift
// box and the doubled eggs, which then also bring the event's currency, say so.
#include "Game/UI/Shop/Page_Shop.h"

#include "Base/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Events/TLEManager.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/Tiles/UI_VIPBundleDisplay.h"
#include "Game/Shop/VIPPackSystem.h"
#include "QZR/Localization/Localization.h"

namespace Game {

void Page_Shop::InitPermanentOffers() {
    for (const PurchaseButton* offer : {&adsRemoverPurchaseButton, &tesseractsDoubledPurchaseButton,
                                        &eggsSpawnDoubledPurchaseButton, &goldenGiftBoxPurchaseButton}) {
        offer->SetPrice();
        offer->Button->SetLayout(true);
        offer->Button->onUIPurchaseButtonClicked = [shortcode = offer->ShortCode] {
            Shop::Instance()->RequestStoreOffer(shortcode);
        };
    }
    RefreshPermanentOffers();
    TLERefreshPermanentOffers();
}

void Page_Shop::RefreshPermanentOffers() {
    const PlayerData& player = *PlayerData::Instance();
    const std::pair<const PurchaseButton*, std::pair<Engine::SceneObject*, bool>> offers[] = {
        {&adsRemoverPurchaseButton, {adsRemoverTextActive.Get(), player.AdsRemoved()}},
        {&tesseractsDoubledPurchaseButton, {tesseractsDoubledTextActive.Get(), player.TesseractsDoubled()}},
        {&eggsSpawnDoubledPurchaseButton, {eggsSpawnDoubledTextActive.Get(), player.EggSpawnRateDoubled()}},
        {&goldenGiftBoxPurchaseButton, {goldenGiftBoxTextActive.Get(), player.GoldenGiftBox()}},
    };
    for (const auto& [offer, active] : offers) {
        offer->Button->Owner().SetActive(!active.second);
        active.first->SetActive(active.second);
    }
}

// The event currency comes with the bonuses only while the loot phase runs; the shop phase that follows pays none.
void Page_Shop::TLERefreshPermanentOffers() {
    const TLEManager& events = *TLEManager::Instance();
    const bool loot = events.TLEisLootActive();
    goldenGiftBoxClassicImage->SetActive(!loot);
    goldenGiftBoxTLEImage->SetActive(loot);
    eggsSpawnDoubledTLEFrame->SetActive(loot);
    eggsSpawnDoubledDescriptionText->SetText(
        loot ? events.FillTLECurrencyNameString(QZR::Localization::Localize(eggsSpawnDoubledTLETextKey))
             : QZR::Localization::Localize(eggsSpawnDoubledClassicTextKey));
}

bool Page_Shop::PermanentOffersShowTLE() const {
    return goldenGiftBoxTLEImage->IsActive() && eggsSpawnDoubledTLEFrame->IsActive();
}

void Page_Shop::RefreshVIPBundle() {
    const VIPPackSystem& vip = *VIPPackSystem::Instance();
    const std::optional<OfferShortcode> shortcode =
        vip.VIPPackIsAvailable() ? Shop::GetCorrespondingVIPPackShortCode(vip.GetVIPPackParameters()) : std::nullopt;
    vipBundleFrame->SetActive(shortcode.has_value());
    if (!shortcode) {
        vipBundleDisplay->StopVFX();
        return;
    }
    vipBundleDisplay->Display(vip.GetVIPPackParameters(), TLEManager::Instance()->TLEisLootOrShopActive(), *shortcode,
                              [code = *shortcode] { Shop::Instance()->RequestStoreOffer(code); });
}

OfferShortcode Page_Shop::GetBoosterPackOfferShortcode(int boosterPackIndex) {
    if (boosterPackIndex < 0 || boosterPackIndex > 2)
        throw Base::RangeError("Unkown Booster Pack index {}.", boosterPackIndex);
    return static_cast<OfferShortcode>(static_cast<int>(OfferShortcode::STARTER_PACK_GHOST) + boosterPackIndex);
}

}  // namespace Game
