// Every event the hub makes, from the fact it hears: its name, its own parameters in order, the common block after
// them, and where its flag sends it.
#include "Base/Files.h"
#include "Base/Version.h"
#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Analytics/IAnalyticsConnector.h"
#include "Game/Core/GameTest.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/WorldData.h"
#include "Game/Meta/Achievements/Achievement.h"
#include "Game/Meta/Missions/DailyMission.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"
#include "Game/Popups/Events/UIQuizQuestion.h"
#include "Game/Popups/Online/Popup_PromoCode.h"
#include "Game/Popups/Online/Popup_Rating.h"
#include "Game/Popups/Shop/Popup_PFO_LevelUpAll.h"
#include "Game/Popups/Shop/Popup_PFO_UnlockAll.h"
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_LevelUpAll.h"
#include "Game/Popups/Shop/Popup_TLE_DynamicOffer_UnlockAll.h"
#include "Game/Popups/TierSkip/Popup_TierSkip.h"
#include "Game/Popups/TimeTravel/Popup_TimeTravel.h"
#include "Game/PowerUps/PowerUp.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/UI/Pets/Page_Pets.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Services/AppPlatform/Analytics.h"
#include "Services/AppPlatform/RemoteConfig.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// One event in a form that can be compared whole. The parameters are a list and not a map, so a
// wrong order or a repeated key shows as a difference.
struct Event {
    std::string name;
    Pairs parameters;  // as added, all as text
    bool operator==(const Event&) const = default;
};

// GoogleTest finds this function by its name and argument type, so it has to stay in Event's
// namespace. A failed comparison then prints text such as "tier_skip step=2" instead of raw bytes.
void PrintTo(const Event& event, std::ostream* out) {
    *out << event.name;
    for (const auto& [key, value] : event.parameters)
        *out << " " << key << "=" << value;
}

// Hears whatever the hub routes to the flag NONE.
class Recorder : public IAnalyticsConnector {
public:
    AnalyticFlag ThirdPartyIdentifier() const override { return AnalyticFlag::NONE; }
    void Init() override {}
    // Appends in the order in which the hub hands the parameters over, the event's own first and
    // then the block; WithBlock builds the expected side the same way.
    void SendCustomEvent(const std::string& eventName, const Parameters& parameters) override {
        Event event{eventName, {}};
        for (const auto& [key, value] : parameters)
            event.parameters.emplace_back(key, value.ToString());
        sent.push_back(std::move(event));
    }

    // Grows until a test clears it. The fixture's constructor already leaves a player_stats here.
    std::vector<Event> sent;

    DESCRIBE(Recorder, IAnalyticsConnector)
};

struct CatalogueTest : GameTest {
    // GameTest is built first, so the game is there when Spawn runs. The recorder is bound before
    // the body, so it also hears the restart at the end of it.
    CatalogueTest() : recorder(Spawn<Recorder>()) {
        // A player with something in every field of the block.
        Player().SetStartVersion("1.8.0");
        // Together with the start version of 1.8.0, these two values give the a_b_version text
        // that CommonBlock writes out in full.
        Services::RemoteConfig::Activate("a_b_testing_version", "blue");
        Services::RemoteConfig::Activate("gamedata_variant", "side_b");
        // The two currencies get different amounts, so that a mix-up between them would show.
        Player().SetDiamonds(120);
        Player().SetTLECurrency(7);
        // CommonBlock expects this 5 as max_tier and the two time travels below as a
        // prestige_count of 2, both written out there, so they have to change together.
        Statistics().SetHighestTierReached(5);
        Statistics().TimeTravel();
        Statistics().TimeTravel();
        Player().SetPetIDInDeckSlot(Pet(3).ID(), 0);
        // Comes last, so that its player_stats already describes the finished player. The tests
        // clear that event or pick others by name.
        Analytics().RestartAnalytics();
    }

