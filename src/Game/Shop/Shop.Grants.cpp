/*
 * Carries out purchases: a request's short code is checked and mapped to a grant that changes
 * PlayerData and saves it. The result of ProcessPurchase tells whether the request is settled, not
 * whether something was given; false means that it must wait for the tutorial and be tried again.
 * Diamond packs and the starter pack can also pay event currency while a loot event is active. The
 * lookups beside them turn VIP contents into short codes and diamond packs into amounts.
 */
#include "Game/Shop/Shop.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Meta/Rewards/MetaRewardsContainer.h"
#include "Game/Shop/ShopParameters.h"
#include "Game/UI/Pets/Page_Pets.h"

namespace Game {
namespace {

using enum OfferShortcode;

// The enumerator's value is the pack's number, 1 to 6, so DIAMOND_PACK_3 gives 3. Other offers
// throw, which keeps the callers' lookups in range.
int DiamondsPackNumber(OfferShortcode shortcode) {
    if (!Shop::IsValidDiamondsPackOfferShortCode(shortcode))
        throw Base::ArgumentError("Invalid Diamond Pack offer '{}'.", Base::EnumName(shortcode));
    return static_cast<int>(shortcode);
}

TLEParametersData& EventParameters() {
    return TLEManager::Instance()->GetTLEParametersData();
}

}  // namespace

std::optional<OfferShortcode> VIPPackParams::GetOfferShortCode() const {
    return Shop::GetCorrespondingVIPPackShortCode(*this);
}

// The order of the tests matters: the tutorial comes first, so that even an offer already owned
// waits for it, then ownership, so that a one-time offer is not granted twice.
bool Shop::ProcessPurchase(const PurchaseRequest& request) {
    PlayerData& player = *PlayerData::Instance();
    if (player.CurrentFTUEState() < FTUEState::ReachTier4)
        return false;
    if (request.isOneTimeOffer && player.OneTimePurchaseItemPurchased(request.shortCode))
        return true;
    // Codes that name no offer count as settled, here and below, because a false would ask for a
    // retry that could not succeed.
    if (request.shortCode.empty())
        return true;
    // The text "8" may parse to BOOSTER_PACK_01, but that name differs from the text, so nothing
    // is granted.
    const std::optional<OfferShortcode> shortcode = Base::TryParseEnum<OfferShortcode>(request.shortCode);
    // The parse also takes numbers and any case; a short code is matched exactly, by name.
    if (!shortcode || Base::EnumName(*shortcode) != request.shortCode)
        return true;

    switch (*shortcode) {
    case DIAMOND_PACK_1:
    case DIAMOND_PACK_2:
    case DIAMOND_PACK_3:
    case DIAMOND_PACK_4:
    case DIAMOND_PACK_5:
    case DIAMOND_PACK_6: GrantDiamondsPack(*shortcode, request.orderId); break;
    case STARTER_PACK: GrantStarterPack(request.shortCode); break;
    // For the booster packs the rewards go in before the flag, and the save follows both, so it
    // holds the ownership together with what was granted.
    case STARTER_PACK_GHOST:
        GrantRewardPack(ShopParameters::Instance()->BoosterPack00Rewards(), "shop_permanent_offer");
        player.SetBoosterPack00Purchased(true);
        player.SaveData();
        break;
    case BOOSTER_PACK_01:
        GrantRewardPack(ShopParameters::Instance()->BoosterPack01Rewards(), "shop_permanent_offer");
        player.SetBoosterPack01Purchased(true);
        player.SaveData();
        break;
    case BOOSTER_PACK_02:
        GrantRewardPack(ShopParameters::Instance()->BoosterPack02Rewards(), "shop_permanent_offer");
        player.SetBoosterPack02Purchased(true);
        player.SaveData();
        break;
    case REMOVE_ADS: RemoveAds(); break;
    case TESSERACTS_DOUBLED: DoubleTesseracts(); break;
    case EGGS_SPAWN_DOUBLED: DoubleEggSpawnRate(); break;
    case GOLDEN_GIFT_BOX: UnlockGoldenGiftBoxes(); break;
    // The discounted code grants the same parts as the full one. The helpers save by themselves,
    // so no save follows here.
    case VIP_PACK_AR_GB_ED:
    case VIP_PACK_AR_GB_ED_DISCOUNT:
        RemoveAds();
        UnlockGoldenGiftBoxes();
        DoubleEggSpawnRate();
        break;
    case VIP_PACK_GB_ED:
    case VIP_PACK_GB_ED_DISCOUNT:
        UnlockGoldenGiftBoxes();
        DoubleEggSpawnRate();
        break;
    case VIP_PACK_AR_ED:
    case VIP_PACK_AR_ED_DISCOUNT:
        RemoveAds();
        DoubleEggSpawnRate();
        break;
    case VIP_PACK_AR_GB:
    case VIP_PACK_AR_GB_DISCOUNT:
        RemoveAds();
        UnlockGoldenGiftBoxes();
        break;
    }
    return true;
}

void Shop::NotifyPurchase() {
    // Noted before the event, so that listeners of onAnyPurchase find TimeData up to date.
    TimeData::Instance()->PurchaseMade();
    onAnyPurchase.Raise();
}

// The pack with all three parts is tested first, since it would also pass the pair tests below. Ad
// remover and gift boxes with a discount give VIP_PACK_AR_GB_DISCOUNT; fewer than two parts give a
// log error and no code.
std::optional<OfferShortcode> Shop::GetCorrespondingVIPPackShortCode(const VIPPackParams& params) {
    const bool ar = params.includeAdRemover;
    const bool ed = params.includeEggsDouble;
    const bool gb = params.includeGiftBoxDouble;
    const bool discount = params.applyDiscount;
    if (ar && ed && gb)
        return discount ? VIP_PACK_AR_GB_ED_DISCOUNT : VIP_PACK_AR_GB_ED;
    if (ar && gb)
        return discount ? VIP_PACK_AR_GB_DISCOUNT : VIP_PACK_AR_GB;
    if (ar && ed)
        return discount ? VIP_PACK_AR_ED_DISCOUNT : VIP_PACK_AR_ED;
    if (ed && gb)
        return discount ? VIP_PACK_GB_ED_DISCOUNT : VIP_PACK_GB_ED;
    Base::Log::Error("Unknown VIP Pack");
    return std::nullopt;
}

// Relies on the six packs having consecutive values; an enumerator placed among them would count
// as a diamond pack.
bool Shop::IsValidDiamondsPackOfferShortCode(OfferShortcode shortcode) {
    return shortcode >= DIAMOND_PACK_1 && shortcode <= DIAMOND_PACK_6;
}

int Shop::GetDiamondsQuantityForDiamondsPack(OfferShortcode shortcode) {
    return ShopParameters::Instance()->GetShopDiamondsOfferQuantity(DiamondsPackNumber(shortcode));
}

int Shop::GetTLERewardAmountForDiamondsPack(OfferShortcode shortcode) {
    const int pack = DiamondsPackNumber(shortcode);
    const TLEParametersData& parameters = EventParameters();
    const std::array amounts{parameters.diamondsOffer1TLERewardAmount, parameters.diamondsOffer2TLERewardAmount,
                             parameters.diamondsOffer3TLERewardAmount, parameters.diamondsOffer4TLERewardAmount,
                             parameters.diamondsOffer5TLERewardAmount, parameters.diamondsOffer6TLERewardAmount};
    // Pack 1 is at index 0, so DIAMOND_PACK_4 reads the fourth amount at index 3.
    return amounts[pack - 1];
}

// Diamond packs alone can be bought again; ProcessPurchase turns away repeats of the rest.
bool Shop::IsOneTimeOffer(OfferShortcode shortcode) {
    return !IsValidDiamondsPackOfferShortCode(shortcode);
}

void Shop::AddHardCurrencyOffer(int amount, const std::string& shortCode, const std::string& orderId) {
    PlayerData& player = *PlayerData::Instance();
    player.AddDiamonds(amount, "shop_hard_currency_offer", shortCode, orderId);
    player.SaveData();
}

void Shop::RemoveAds() {
    PlayerData::Instance()->SetAdsRemoved(true);
    PlayerData::Instance()->SaveData();
}

void Shop::DoubleTesseracts() {
    PlayerData::Instance()->SetTesseractsDoubled(true);
    PlayerData::Instance()->SaveData();
}

void Shop::DoubleEggSpawnRate() {
    PlayerData::Instance()->SetEggSpawnRateDoubled(true);
    PlayerData::Instance()->SaveData();
}

void Shop::UnlockGoldenGiftBoxes() {
    PlayerData::Instance()->SetGoldenGiftBox(true);
    PlayerData::Instance()->SaveData();
}

void Shop::GrantRewardPack(const MetaRewardsContainer& pack, const std::string& context) {
    // Must come before the collecting, as the egg rewards rely on their pets being unlocked.
    pack.EnsureNecessaryPetsAreUnlockedForEggsRewards();
    pack.CollectRewards(true, context, 0);
}

void Shop::GrantDiamondsPack(OfferShortcode pack, const std::string& orderId) {
    const std::string shortCode = Base::EnumName(pack);
    // Event currency is added before the diamonds, so the save in AddHardCurrencyOffer comes after
    // both.
    if (TLEManager::LootActive()) {
        const int currency = GetTLERewardAmountForDiamondsPack(pack);
        PlayerData::Instance()->AddTLECurrency(currency,
                                               fmt::format("shop_hard_currency_offer_{}", static_cast<int>(pack)));
        onTLECurrencyReceived.Raise(currency, true);
    }
    AddHardCurrencyOffer(GetDiamondsQuantityForDiamondsPack(pack), shortCode, orderId);
}

void Shop::GrantStarterPack(const std::string& shortCode) {
    PlayerData& player = *PlayerData::Instance();
    const int slot = player.GetNbPetSlotsUnlocked();
    // The number of unlocked slots doubles as the index of the next one: with 3 of 5 unlocked,
    // slot 3 is opened. When both counts are equal there is nothing left to open, and the step is
    // skipped.
    if (slot != player.GetPetDeckNbSlots()) {
        player.UnlockPetSlot(slot);
        Page_Pets::onPetSlotPurchased.Raise(slot, 0);
    }
    GrantRewardPack(ShopParameters::Instance()->TimeLimitedStarterPackPetRewards(), "shop_starter_pack");
    if (TLEManager::LootActive()) {
        if (const int currency = EventParameters().timeLimitedStarterPackTLERewardAmount; currency > 0)
            player.AddTLECurrency(currency, "starter_pack", shortCode);
    }
    // Set after the slot and the rewards, because OnTimeLimitedStarterPackPurchasedSet looks for
    // an empty deck slot and an unlocked pet.
    player.SetTimeLimitedStarterPackPurchased(true);
    player.SaveData();
}

}  // namespace Game
