// The format of playerData.dat. The keys' order, spellings and odd defaults are what existing files rely on.
#include "Game/Data/Player/PlayerData.h"

#include "Base/Maths.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/SavedKey.h"
#include "Game/Data/Saving/BaseData.h"
#include "Game/Meta/Mail/MailRawStruct.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Game/Shop/ShopParameters.h"

namespace Game {
namespace {

using namespace BaseData;
using Base::Variant;
using P = PlayerData;

// Each of these makes the key of one kind of field.

SavedKey TextKey(const char* name, std::string P::* field) {
    // The functions capture the member pointer by value and no profile, so a key works on
    // whichever PlayerData it is handed and stays usable after this call has returned.
    return {name, "", [=](const P& p) { return p.*field; }, [=](P& p, const Variant& v) { p.*field = v.ToString(); }};
}

// The fallback serves twice: as the key's default, and as what TryCastBool is given for a value
// that it cannot cast.
SavedKey FlagKey(const char* name, bool P::* field, bool fallback = false) {
    return {name, fallback, [=](const P& p) { return p.*field; },
            [=](P& p, const Variant& v) { p.*field = TryCastBool(v, fallback); }};
}

// How an int is loaded. The rows below fill this by designated initializers, which have to follow
// the order of the members.
struct IntRules {
    int fallback = 0;
    // Copies whatever fallback was given: {.fallback = -1} makes both -1, while {.unreadable = 1}
    // leaves the fallback at 0.
    int unreadable = fallback;  // for a value of the wrong kind
    // Both bounds are inclusive. Left alone they span every int, and the clamp changes nothing.
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

SavedKey IntKey(const char* name, int P::* field, IntRules rules = {}) {
    return {name, rules.fallback, [=](const P& p) { return p.*field; },
            [=](P& p, const Variant& v) {
                // The clamp comes last, so it also holds for the unreadable number. With min 0 a
                // saved -5 loads as 0. The rules are captured by value, because the caller's copy
                // is gone by the time a save is read.
                p.*field = Base::Clamp(TryCastInt32(v, rules.unreadable), rules.min, rules.max);
            }};
}

SavedKey BigAmountKey(const char* name, Base::BigInteger P::* field) {
    // Kept as text, since the amount may exceed what a number type can hold. The floor at 0
    // matters because the fields are written directly here, past the setters that would otherwise
    // refuse or floor a negative amount.
    return {name, "", [=](const P& p) { return (p.*field).ToString(); },
            [=](P& p, const Variant& v) { p.*field = std::max<Base::BigInteger>(TryParseBigInt(v.ToString()), 0); }};
}

// A level edited beyond what the formulas can take would stop every use of the stat.
SavedKey LevelKey(const char* name, P::Stat P::* stat) {
    return {name, PlayerStat::kMinLevel, [=](const P& p) { return (p.*stat)->Level(); },
            [=](P& p, const Variant& v) {
                // The stat object stays in place and only its level is replaced, so whoever holds
                // the stat goes on seeing the right one.
                PlayerStat& loaded = *(p.*stat);
                // Stored before it is judged, because the stat itself knows its range. From here
                // until the check has passed, the stat may hold a level that its formulas cannot
                // take, so nothing should ask for its value in between.
                loaded.StoreLevel(TryCastInt32(v, PlayerStat::kMinLevel));
                if (loaded.IsLevelInRange(loaded.Level()))
                    return;
                // The message reads the rejected number from Level(), so it has to come before the
                // store that overwrites it.
                Base::Log::Error("[PlayerData] The saved {} {} is out of range, and {} is loaded.", name,
                                 loaded.Level(), PlayerStat::kMinLevel);
                // Back to the lowest level, not to the nearest bound: a level just above the top
                // loses everything, where IntKey would clamp it.
                loaded.StoreLevel(PlayerStat::kMinLevel);
            }};
}

SavedKey DateKey(const char* name, Base::DateTime P::* field) {
    // The date goes through text in both directions, so ToString and TryParseDateTime have to
    // agree on the format, or saved dates are lost on loading.
    return {name, "", [=](const P& p) { return (p.*field).ToString(); },
            [=](P& p, const Variant& v) { p.*field = TryParseDateTime(v.ToString()); }};
}

// The parser is kept in the key and runs only when a value is read. Parsers that ask the design
// data for a length therefore do so at load time, not while the list of keys is being built.
template <class T, class Parse>
SavedKey ListKey(const char* name, std::vector<T> P::* field, Parse parse) {
    // The parsed list replaces the field whole; nothing of the earlier list is merged in.
    return {name, "", [=](const P& p) { return GetSerializedList(p.*field); },
            [=](P& p, const Variant& v) { p.*field = parse(v.ToString()); }};
}

template <class T>
SavedKey JsonListKey(const char* name, std::vector<T> P::* field) {
    // T is named because the text alone cannot tell the parser what the elements are.
    return {name, "", [=](const P& p) { return GetJsonList(p.*field); },
            [=](P& p, const Variant& v) { p.*field = TryParseJsonList<T>(v.ToString()); }};
}

// For a member that has a text form of its own.
template <class T>
SavedKey RecordKey(const char* name, T P::* field) {
    // The member is changed in place through its own methods, and it brings its own reset as the
    // third function.
    return {name, "", [=](const P& p) { return (p.*field).Serialize(); },
            [=](P& p, const Variant& v) { (p.*field).InitializeFromSerializedString(v.ToString()); },
            [=](P& p) { (p.*field).Reset(); }};
}

// The runes and the pets keep their own state, which the profile saves for them.

SavedKey RuneLevelsKey(const char* name) {
    // The profile argument is ignored: the levels come from the one RunesList, whichever profile
    // is being saved. Reading and resetting act on that same list, so loading a second profile
    // replaces the runes of the first.
    const auto write = [](const P&) { return GetSerializedArray(RunesList::Instance()->GetRuneLevelsByID()); };
    const auto read = [](P&, const Variant& value) {
        const auto runes = RunesList::Instance();
        // The parser is told the present number of runes, so the length follows the current list
        // and not the one at the time of saving.
        runes->ApplyRuneLevels(TryParseIntArray(value.ToString(), runes->TotalRunesCount()));
    };
    return {name, "", write, read, [](P&) { RunesList::Instance()->ResetRuneLevels(); }};
}

void ReadPets(P& profile, const Variant& value) {
    // Taken from the pets that the profile knows now, not from the length of the saved text.
    const int petCount = static_cast<int>(profile.GetPetDatas().size());
    // All first, or a pet whose record is unreadable would keep the progress that it had before this load.
    for (const auto& pet : profile.GetPetDatas())
        pet->ResetPetData();
    // Pets are matched by ID and not by place, so the order of the saved records does not matter.
    // A pet without a record stays as the reset above left it.
    for (const PetInfo& info : TryParsePetInfoArray(value.ToString(), petCount)) {
        // An ID that the list does not know costs only its own record: it is logged, and the loop
        // goes on with the rest.
        if (const auto pet = PetsList::Instance()->FindPetData(info.ID))
            pet->InitializeFromPetInfo(info);
        else
            Base::Log::Error("Unable to initialize Pet with ID {}.", info.ID);
    }
}

SavedKey PetsKey(const char* name) {
    // Writing asks the profile for the pets' state, while the reset goes to PetsList and covers
    // all pets at once.
    return {name, "", [](const P& p) { return GetSerializedArray(p.GetPetInfos()); }, ReadPets,
            [](P&) { PetsList::Instance()->ResetAllPetDatas(); }};
}

// A key that old saves hold: it has a default, and is never written.
SavedKey FormerKey(const char* name, Variant fallback) {
    // The null function marks the key as one without a writer, so code that walks the keys has to
    // test for it before calling. The reader is there but empty: a value found in an old save
    // changes no field.
    return {name, std::move(fallback), nullptr, [](P&, const Variant&) {}};
}

std::vector<OfferShortcode> ParseOffers(std::string_view text) {
    // TryParseList applies the enum parser to the elements, so the saved names have to match the
    // enumerators of OfferShortcode. Renaming an enumerator breaks the link to offers already
    // bought.
    return TryParseList(text, Base::TryParseEnum<OfferShortcode>);
}

std::vector<CompanionsLoadout> ParseLoadouts(std::string_view text) {
    // The number of loadouts is a matter of design data, not of the save. This makes reading the
    // key depend on GameParametersData being available, and a changed count takes effect at the
    // next load.
    return TryParseCompanionsLoadoutArray(text, DesignData().GetGameParametersData()->companionsLoadoutsCount);
}

std::vector<bool> ParseFormerMilestoneClaims(std::string_view text) {
    // The reference outlasts the temporary handle that led to it, which is sound because the
    // service keeps its records for as long as it lives.
    const auto& milestones = DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas;
    // One flag for each milestone of the present design data.
    return TryParseBoolArray(text, static_cast<int>(milestones.size()));
}

std::vector<MailRawStruct> ParseMails(std::string_view text) {
    // MailRawStruct::Parse is handed over as the parser of a single element; the splitting is left
    // to TryParseList.
    return TryParseList(text, MailRawStruct::Parse);
}

std::vector<DailyDealInfo> ParseDailyDeals(std::string_view text) {
    // As with the loadouts, the length comes from the current settings, here those of the shop.
    return TryParseDailyDealInfoArray(text, ShopParameters::Instance()->DailyDealsCount());
}

}  // namespace

// Makes the full list anew at each call. The design data and PiggyBankParameters have to be
// available by then, since defaults and limits are read from them on the spot and stay fixed in
// the returned keys.
std::vector<SavedKey> PlayerData::SavedKeys() {
    // For amounts that may not be negative: a missing value is 0, and so is anything below.
    const IntRules stock{.min = 0};
    // Shared by diamonds and lifetimeDiamonds, so the starting gift counts toward the lifetime
    // total. With startDiamonds at 50, a missing or unreadable value loads as 50, but a saved -5
    // as 0.
    const IntRules diamondStock{.fallback = DesignData().GetGameParametersData()->startDiamonds, .min = 0};
    // A missing count is 0, but an unreadable one is 1, so a damaged value does not pass for a day
    // without adverts.
    const IntRules advertCount{.unreadable = 1};
    // Keeps the level within 1 to LevelCount(): a saved 0 loads as 1, and a level beyond the last
    // loads as the last. The range holds only if there is at least one level.
    const IntRules bankLevel{.fallback = 1, .min = 1, .max = PiggyBankParameters::Instance()->LevelCount()};

    // A field without a row here is not saved by these keys. The text is what files hold and may
    // differ from the member, as in "TLECurrency" for tleCurrency, so a member can be renamed
    // freely but its text cannot. dailyDealsRefreshCount shows how the cases can differ: -1 when
    // missing, 0 when unreadable and 0 on a new game. Three rows are marked as kept by a new game:
    // dailyDeals, customEggPackPassed and UsesMetagoal2022. A new row that should survive a
    // restart needs the same mark.
    return {
        TextKey("username", &P::username),
        TextKey("startVersion", &P::startVersion),
        TextKey("gameDataVariant", &P::gameDataVariant),
        IntKey("ftueState", &P::ftueState),
        FlagKey("isTleFtueCompleted", &P::isTleFtueCompleted),
        IntKey("tlePhaseWhenTleFtueWasCompleted", &P::tlePhaseWhenTleFtueWasCompleted, {.fallback = -1}),
        LevelKey("swipePowerLevel", &P::swipePower),
        LevelKey("criticalChanceLevel", &P::criticalChance),
        LevelKey("criticalStrengthLevel", &P::criticalStrength),
        LevelKey("petsDamagesMultiplierLevel", &P::petsDamagesMultiplier),
        LevelKey("petsCriticalChanceLevel", &P::petsCriticalChance),
        LevelKey("petsCriticalStrengthLevel", &P::petsCriticalStrength),
        LevelKey("powerUp1PowerValueLevel", &P::powerUp1PowerValue),
        LevelKey("powerUp2PowerValueLevel", &P::powerUp2PowerValue),
        LevelKey("powerUp3PowerValueLevel", &P::powerUp3PowerValue),
        LevelKey("powerUp4PowerValueLevel", &P::powerUp4PowerValue),
        LevelKey("powerUp5PowerValueLevel", &P::powerUp5PowerValue),
        JsonListKey("powerUpsSavableData", &P::powerUpsSavableData),
        IntKey("cdSkipAdsWatchedInADay", &P::cdSkipAdsWatchedInADay, advertCount),
        IntKey("freeDiamondsOfferAdsWatchedInADay", &P::freeDiamondsOfferAdsWatchedInADay, advertCount),
        BigAmountKey("gold", &P::gold),
        IntKey("diamonds", &P::diamonds, diamondStock),
        IntKey("lifetimeDiamonds", &P::lifetimeDiamonds, diamondStock),
        IntKey("keys01", &P::keys01, stock),
        IntKey("keys02", &P::keys02, stock),
        IntKey("keys03", &P::keys03, stock),
        IntKey("TLECurrency", &P::tleCurrency, stock),
        ListKey("purchasedOneTimeOffers", &P::purchasedOneTimeOffers, ParseOffers),
        BigAmountKey("tesseracts", &P::tesseracts),
        BigAmountKey("lifetimeTesseracts", &P::lifetimeTesseracts),
        BigAmountKey("shards", &P::shards),
        RuneLevelsKey("runeLevels"),
        PetsKey("petInfos"),
        ListKey("companionsLoadouts", &P::companionsLoadouts, ParseLoadouts),
        IntKey("currentCompanionLoadoutIndex", &P::currentCompanionLoadoutIndex),
        RecordKey("petDeck", &P::m_PetDeck),
        FormerKey("firstPetID", kNoPet),
        FormerKey("secondPetUnlocked", false),
        FormerKey("secondPetID", kNoPet),
        FormerKey("thirdPetUnlocked", false),
        FormerKey("thirdPetID", kNoPet),
        IntKey("dailyConnections", &P::dailyConnections),
        FlagKey("newCalendarCheck", &P::newCalendarCheck),
        FlagKey("dailyRewardCollected", &P::dailyRewardCollected),
        IntKey("dailyDiamondsGiftBoxesOpened", &P::dailyDiamondsGiftBoxesOpened),
        ListKey("metagoalRewardsClaimed", &P::metagoalRewardsClaimed, ParseFormerMilestoneClaims),
        IntKey("highestMetagoalRewardTierClaimed", &P::highestMetagoalRewardTierClaimed),
        ListKey("mailInfos", &P::mailInfos, TryParseMailInfoList).OnNewGame([](P& p) { p.mailInfos.clear(); }),
        ListKey("claimedPromoCodes", &P::claimedPromoCodes, TryParseStringList),
        ListKey("promoCodeMails", &P::promoCodeMails, ParseMails),
        FlagKey("pageUpgradesChecked", &P::pageUpgradesChecked),
        FlagKey("petsUpgradesChecked", &P::petsUpgradesChecked),
        FlagKey("pageShopUnlocked", &P::pageShopUnlocked),
        FlagKey("pageShopCheck01", &P::pageShopCheck01),
        FlagKey("pageShopCheck02", &P::pageShopCheck02),
        FlagKey("pageShopCheck03", &P::pageShopCheck03),
        FlagKey("pageTimeTravelCheck", &P::pageTimeTravelCheck),
        FlagKey("pageRunesCheck", &P::pageRunesCheck),
        FlagKey("settingsPopupCheck", &P::settingsPopupCheck),
        FlagKey("pageRunesUnlocked", &P::pageRunesUnlocked),
        FlagKey("timeTravel", &P::timeTravel),
        IntKey("timeTravelOption", &P::timeTravelOption),
        FlagKey("dailyMissionsCheck", &P::dailyMissionsCheck),
        FlagKey("facebookRewardClaimed", &P::facebookRewardClaimed),
        FlagKey("twitterRewardClaimed", &P::twitterRewardClaimed),
        FlagKey("instagramRewardClaimed", &P::instagramRewardClaimed),
        FlagKey("discordRewardClaimed", &P::discordRewardClaimed),
        FlagKey("youtubeRewardClaimed", &P::youtubeRewardClaimed),
        FlagKey("facebookLoginRewardClaimed", &P::facebookLoginRewardClaimed),
        IntKey("chestsExtraRewardProgression", &P::chestsExtraRewardProgression),
        IntKey("chestsExtraRewardsCompleted", &P::chestsExtraRewardsCompleted),
        FlagKey("tempBoostDamageCheck", &P::tempBoostDamageCheck),
        FlagKey("tempBoostDamageFreeUsed", &P::tempBoostDamageFreeUsed),
        FlagKey("tempBoostGoldCheck", &P::tempBoostGoldCheck),
        FlagKey("tempBoostGoldFreeUsed", &P::tempBoostGoldFreeUsed),
        FlagKey("TLEStartProcessed", &P::tleStartProcessed),
        FlagKey("TLEEndWillNeedProcessing", &P::tleEndWillNeedProcessing),
        IntKey("TLEPhase", &P::tlePhase),
        IntKey("TLEStartPhase", &P::tleStartPhase),
        TextKey("currentTLEID", &P::currentTLEID),
        DateKey("currentTLELootEndDate", &P::currentTLELootEndDate),
        DateKey("currentTLEEndDate", &P::currentTLEEndDate),
        TextKey("endedTLEID", &P::endedTLEID),
        TextKey("savedSerializedEggPricesToLevelUpPets", &P::savedSerializedEggPricesToLevelUpPets),
        ListKey("dailyDeals", &P::dailyDeals, ParseDailyDeals).KeptByNewGame(),
        IntKey("dailyDealsRefreshCount", &P::dailyDealsRefreshCount, {.fallback = -1, .unreadable = 0})
            .OnNewGame([](P& p) { p.dailyDealsRefreshCount = 0; }),
        FlagKey("timeJumpUnlocked", &P::timeJumpUnlocked),
        FlagKey("anyIAPPurchased", &P::anyIAPPurchased),
        FlagKey("starterPackPurchased", &P::starterPackPurchased),
        FlagKey("boosterPack01Purchased", &P::boosterPack01Purchased),
        FlagKey("boosterPack02Purchased", &P::boosterPack02Purchased),
        FlagKey("adsRemoved", &P::adsRemoved),
        FlagKey("tesseractsDoubled", &P::tesseractsDoubled),
        FlagKey("eggSpawnRateDoubled", &P::eggSpawnRateDoubled),
        FlagKey("goldenGiftBox", &P::goldenGiftBox),
        FlagKey("vipPackShown", &P::vipPackShown),
        FlagKey("familyPromotionShown", &P::familyPromotionShown),
        IntKey("customEggPackPassed", &P::customEggPackPassed).KeptByNewGame(),
        ListKey("_shopPromotionOffersSeen", &P::shopPromotionOffersSeen, TryParseStringList),
        FlagKey("timeLimitedStarterPackPurchased", &P::timeLimitedStarterPackPurchased),
        FlagKey("timeLimitedStarterPackShown", &P::timeLimitedStarterPackShown),
        DateKey("timeLimitedStarterPack_TimerStartDate", &P::timeLimitedStarterPack_TimerStartDate),
        JsonListKey("_timeLimitedStarterPackSeenAtPrestigeTierCounts",
                    &P::timeLimitedStarterPackSeenAtPrestigeTierCounts),
        FlagKey("tleWelcomeShown", &P::tleWelcomeShown),
        RecordKey("quizPlayerData", &P::m_QuizPlayerData),
        IntKey("piggyBankLevel", &P::piggyBankLevel, bankLevel),
        IntKey("piggyBankEggsCollected", &P::piggyBankEggsCollected),
        FlagKey("piggyBankComplete", &P::piggyBankComplete),
        FlagKey("piggyBankFillCheck", &P::piggyBankFillCheck),
        FlagKey("appRated", &P::appRated),
        FlagKey("askForAppRating", &P::askForAppRating, true),
        FlagKey("UsesMetagoal2022", &P::usesMetagoal2022).KeptByNewGame(),
    };
}

}  // namespace Game