    // Named apart from Hub(), which this fixture uses for play times and tesseract earnings.
    static AnalyticsWrapper& Analytics() { return *AnalyticsWrapper::Instance(); }
    // Takes a position in the roster, not a pet ID; at() throws past the end.
    static PetData& Pet(size_t index) { return *PetsList::Instance()->GetAllPetDatas().at(index); }
    // The id must be one the manager knows, as the result is dereferenced at once.
    static PowerUp& PowerUpOf(PowerUpID id) { return *PowerUpsManager::Instance()->GetPowerUp(id); }

    // The block as it stands now, in its order.
    Pairs CommonBlock() const {
        // One entry for each deck slot, blank except for the first, because the block lists
        // unfilled slots too. The constructor put pet 3 in slot 0.
        std::vector<std::string> pets(static_cast<size_t>(Player().GetPetDeckNbSlots()));
        pets.at(0) = Pet(3).AssetName();
        // What the constructor fixed is written out, such as max_tier, while session, balances,
        // times and tutorial state are read now. So call this while the game still stands as it
        // did at the send: a frame in between could move the times and make a right event look
        // wrong.
        return {{"session_id_count", std::to_string(Analytics().GetSessionIdx())},
                {"max_tier", "5"},
                {"current_hardcurrency", std::to_string(Player().Diamonds())},
                {"current_tle_currency", std::to_string(Player().TLECurrency())},
                {"app_version", std::string(Base::Version())},
                {"a_b_version", R"([{"has_interstitial":"blue"}, {"gamedata_variant":"side_b"}])"},
                {"prestige_count", "2"},
                {"total_game_time", std::to_string(Hub().TotalPlayTime())},
                {"active_session_time", std::to_string(Hub().SessionTime())},
                {"tle_context", ""},
                {"pet_list", nlohmann::json(pets).dump()},
                {"is_ftue", Player().IsFTUECompleted() ? "False" : "True"}};
    }

    // Takes its own parameters by value, since the block is appended to them. For tier_skip, one
    // pair of its own and the block's twelve make thirteen.
    Event WithBlock(std::string name, Pairs own) const {
        const Pairs block = CommonBlock();
        own.insert(own.end(), block.begin(), block.end());
        return {std::move(name), std::move(own)};
    }

    // What reached the app platform's file since the last call.
    std::vector<Event> Platform() {
        // Each call returns the new lines and moves the mark. With 3 lines seen and 5 in the file,
        // it skips 3, returns 2 and sets the mark to 5.
        std::vector<Event> events;
        const auto file = Services::Analytics::EventsFile();
        std::istringstream text(Base::Files::Exists(file) ? Base::Files::Read(file) : "");
        int line = 0;
        for (std::string json; std::getline(text, json);) {
            // line goes up for skipped lines as well, so it ends as the number of lines in the
            // file and not the number returned.
            if (line++ < platformLinesSeen)
                continue;
            // Ordered, because Event compares parameters by position.
            const auto parsed = nlohmann::ordered_json::parse(json);
            Event event{parsed.at("event"), {}};
            // get<std::string> throws on a value that is not text, so a bare number in the file
            // fails the test.
            for (const auto& [key, value] : parsed.at("parameters").items())
                event.parameters.emplace_back(key, value.get<std::string>());
            events.push_back(std::move(event));
        }
        platformLinesSeen = line;
        return events;
    }

    // The time travel ends the tutorial as well: those events are not looked at here.
    std::vector<Event> Sent(const std::string& name) const {
        // Returns copies, so the list stays good after recorder.sent is cleared.
        std::vector<Event> events;
        std::ranges::copy_if(recorder.sent, std::back_inserter(events), [&](const Event& e) { return e.name == name; });
        return events;
    }

    Recorder& recorder;
    // Lines of the file that Platform() has gone through, including those whose events the caller
    // threw away.
    int platformLinesSeen = 0;
};

