#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names of all that the shop offers.
namespace Game {

// The store's offers. An enumerator's name is the offer's short code, and is what saves hold. A VIP pack's name lists
// its parts: AR is the ad remover, GB the golden gift boxes, ED the doubled egg spawn rate.
enum class OfferShortcode {
    REMOVE_ADS = 0,
    DIAMOND_PACK_1 = 1,
    DIAMOND_PACK_2 = 2,
    DIAMOND_PACK_3 = 3,
    DIAMOND_PACK_4 = 4,
    DIAMOND_PACK_5 = 5,
    DIAMOND_PACK_6 = 6,
    STARTER_PACK_GHOST = 7,  // booster pack 0
    BOOSTER_PACK_01 = 8,
    BOOSTER_PACK_02 = 9,
    TESSERACTS_DOUBLED = 10,
    EGGS_SPAWN_DOUBLED = 11,
    GOLDEN_GIFT_BOX = 12,
    VIP_PACK_AR_GB_ED = 13,
    VIP_PACK_GB_ED = 14,
    VIP_PACK_AR_ED = 15,
    VIP_PACK_AR_GB = 16,
    VIP_PACK_AR_GB_ED_DISCOUNT = 17,
    VIP_PACK_GB_ED_DISCOUNT = 18,
    VIP_PACK_AR_ED_DISCOUNT = 19,
    VIP_PACK_AR_GB_DISCOUNT = 20,
    STARTER_PACK = 21,  // the time-limited one
};

// The offers of the shop page, as promotions and analytics name them. Those from 200 on are beyond Base::EnumName.
enum class OfferName {
    DiamondsToGold001 = 0,
    DiamondsToGold002,
    DiamondsToGold003,
    DiamondsToEggs001,
    DiamondsToEggs002,
    DiamondsToEggs003,
    KeyToEggs001 = 100,
    KeyToEggs002,
    KeyToEggs003,
    DiamondsPack001 = 200,
    DiamondsPack002,
    DiamondsPack003,
    DiamondsPack004,
    DiamondsPack005,
    DiamondsPack006,
    DailyDeal001 = 400,
    DailyDeal002,
    DailyDeal003,
    DailyDeal004,
    DailyDeal005,
    DailyDeal006,
    PiggyBank = 500,
};

enum class OfferType { GoldPack = 0, EggsPack = 1, DailyDeal = 2, PiggyBank = 3 };

// Every OfferName by its name, also those that Base::EnumName cannot spell.
std::string OfferNameText(OfferName name);
// By name, or by number; nothing for one that names no offer.
std::optional<OfferName> ParseOfferName(std::string_view text);

}  // namespace Game
