/*
 * Builds one large VariantDictionary for tests that need a well-filled save. The three counts size
 * the pets, the rune levels and the claimed metagoal rewards, and the other entries are written
 * out here. Two local lambdas append to the same dictionary, so the order of the calls is the
 * order in which keys are added. Lists and records go in as text in several formats, some joined
 * by commas and slashes and some as JSON.
 */
#pragma once

#include "Game/Data/Saving/BaseData.h"
#include "Game/Meta/Mail/MailRawStruct.h"

#include <ranges>

namespace Testing {

// The save of a profile late in the game: every key in the file's order, and none at its default.
inline Base::VariantDictionary LateProfile(int petCount, int runeCount, int milestoneCount) {
    using Game::BaseData::GetSerializedArray;
    std::vector<Game::BaseData::PetInfo> pets;
    // Ids run from 0 to petCount - 1, and the other values are derived from the id so that
    // neighbours differ. The remainder is taken before the 1 is added, so the second value stays
    // within 1 to 30: id 5 gives 1 + 35 % 30 = 6, then 655 % 90 = 25, then false.
    for (int id = 0; id < petCount; ++id)
        pets.push_back({id, 1 + id * 7 % 30, id * 131 % 90, id % 2 == 0, true});
    // Gives a power of 7 as decimal text, far beyond any built-in integer: huge(160) has 136
    // digits.
    const auto huge = [](int exponent) { return Base::BigInteger::Pow(7, exponent).ToString(); };

    Base::VariantDictionary save;
    const auto add = [&](const Base::VariantDictionary& entries) {
        for (const auto& [key, value] : entries)
            save.Add(key, value);
    };
    // Gives one value to each key in a list separated by spaces. Where a list is split over
    // several literals, each but the last must end in a space, or the keys on both sides of the
    // join would fuse into one.
    const auto addEach = [&](std::string_view keys, const Base::Variant& value) {
        for (const std::string& key : Base::Split(keys, ' '))
            save.Add(key, value);
    };

    add({{"username", "Zoë"},
         {"startVersion", "0.9.1"},
         {"gameDataVariant", "spring"},
         {"ftueState", 18},
         {"isTleFtueCompleted", true},
         {"tlePhaseWhenTleFtueWasCompleted", 2},
         {"swipePowerLevel", 12},
         {"criticalChanceLevel", 11},
         {"criticalStrengthLevel", 10},
         {"petsDamagesMultiplierLevel", 9},
         {"petsCriticalChanceLevel", 8},
         {"petsCriticalStrengthLevel", 7}});
    // Adds powerUp1PowerValueLevel as 2, up to powerUp5PowerValueLevel as 6.
    for (int powerUp = 1; powerUp <= 5; ++powerUp)
        save.Add(fmt::format("powerUp{}PowerValueLevel", powerUp), powerUp + 1);
    // The parentheses in std::vector(runeCount, 3) matter: they make runeCount elements of 3,
    // where braces would make a list of two. The loadouts and petDeck use pet ids up to 9, so
    // petInfos holds them all only when petCount is at least 10. petDeck has the same ids in the
    // same order as the loadout named Gold, with -1 in the same places, so change the two
    // together.
    add({{"powerUpsSavableData", R"([{"ID":2,"LastUsedTimeTick":639346500000000000,"IsUnlocked":true,)"
                                 R"("CooldownNeedsToBeSkipped":false,"State":3,"CurrentExecutionTime":1.5}])"},
         {"cdSkipAdsWatchedInADay", 3},
         {"freeDiamondsOfferAdsWatchedInADay", 2},
         {"gold", huge(160)},
         {"diamonds", 1234},
         {"lifetimeDiamonds", 56789},
         {"keys01", 4},
         {"keys02", 5},
         {"keys03", 6},
         {"TLECurrency", 321},
         {"purchasedOneTimeOffers", "GOLDEN_GIFT_BOX,REMOVE_ADS,STARTER_PACK,STARTER_PACK_GHOST,BOOSTER_PACK_01,"
                                    "BOOSTER_PACK_02,TESSERACTS_DOUBLED,EGGS_SPAWN_DOUBLED"},
         {"tesseracts", huge(100)},
         {"lifetimeTesseracts", huge(101)},
         {"shards", huge(90)},
         {"runeLevels", GetSerializedArray(std::vector(runeCount, 3))},
         {"petInfos", GetSerializedArray(pets)},
         {"companionsLoadouts", "Boss/0/1/2/3/4/5/6/7,/-1/-1/-1/-1/-1/-1/-1/-1,Gold/3/-1/7/9/-1/-1/-1/-1"},
         {"currentCompanionLoadoutIndex", 2},
         {"petDeck", "3#True,-1#True,7#True,9#False,-1#False,-1#False,-1#False,-1#False"},
         {"dailyConnections", 40},
         {"newCalendarCheck", true},
         {"dailyRewardCollected", true},
         {"dailyDiamondsGiftBoxesOpened", 7},
         {"metagoalRewardsClaimed", GetSerializedArray(std::vector(milestoneCount, true))},
         {"highestMetagoalRewardTierClaimed", 900},
         {"mailInfos", "welcome/True/False,gift/True/True"},
         {"claimedPromoCodes", "MOON,STAR"},
         {"promoCodeMails", Game::MailRawStruct{.title = "Moon, at last", .ID = "moon"}.ToString()}});
    addEach("pageUpgradesChecked petsUpgradesChecked pageShopUnlocked pageShopCheck01 pageShopCheck02 pageShopCheck03 "
            "pageTimeTravelCheck pageRunesCheck settingsPopupCheck pageRunesUnlocked timeTravel",
            true);
    // A number among flags: the run of true values is split around it so that this key keeps its
    // place in the order.
    save.Add("timeTravelOption", 2);
    addEach("dailyMissionsCheck facebookRewardClaimed twitterRewardClaimed instagramRewardClaimed discordRewardClaimed "
            "youtubeRewardClaimed facebookLoginRewardClaimed",
            true);
    add({{"chestsExtraRewardProgression", 17}, {"chestsExtraRewardsCompleted", 8}});
    addEach("tempBoostDamageCheck tempBoostDamageFreeUsed tempBoostGoldCheck tempBoostGoldFreeUsed TLEStartProcessed "
            "TLEEndWillNeedProcessing",
            true);
    // iota leaves out its end, so the prices are the 185 numbers from 1 to 185. The JSON object
    // and the array's brackets are added here around the serialized numbers.
    add({{"TLEPhase", 3},
         {"TLEStartPhase", 1},
         {"currentTLEID", "tides"},
         {"currentTLELootEndDate", "01/05/2027 09:00:00"},
         {"currentTLEEndDate", "01/06/2027 09:00:00"},
         {"endedTLEID", "reef"},
         {"savedSerializedEggPricesToLevelUpPets",
          R"({"commonPrices":[)" + GetSerializedArray(std::views::iota(1, 186)) + "]}"},
         {"dailyDeals",
          "0/5/10/True/False,1/6/12/False/False,2/4/20/False/False,3/4/48/False/False,4/1/1000/False/True,"
          "-1/0/0/False/False"},
         {"dailyDealsRefreshCount", 2}});
    addEach("timeJumpUnlocked anyIAPPurchased starterPackPurchased boosterPack01Purchased boosterPack02Purchased "
            "adsRemoved tesseractsDoubled eggSpawnRateDoubled goldenGiftBox vipPackShown familyPromotionShown",
            true);
    add({{"customEggPackPassed", 9},
         {"_shopPromotionOffersSeen", "winter,summer"},
         {"timeLimitedStarterPackPurchased", true},
         {"timeLimitedStarterPackShown", true},
         {"timeLimitedStarterPack_TimerStartDate", "01/02/2027 13:04:05"},
         {"_timeLimitedStarterPackSeenAtPrestigeTierCounts", R"([{"m_PrestigeCount":1,"m_TierCount":5}])"},
         {"tleWelcomeShown", true},
         {"quizPlayerData", "3#True#1,5#True#-1!5,6"},
         {"piggyBankLevel", 2},
         {"piggyBankEggsCollected", 13}});
    addEach("piggyBankComplete piggyBankFillCheck appRated", true);
    // A false value cannot join the run of true ones above, so it is added on its own.
    add({{"askForAppRating", false}, {"UsesMetagoal2022", true}});
    return save;
}

}  // namespace Testing