// Runs the whole table in one game, row after row, so what one row changes holds for the rows
// below it. A new event needs a row with both lists, left empty on the side where nothing may
// arrive.
TEST_F(CatalogueTest, EveryFactBecomesItsEventWithTheCommonBlockAndGoesWhereItsFlagSays) {
    const auto& pets = PetsList::Instance()->GetAllPetDatas();
    RuneStat& rune = *RunesList::Instance()->AllRunes().at(2);
    const PlayerStat& swipe = *Player().SwipePower();
    BaseAchievement& adsWatched = *Statistics().achievementAdsWatched;
    adsWatched.SetLevel(2);  // the event comes once the level is raised
    Achievement_BiomeFound& biomeFound = *Statistics().biomesFoundAchievements.at(3);
    const auto& parameters = *DesignData().GetGameParametersData();
    // A pet's event reports the price of the step just made: on reaching 5, what level 4 asked
    // for. The row for an unlocked pet expects -1 instead.
    const std::string eggsFromLevel4 = std::to_string(PetsList::Instance()->GetEggPriceToLevelUpFromLevel(Pet(2), 4));
    // Adds up the hard currency of the step just finished. The level is already raised when the
    // event comes, so an achievement at level 2 is looked up at level 1. Other kinds of reward add
    // 0.
    const auto hcOfStep = [](BaseAchievement& achievement) {
        int sum = 0;
        for (const MetaReward& reward : achievement.GetRewardsAtLevel(achievement.Level() - 1))
            sum += reward.RewardType() == MetaRewardType::HardCurrency ? reward.RewardAmount() : 0;
        return std::to_string(sum);
    };
    // Like the other objects the rows use, this is declared before the table, whose lambdas hold
    // references to it until the loop ends.
    TimeSkipInfo skip;
    skip.startTier = 4;
    skip.reachedTier = 7;
    skip.TLECurrencyEarned = 12;
    skip.eggRewards = {EggReward(pets.at(3), 2)};
    // One advert gives two ad_impression events with different parameters. NONE gets context,
    // revenue, currency and an interstitial mark; the platform gets adNetwork as ad_source, adUnit
    // as ad_unit_name and instanceName as ad_format. The three texts differ, so a swap would show.
    const Services::AdImpression impression{
        .revenue = 0.25, .adNetwork = "net", .adUnit = "unit", .instanceName = "i1"};
    // Shared by the two events of the boost row: NONE gets it as context, the platform as
    // boostType.
    const std::string boostType = "Gold";
    UIQuizQuestion& question = *Build("<QuizQuestion/>").Get<UIQuizQuestion>();
    // Both quiz events must report this 4. The answer's index in that row is 2, so the two numbers
    // cannot be mistaken for each other.
    question.SetQuestionIndex(4);

    // What happens; then the events routed to NONE, and those that reach the app platform (events without their
    // common block here: it is added to each below).
    struct Row {
        // Shown with a failure, since all rows go through the same two checks.
        const char* occasion;
        // Run by the loop, not when the table is built.
        std::function<void()> happen;
        // Compared whole and in order, so an extra event or parameter fails the row as a missing
        // one does. The hard_transaction of a time travel, for one, has no key_type, while those
        // of the shop have one.
        std::vector<std::pair<std::string, Pairs>> none;
        // Filled in three rows. The end of the tutorial goes to the platform alone, while an
        // extended boost and a seen advert send an event to each side.
        std::vector<std::pair<std::string, Pairs>> platform;
    };
    // The expected texts are worked out here, before the first row happens. Levels such as
    // rune.Level() are therefore those from before the loop, so the rows rely on signals that
    // announce an upgrade without making one.
    const Row rows[] = {
        {"a start", [] { Analytics().RestartAnalytics(); }, {{"player_stats", {}}}, {}},
        {"a tutorial step",
         [] { FTUE::onFTUEStateChanged.Raise(FTUEState::DestroyBlocks); },
         {{"ftue_step", {{"step", "Welcome"}, {"is_forced", "False"}}}},
         {}},
        {"the tutorial's start",
         [] { FTUE::onFTUEStateChanged.Raise(FTUEState::Welcome); },
         {{"ftue_step", {{"step", "GameStart"}, {"is_forced", "False"}}}},
         {}},
        {"its last step, forced",
         [] { UIDialogBox::onFTUEForcedStep.Raise(FTUEState::Complete); },
         {{"ftue_step", {{"step", "PerformTimeTravel"}, {"is_forced", "True"}}},
          {"ftue_step", {{"step", "Complete"}, {"is_forced", "True"}}}},
         {}},
        {"the tutorial done", [] { FTUE::onFTUEComplete.Raise(); }, {}, {{"ftue_complete", {}}}},
        {"a time skip",
         [&] { TimeSkipManager::onTimeSkipDone.Raise(skip); },
         {{"time_jump",
           {{"hc_price", std::to_string(parameters.timeSkipHCCost)},
            {"eggs_earned", fmt::format(R"([{{"petData":{},"eggCount":2}}])", pets.at(3)->ID())},
            {"tle_currency_earned", "12"},
            {"tier_before_time_jump", "4"},
            {"tier_after_time_jump", "7"}}}},
         {}},
        {"a tier skip offered",
         [] { Popup_TierSkip::onTierSkipPopupClosed.Raise(2, Base::BigInteger(900)); },
         {{"tier_skip", {{"step", "2"}}}},
         {}},
        {"a tier skip not offered",
         [] { Popup_TierSkip::onTierSkipPopupClosed.Raise(-1, Base::BigInteger(0)); },
         {},
         {}},
        {"an achievement",
         [&] { BaseAchievement::onAchievementLevelUpgraded.Raise(adsWatched); },
         {{"achievement_unlocked",
           {{"id", adsWatched.AssetName()}, {"level", "2"}, {"hc_earned", hcOfStep(adsWatched)}}}},
         {}},
        {"a biome found",
         [&] { BaseAchievement::onAchievementLevelUpgraded.Raise(biomeFound); },
         {{"achievement_unlocked",
           {{"id", "Achievement_BiomeFound_" + biomeFound.GetBiome()->AssetName()},
            {"level", std::to_string(biomeFound.Level())},
            {"hc_earned", hcOfStep(biomeFound)}}}},
         {}},
        {"a daily mission",
         [] {
             // Rewards of one kind are added up: 50 and 5 give an hc_earned of 55, and the 20
             // becomes tle_currency_earned. The 3 keys show in neither.
             DailyMission::onDailyMissionRewardsCollectedAnalytics.Raise(
                 "mission_swipe", 2,
                 {MetaReward(MetaRewardType::HardCurrency, 50), MetaReward(MetaRewardType::TLECurrency, 20),
                  MetaReward(MetaRewardType::Keys01, 3), MetaReward(MetaRewardType::HardCurrency, 5)});
         },
         {{"daily_mission",
           {{"id", "mission_swipe"}, {"difficulty", "2"}, {"hc_earned", "55"}, {"tle_currency_earned", "20"}}}},
         {}},
        {"a daily gift, doubled",
         [] { UIDailyConnectionRewardPanel::onDailyConnectionRewardCollectedAnalytics.Raise(3, true); },
         {{"daily_connection_reward", {{"day_number", "3"}, {"double_reward", "True"}}}},
         {}},
        {"a pet unlocked",
         [] { PetData::onPetUnlocked.Raise(Pet(2)); },
         {{"upgrade_purchased_v2",
           {{"id", Pet(2).AssetName()},
            {"level_reached", "1"},
            {"upgrade_count", "1"},
            {"upgrade_type", "pet"},
            {"eggs_spent", "-1"}}}},
         {}},
        {"a pet from 4 to 5",
         [] { PetData::onPetLevelUpgraded.Raise(Pet(2), 5); },
         {{"upgrade_purchased_v2",
           {{"id", Pet(2).AssetName()},
            {"level_reached", "5"},
            {"upgrade_count", "1"},
            {"upgrade_type", "pet"},
            {"eggs_spent", eggsFromLevel4}}}},
         {}},
        {"ten stat levels bought, then some by themselves",
         [&] {
             // The third argument tells the two apart: the 10 levels raised with false give a
             // single event with an upgrade_count of 10, the 3 raised with true give none.
             PlayerStat::onPlayerStatUpgraded.Raise(*Player().SwipePower(), 10, false, "upgrades");
             PlayerStat::onPlayerStatUpgraded.Raise(*Player().SwipePower(), 3, true, "upgrades");
         },
         {{"upgrade_purchased_v2",
           {{"id", swipe.AssetName()},
            {"level_reached", std::to_string(swipe.Level())},
            {"upgrade_count", "10"},
            {"upgrade_type", "player_stat"},
            {"eggs_spent", "-1"}}}},
         {}},
        {"a rune to level 1, then raised by itself",
         [&] {
             // Three signals, but two events are expected: one with level_reached fixed at 1, the
             // other with the level the rune had when the table was built.
             RuneStat::onRuneUnlocked.Raise(rune);
             RuneStat::onRuneUpgraded.Raise(rune, 1, false, "runes");
             RuneStat::onRuneUpgraded.Raise(rune, 1, true, "runes");
         },
         {{"upgrade_purchased_v2",
           {{"id", rune.AssetName()},
            {"level_reached", "1"},
            {"upgrade_count", "1"},
            {"upgrade_type", "rune"},
            {"eggs_spent", "-1"}}},
          {"upgrade_purchased_v2",
           {{"id", rune.AssetName()},
            {"level_reached", std::to_string(rune.Level())},
            {"upgrade_count", "1"},
            {"upgrade_type", "rune"},
            {"eggs_spent", "-1"}}}},
         {}},
        {"a quiz question searched, then answered wrong",
         [&] {
             // The search reports the question alone; the answer adds its own index and whether it
             // was right. The events must come in the order of the signals.
             UIQuizQuestion::OnSearchButtonClickedAnalytics.Raise(question);
             UIQuizQuestion::OnAnswerButtonClickedAnalytics.Raise(question, 2, false);
         },
         {{"research_done", {{"question_index", "4"}}},
          {"question_answered", {{"question_index", "4"}, {"answer_index", "2"}, {"is_correct", "False"}}}},
         {}},
        {"a promo code used before",
         [] { Popup_PromoCode::onPromocodeEntered.Raise("spring24", Popup_PromoCode::ReturnCode::ALREADY_USED); },
         {{"redeem_code", {{"return_code", "ALREADY_USED"}, {"code_redeemed", "spring24"}}}},
         {}},
        {"the rating prompt closed for good",
         [] { Popup_Rating::onRatingAskedAnalytics.Raise(3); },
         {{"rating_asked", {{"action", "3"}}}},
         {}},
        {"a companion slot",
         [] { Page_Pets::onPetSlotPurchased.Raise(2, 400); },
         {{"pet_slot_unlocked", {{"slot_number", "2"}, {"slot_price", "400"}}}},
         {}},
        {"eggs found",
         [] { PetData::onEggCountChangedAnalytics.Raise(Pet(3), 4, "world"); },
         {{"egg_collect", {{"context", "world"}, {"amount", "4"}, {"egg_rarity", Base::EnumName(Pet(3).GetRarity())}}}},
         {}},
        {"a gift box",
         [] { GiftBox::onGiftboxActionAnalytics.Raise("diamonds", "declined", true); },
         {{"gift_box", {{"id", "diamonds"}, {"action", "declined"}, {"has_golden_giftbox", "True"}}}},
         {}},
        {"the shop opened",
         [] { Page_Shop::onPageShopIsOpen.Raise(); },
         {{"ui_navigation", {{"context", "shop_access"}}}},
         {}},
        {"diamonds spent, and none gained",
         [] {
             // A negative amount is spent and zero is earned. The two events also order their
             // parameters differently: context comes before amount when spent and after it when
             // earned, and item_purchased comes with spending alone.
             PlayerData::onDiamondsChangedAnalytics.Raise("popup_time_skip", -30, "time_skip", "");
             PlayerData::onDiamondsChangedAnalytics.Raise("quiz", 0, "", "");
         },
         {{"currency_spent",
           {{"id", "DIAMONDS"}, {"context", "popup_time_skip"}, {"amount", "-30"}, {"item_purchased", "time_skip"}}},
          {"currency_earned", {{"id", "DIAMONDS"}, {"amount", "0"}, {"context", "quiz"}}}},
         {}},
        {"event currency gained and spent, and changed without a context",
         [] {
             // Without a context no event is sent, but the balance still goes up by one.
             // CommonBlock reads the balance live, so the blocks expected in this row and the
             // later ones follow it.
             Player().SetTLECurrency(Player().TLECurrency() + 1);
             // Raised directly, so the amounts expected are the 12 and -5 given here and not a
             // difference between two balances.
             PlayerData::onTLECurrencyChangedAnalytics.Raise("tle_start", 12, "", "");
             PlayerData::onTLECurrencyChangedAnalytics.Raise("tle_shop", -5, "egg", "");
         },
         {{"currency_earned", {{"id", "TLE_CURRENCY"}, {"amount", "12"}, {"context", "tle_start"}}},
          {"currency_spent",
           {{"id", "TLE_CURRENCY"}, {"context", "tle_shop"}, {"amount", "-5"}, {"item_purchased", "egg"}}}},
         {}},
        {"a daily deal",
         [] { Page_Shop::onDailDealPurchased.Raise(OfferType::DailyDeal, OfferName::DailyDeal004, 60); },
         {{"hard_transaction",
           {{"transaction_type", "DailyDeal"},
            {"item_purchased", "DailyDeal004"},
            {"item_amount", "1"},
            {"currency_spent", "60"},
            {"key_type", "0"}}}},
         {}},
        {"eggs for the third key, and for diamonds",
         [] {
             // Both offers are of the type EggsPack, so the type cannot give the key. The 3 comes
             // from the name KeyToEggs003, while DiamondsToEggs001 gives 0 in spite of its number.
             Page_Shop::onAnyOfferPurchased.Raise(OfferType::EggsPack, OfferName::KeyToEggs003, 0);
             Page_Shop::onAnyOfferPurchased.Raise(OfferType::EggsPack, OfferName::DiamondsToEggs001, 90);
         },
         {{"hard_transaction",
           {{"transaction_type", "EggsPack"},
            {"item_purchased", "KeyToEggs003"},
            {"item_amount", "1"},
            {"currency_spent", "0"},
            {"key_type", "3"}}},
          {"hard_transaction",
           {{"transaction_type", "EggsPack"},
            {"item_purchased", "DiamondsToEggs001"},
            {"item_amount", "1"},
            {"currency_spent", "90"},
            {"key_type", "0"}}}},
         {}},
        {"a time travel with the diamond bonus",
         [] { Popup_TimeTravel::onTimeTravelStartedWithHC.Raise(); },
         {{"hard_transaction",
           {{"transaction_type", "TesseractsBonus"},
            {"item_purchased", "TesseractsBonusHC"},
            {"item_amount", "1"},
            {"currency_spent", std::to_string(parameters.timeTravelTesseractsBonus02Cost)}}}},
         {}},
        {"a power-up, its cooldown ended and skipped",
         [] {
             // Each signal gets a different power-up, so the id in an event tells which signal it
             // came from.
             PowerUpsManager::onPowerUpStart.Raise(PowerUpOf(PowerUpID::Meteor));
             PowerUpsManager::onPowerUpEndCooldown.Raise(PowerUpOf(PowerUpID::FireAtWill));
             PowerUpsManager::onPowerUpAdCooldownSkipWatched.Raise(PowerUpOf(PowerUpID::GoldenTouch));
             // Has to stand between the two ad skips: the same signal gives cooldown_ad_skipped
             // before it and cooldown_ad_remover_skipped after it. It stays set for the rows
             // below, which still expect the advert events.
             Player().SetAdsRemoved(true);
             PowerUpsManager::onPowerUpAdCooldownSkipWatched.Raise(PowerUpOf(PowerUpID::DragonKing));
             PowerUpsManager::onPowerUpHCCooldownSkipped.Raise(PowerUpOf(PowerUpID::ThunderSwipe));
         },
         {{"powerup_used", {{"powerup_id", "Meteor"}}},
          {"powerup_cooldown", {{"powerup_id", "FireAtWill"}, {"context", "cooldown_ended"}}},
          {"powerup_cooldown", {{"powerup_id", "GoldenTouch"}, {"context", "cooldown_ad_skipped"}}},
          {"powerup_cooldown", {{"powerup_id", "DragonKing"}, {"context", "cooldown_ad_remover_skipped"}}},
          {"powerup_cooldown", {{"powerup_id", "ThunderSwipe"}, {"context", "cooldown_hc_skipped"}}}},
         {}},
        {"a boost extended",
         [] { TempBoostsManager::onTempBoostDurationExtended.Raise(BoostType::Gold); },
         {{"temp_boost_activation", {{"context", boostType}, {"has_double_tesseract", "False"}}}},
         {{"ad_boost_ended", {{"boostType", boostType}}}}},
        {"each group offer's answer, from its popup",
         [] {
             using Currency = AnalyticsWrapper::CurrencyId;
             // Four popups with a signal each, and one event name for them all. Name, action and
             // price are passed on as raised, so a text changed here must change in the expected
             // list too.
             Popup_TLE_DynamicOffer_UnlockAll::onOfferAnsweredAnalyticsDTD.Raise("tle_unlock_all", "refused", 300,
                                                                                 Currency::DIAMONDS);
             Popup_TLE_DynamicOffer_LevelUpAll::onOfferAnsweredAnalyticsDTD.Raise("tle_levelup_all", "bought", 450,
                                                                                  Currency::DIAMONDS);
             Popup_PFO_UnlockAll::onOfferAnsweredAnalyticsDTD.Raise("pfo_unlock_all", "bought", 120,
                                                                    Currency::DIAMONDS);
             // The one offer here in the other currency, which shows that currency_id follows the
             // argument instead of being fixed to DIAMONDS.
             Popup_PFO_LevelUpAll::onOfferAnsweredAnalyticsDTD.Raise("pfo_levelup_all", "cannot_affort", 80,
                                                                     Currency::TLE_CURRENCY);
         },
         {{"dynamic_offer",
           {{"name", "tle_unlock_all"}, {"action", "refused"}, {"price", "300"}, {"currency_id", "DIAMONDS"}}},
          {"dynamic_offer",
           {{"name", "tle_levelup_all"}, {"action", "bought"}, {"price", "450"}, {"currency_id", "DIAMONDS"}}},
          {"dynamic_offer",
           {{"name", "pfo_unlock_all"}, {"action", "bought"}, {"price", "120"}, {"currency_id", "DIAMONDS"}}},
          {"dynamic_offer",
           {{"name", "pfo_levelup_all"},
            {"action", "cannot_affort"},
            {"price", "80"},
            {"currency_id", "TLE_CURRENCY"}}}},
         {}},
        {"an advert seen",
         [&] { AdsManager::onImpressionSuccess.Raise(impression, AdsManager::AdType::Interstitial_BossDestroyed); },
         {{"ad_impression",
           {{"context", "Interstitial_BossDestroyed"},
            {"revenue", "0.25"},
            {"money_iso", "USD"},
            {"is_interstitial", "1"}}}},
         {{"ad_impression",
           {{"ad_platform", "adMediation"},
            {"ad_source", "net"},
            {"ad_unit_name", "unit"},
            {"ad_format", "i1"},
            {"ad_type", "Interstitial_BossDestroyed"},
            {"currency", "USD"},
            {"value", "0.25"}}}}},
        {"an advert cancelled",
         [] { Analytics().OnAdImpressionCancelled(AdsManager::AdType::Shop_FreeDiamondsOffer); },
         {{"ad_cancelled", {{"context", "Shop_FreeDiamondsOffer"}}}},
         {}},
    };

    // The result is dropped on purpose: the call moves the mark past lines written before the
    // loop, which would otherwise be counted against the first row.
    Platform();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.occasion);
        // Cleared before the row happens, so that what is there afterwards is this row's alone.
        recorder.sent.clear();
        row.happen();
        // No frame runs in between, so the block reads as it did when the events were sent.
        const auto expect = [&](const auto& events) {
            // Built after the row has happened, so a balance the row changed is in the expected
            // block as well. For this to hold, a row has to make such a change before its first
            // event and not between two of them.
            std::vector<Event> expected;
            for (const auto& [name, own] : events)
                expected.push_back(WithBlock(name, own));
            return expected;
        };
        // EXPECT and not ASSERT, so one failing row does not hide the results of the rest.
        EXPECT_EQ(recorder.sent, expect(row.none));
        // Also called for rows that expect nothing here: that catches a stray line and keeps the
        // mark in step for the next row.
        EXPECT_EQ(Platform(), expect(row.platform));
    }
}

// The reset before "prestige" takes the world, the shards and the bonus away: they are what the run had when its
// time travel began, unless this run never heard the beginning.
TEST_F(CatalogueTest, PrestigeDescribesTheRunBeforeTheReset) {
    const int worldsPerTier = DesignData().GetWorldParametersData()->worldsPerTier;
    // The common block is read when this is called, so call it after the event was sent and before
    // the state changes again.
    const auto prestige = [&](int world, const std::string& tesseracts, int bonus, const std::string& type) {
        return WithBlock("prestige", {{"world_reached", std::to_string(world)},
                                      {"tesseract_earned", tesseracts},
                                      {"bonus", std::to_string(bonus)},
                                      {"prestige_type", type}});
    };
    // Tier 3 and world 4 are reported as one running number, 4 + 2 * worldsPerTier, since two full
    // tiers lie behind. With 10 worlds a tier that would be 24.
    WorldData::Instance()->SetTierCount(3);
    WorldData::Instance()->SetWorldCount(4);
    Player().SetShards(Base::BigInteger(1000));
    // Option 2 is reported as hard_currency with the second bonus; option 1, used further down, as
    // ad_button with the first.
    Player().SetTimeTravelOption(2);
    // Taken now, because it cannot be read any more once the shards are gone.
    const std::string tesseracts = Hub().OverallTesseractsEarnings().ToString();
    // With earnings of 0, the values before and after the reset could be the same, and the test
    // would pass without showing which one was reported.
    ASSERT_NE(tesseracts, "0");
    // The moment at which the hub has to note world, tesseracts and bonus, since the next three
    // lines wipe them.
    GameManager::onTimeTravelStarted.Raise();
    WorldData::Instance()->DeleteData(false);
    Player().SetShards(Base::BigInteger(0));
    Player().SetTimeTravelOption(0);
    // The event is sent here, after the wipe, and must still carry what was noted at the
    // beginning.
    GameManager::onTimeTravel.Raise();
    // ASSERT, since the next check reads element 0. It also rules out a second event for the same
    // time travel.
    ASSERT_EQ(Sent("prestige").size(), 1u);
    EXPECT_EQ(Sent("prestige")[0],
              prestige(4 + 2 * worldsPerTier, tesseracts,
                       DesignData().GetGameParametersData()->timeTravelTesseractsBonus02, "hard_currency"));

    // The next without its beginning: what stands at the end.
    recorder.sent.clear();
    // onTimeTravelStarted is left out this time. If the hub still held its notes from the first
    // run, it would report that run's world and hard_currency again, so the notes have to serve
    // for one prestige and no more.
    Player().SetTimeTravelOption(1);
    GameManager::onTimeTravel.Raise();
    ASSERT_EQ(Sent("prestige").size(), 1u);
    // World 1 is where the reset left the game: 1 with no full tier behind it. The earnings are
    // read at the end too, as there was no beginning to note them.
    EXPECT_EQ(Sent("prestige")[0],
              prestige(1, Hub().OverallTesseractsEarnings().ToString(),
                       DesignData().GetGameParametersData()->timeTravelTesseractsBonus01, "ad_button"));
}

}  // namespace
}  // namespace Game
