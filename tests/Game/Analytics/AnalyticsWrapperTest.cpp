/*
 * Drives the analytics hub with the game's own signals and with direct sends, then checks both
 * ends: Spy connectors, which record in memory what is routed to their key, and the app platform's
 * events file, which Written() parses back. A test spawns its spies first, since a spy hears
 * nothing sent before it exists. Where a test restarts analytics before raising signals, it clears
 * the spy in between, because a restart sends a player_stats event that would shift the lists
 * compared. Values are compared as text: numbers as digits, booleans as True or False.
 */
#include "Game/Analytics/AnalyticsWrapper.h"

#include "Base/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Analytics/IAnalyticsConnector.h"
#include "Game/Core/GameTest.h"
#include "Game/Core/TimeSkip/TimeSkipInfo.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"
#include "Game/Popups/TierSkip/Popup_TierSkip.h"
#include "Game/Popups/TimeTravel/Popup_TimeTravel.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Services/AppPlatform/Analytics.h"
#include "Services/AppPlatform/RemoteConfig.h"
#include "Support/Base/ExpectedLog.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// One event as a spy heard it. The map sorts its keys, so the order in which parameters were added
// is lost here; checks on order go through Written().
struct Sent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

// Hears what the hub routes to its key, and the hooks that are not events.
template <AnalyticFlag Key>
class Spy : public IAnalyticsConnector {
public:
    AnalyticFlag ThirdPartyIdentifier() const override { return Key; }
    // Counted rather than flagged, so that a start that sets up a connector twice would show.
    void Init() override { ++inits; }
    void SendCustomEvent(const std::string& eventName, const Parameters& parameters) override {
        // Throws before anything is recorded, so a failed event leaves no trace in sent.
        if (throws)
            throw Base::InvalidOperationError("unplugged");
        Sent event{eventName, {}};
        for (const auto& [key, value] : parameters)
            event.parameters[key] = value.ToString();
        sent.push_back(std::move(event));
    }
    // Takes the step as a number, where the ftue_step event carries its name. Clearing sent leaves
    // this list as it is.
    void SendTutorialAdvancement(int ftueState) override { tutorialSteps.push_back(ftueState); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : sent)
            names.push_back(event.name);
        return names;
    }

    std::vector<Sent> sent;
    std::vector<int> tutorialSteps;
    int inits = 0;
    bool throws = false;

    DESCRIBE(Spy, IAnalyticsConnector)
};

struct AnalyticsWrapperTest : GameTest {
    // Asks for the instance at each call rather than keeping it, since a test may Quit and Boot
    // the game in between.
    static AnalyticsWrapper& Hub() { return *AnalyticsWrapper::Instance(); }

    // The app platform's file, a line an event.
    static std::vector<nlohmann::ordered_json> Written() {
        // ordered_json keeps the parameters in the order they have in the file, where plain json
        // would sort them.
        std::vector<nlohmann::ordered_json> lines;
        // No file yet means that no event was written, which is an empty list and not an error.
        if (!Base::Files::Exists(Services::Analytics::EventsFile()))
            return lines;
        std::istringstream text(Base::Files::Read(Services::Analytics::EventsFile()));
        // The whole file is read at each call, so the result holds all its events and not just
        // those since the last call. A line that is not JSON makes parse throw.
        for (std::string line; std::getline(text, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
};

// The index is 0 before the restart, 1 after it and 2 after the reboot. The last step comes from
// Boot, with no call to RestartAnalytics here, and it reaches 2 because the 1 was stored.
TEST_F(AnalyticsWrapperTest, EachStartIsANewSessionThatOutlivesTheRun) {
    auto& spy = Spawn<Spy<AnalyticFlag::NONE>>();
    EXPECT_EQ(Hub().GetSessionIdx(), 0);
    Hub().RestartAnalytics();
    EXPECT_EQ(spy.inits, 1);
    ASSERT_THAT(spy.Names(), ElementsAre("player_stats"));
    EXPECT_EQ(spy.sent[0].parameters.at("session_id_count"), "1");

    Quit();
    Boot();
    EXPECT_EQ(Hub().GetSessionIdx(), 2);
    EXPECT_EQ(Engine::Preferences::GetInt(AnalyticsWrapper::kSessionIndexKey), 2);
}

TEST_F(AnalyticsWrapperTest, OnlyTheAppPlatformsEventsReachItsFileAllAsText) {
    Player().SetStartVersion("0.1.0");  // before interstitials, so there is no A/B entry
    // Completes the tutorial before the event is sent, so that is_ftue reads False below.
    SkipTutorial();
    // A tutorial step must leave no line in the file; the completion raised next is the one line
    // expected.
    FTUE::onFTUEStateChanged.Raise(FTUEState::DestroyBlocks);
    FTUE::onFTUEComplete.Raise();

    const auto lines = Written();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("event"), "ftue_complete");
    const auto& parameters = lines[0].at("parameters");
    std::vector<std::string> keys;
    // Walks in file order, so the list below checks the order as well as the names. An a_b_version
    // would stand between app_version and prestige_count.
    for (const auto& [key, value] : parameters.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_THAT(keys, ElementsAre("session_id_count", "max_tier", "current_hardcurrency", "current_tle_currency",
                                  "app_version", "prestige_count", "total_game_time", "active_session_time",
                                  "tle_context", "pet_list", "is_ftue"));
    EXPECT_EQ(parameters.at("is_ftue"), "False");
    EXPECT_EQ(parameters.at("tle_context"), "");
}

TEST_F(AnalyticsWrapperTest, TheCommonBlockDescribesThePlayer) {
    auto& spy = Spawn<Spy<AnalyticFlag::NONE>>();
    // Returns a copy of the newest event's parameters, so a later send does not change what was
    // read.
    const auto send = [&] {
        Hub().SendCustomEventToThirdParties("probe", {{"own", 7}}, AnalyticFlag::NONE);
        return spy.sent.back().parameters;
    };
    const PetData& pet = *PetsList::Instance()->GetAllPetDatas().at(3);
    Player().SetPetIDInDeckSlot(pet.ID(), 0);
    auto parameters = send();
    EXPECT_EQ(parameters.at("own"), "7");
    EXPECT_EQ(parameters.at("is_ftue"), "True");
    // The list is JSON inside a text value, so it needs a parse of its own. It has an entry for
    // each deck slot, filled or not.
    const json pets = json::parse(parameters.at("pet_list"));
    ASSERT_EQ(pets.size(), static_cast<size_t>(Player().GetPetDeckNbSlots()));
    for (size_t slot = 0; slot < pets.size(); ++slot)
        EXPECT_EQ(pets[slot], slot == 0 ? pet.AssetName() : "") << slot;

    // Each A/B entry is a JSON object, escaped, and the entries are listed as JSON.
    const struct {
        // Decides on the has_interstitial entry: the rows at 1.8.0 carry it and those at 0.1.0 do
        // not, whatever their variant.
        const char* startVersion;
        const char* abVersion;
        // Gives the gamedata_variant entry; a single space counts as no variant.
        const char* variant;
        // nullopt stands for a block without the a_b_version parameter, not for one with an empty
        // list. In the last row each quote and backslash of the value gains a backslash.
        std::optional<std::string> expected;
    } cases[] = {
        {"0.1.0", "", "", std::nullopt},
        {"0.1.0", "", " ", std::nullopt},
        {"0.1.0", "", "side_b", R"([{"gamedata_variant":"side_b"}])"},
        {"1.8.0", "", "", R"([{"has_interstitial":""}])"},
        {"1.8.0", "blue", "side_b", R"([{"has_interstitial":"blue"}, {"gamedata_variant":"side_b"}])"},
        {"1.8.0", R"(say "hi"\)", "", R"([{"has_interstitial":"say \"hi\"\\"}])"},
    };
    for (const auto& [startVersion, abVersion, variant, expected] : cases) {
        // All three are set for each row, since the values of the row before would otherwise stay.
        // The hub builds the block anew at each send, so no restart is needed to see them.
        Player().SetStartVersion(startVersion);
        Services::RemoteConfig::Activate("a_b_testing_version", abVersion);
        Services::RemoteConfig::Activate("gamedata_variant", variant);
        parameters = send();
        const auto found = parameters.find("a_b_version");
        // Turns a missing parameter into nullopt, so one comparison covers both absence and wrong
        // text.
        EXPECT_EQ(found == parameters.end() ? std::nullopt : std::optional(found->second), expected) << variant;
        if (expected)
            EXPECT_TRUE(json::accept(*expected));
    }

    // A parameter of the block's own is refused, with the whole event.
    Testing::ExpectError("probe was not sent");
    const size_t before = spy.sent.size();
    // max_tier is a name of the common block. The event is dropped whole rather than sent with two
    // values for one key, so the count stays the same.
    Hub().SendCustomEventToThirdParties("probe", {{"max_tier", 3}}, AnalyticFlag::NONE);
    EXPECT_EQ(spy.sent.size(), before);
}

TEST_F(AnalyticsWrapperTest, AnEventGoesToTheConnectorsItsFlagSelects) {
    auto& none = Spawn<Spy<AnalyticFlag::NONE>>();
    auto& platform = Spawn<Spy<AnalyticFlag::APP_PLATFORM>>();  // the game's own connector came first
    auto& qzr = Spawn<Spy<AnalyticFlag::QZR>>();
    Hub().SendCustomEventToThirdParties("a", AnalyticFlag::NONE);
    Hub().SendCustomEventToThirdParties("b", AnalyticFlag::QZR);
    // ALL reaches the platform's connector as well, so c is the one line in the file; a and b
    // carry other flags.
    Hub().SendCustomEventToThirdParties("c", AnalyticFlag::ALL);
    EXPECT_THAT(none.Names(), ElementsAre("a", "c"));
    EXPECT_THAT(qzr.Names(), ElementsAre("b", "c"));
    // Two connectors share this key, and the one registered earlier gets the events: c went to the
    // file and not to this spy.
    EXPECT_THAT(platform.Names(), IsEmpty());
    EXPECT_EQ(Written().size(), 1u);

    // A connector that fails costs the others nothing.
    Testing::ExpectError("d did not reach NONE: unplugged");
    none.throws = true;
    // The hub logs the event, the key and the exception's text, then goes on: QZR and the file
    // both still get d.
    Hub().SendCustomEventToThirdParties("d", AnalyticFlag::ALL);
    EXPECT_THAT(qzr.Names(), ElementsAre("b", "c", "d"));
    EXPECT_EQ(Written().size(), 2u);
}

TEST_F(AnalyticsWrapperTest, AConnectorWithoutShopEventsSaysSoWhenItsLogIsOn) {
    auto& spy = Spawn<Spy<AnalyticFlag::QZR>>();
    // Counts all matching lines logged so far, so a count that stays at 1 after the second call
    // means that this call logged nothing. ends_with leaves room for whatever the log puts in
    // front.
    const auto said = [] {
        return std::ranges::count_if(Testing::Logged(Base::Log::Level::Info), [](const std::string& line) {
            return line.ends_with("[AnalyticsThirdParties] [QZR] InGameShopBuyEvent is called but wasn't implemented "
                                  "for this SDK");
        });
    };
    // Called on the connector itself, not through the hub. Spy does not override this method, so
    // the base class's answer runs.
    spy.SendInGameShopBuyEvent("starter_pack", "bundle", 1, "EUR", 499);
    EXPECT_EQ(said(), 1);
    spy.DoLogDebug = false;
    spy.SendInGameShopBuyEvent("starter_pack", "bundle", 1, "EUR", 499);
    EXPECT_EQ(said(), 1);
}

TEST_F(AnalyticsWrapperTest, TutorialStepsReportTheStepJustFinished) {
    auto& spy = Spawn<Spy<AnalyticFlag::NONE>>();
    // A restart never listens twice.
    Hub().RestartAnalytics();
    // If each restart connected the signals again, each step below would come twice.
    Hub().RestartAnalytics();
    spy.sent.clear();
    // The signal names the state entered, the event the one before it: entering Welcome, number 0,
    // reports GameStart as -1.
    FTUE::onFTUEStateChanged.Raise(FTUEState::Welcome);
    UIDialogBox::onFTUEForcedStep.Raise(FTUEState::DestroyBlocks);
    // No later state would report Complete, so entering it gives two events: PerformTimeTravel,
    // 17, then Complete, 18.
    FTUE::onFTUEStateChanged.Raise(FTUEState::Complete);
    std::vector<std::string> steps;
    for (const auto& event : spy.sent)
        steps.push_back(event.name + " " + event.parameters.at("step") + " " + event.parameters.at("is_forced"));
    EXPECT_THAT(steps, ElementsAre("ftue_step GameStart False", "ftue_step Welcome True",
                                   "ftue_step PerformTimeTravel False", "ftue_step Complete False"));
    EXPECT_THAT(spy.tutorialSteps, ElementsAre(-1, 0, 17, 18));
}

TEST_F(AnalyticsWrapperTest, SkipsTheGiftBoxAndAPaidTimeTravelAreHeardOnceEach) {
    auto& spy = Spawn<Spy<AnalyticFlag::NONE>>();
    Hub().RestartAnalytics();
    Hub().RestartAnalytics();
    spy.sent.clear();

    const auto& pets = PetsList::Instance()->GetAllPetDatas();
    TimeSkipInfo info;
    info.startTier = 4;
    info.reachedTier = 7;
    info.TLECurrencyEarned = 12;
    // Each entry becomes an object with the pet's ID and the egg count. The doubled braces in the
    // format text below come out as single ones.
    info.eggRewards = {EggReward(pets.at(3), 2), EggReward(pets.at(5), 1)};
    TimeSkipManager::onTimeSkipDone.Raise(info);
    Popup_TierSkip::onTierSkipPopupClosed.Raise(-1, Base::BigInteger(0));  // no offer: nothing
    Popup_TierSkip::onTierSkipPopupClosed.Raise(2, Base::BigInteger(900));
    GiftBox::onGiftboxActionAnalytics.Raise("diamonds", "declined", true);
    Popup_TimeTravel::onTimeTravelStartedWithHC.Raise();
    UIDailyConnectionRewardPanel::onDailyConnectionRewardCollectedAnalytics.Raise(3, true);

    // Stops the test if an event is missing or doubled, since the checks below pick events by
    // position.
    ASSERT_THAT(spy.Names(),
                ElementsAre("time_jump", "tier_skip", "gift_box", "hard_transaction", "daily_connection_reward"));
    const auto& jump = spy.sent[0].parameters;
    // The signal carries no price; the one reported is that of the design data.
    EXPECT_EQ(jump.at("hc_price"), std::to_string(DesignData().GetGameParametersData()->timeSkipHCCost));
    EXPECT_EQ(jump.at("eggs_earned"), fmt::format(R"([{{"petData":{},"eggCount":2}}, {{"petData":{},"eggCount":1}}])",
                                                  pets.at(3)->ID(), pets.at(5)->ID()));
    EXPECT_EQ(jump.at("tle_currency_earned"), "12");
    EXPECT_EQ(jump.at("tier_before_time_jump"), "4");
    EXPECT_EQ(jump.at("tier_after_time_jump"), "7");
    EXPECT_EQ(spy.sent[1].parameters.at("step"), "2");
    const auto& gift = spy.sent[2].parameters;
    EXPECT_EQ(gift.at("id"), "diamonds");
    EXPECT_EQ(gift.at("action"), "declined");
    EXPECT_EQ(gift.at("has_golden_giftbox"), "True");
    EXPECT_EQ(spy.sent[4].parameters.at("day_number"), "3");
    EXPECT_EQ(spy.sent[4].parameters.at("double_reward"), "True");
}

TEST_F(AnalyticsWrapperTest, ShopPurchasesAreHardTransactionsAndAKeyNamesItsTier) {
    auto& spy = Spawn<Spy<AnalyticFlag::NONE>>();
    Hub().RestartAnalytics();
    spy.sent.clear();

    Page_Shop::onPageShopIsOpen.Raise();
    Page_Shop::onAnyOfferPurchased.Raise(OfferType::GoldPack, OfferName::DiamondsToGold002, 50);
    Page_Shop::onAnyOfferPurchased.Raise(OfferType::EggsPack, OfferName::KeyToEggs003, 0);
    // Daily deals have a signal of their own but end in the same event as the other offers.
    Page_Shop::onDailDealPurchased.Raise(OfferType::DailyDeal, OfferName::DailyDeal004, 60);
    Page_Shop::onAnyOfferPurchased.Raise(OfferType::PiggyBank, OfferName::PiggyBank, 300);

    ASSERT_THAT(spy.Names(), ElementsAre("ui_navigation", "hard_transaction", "hard_transaction", "hard_transaction",
                                         "hard_transaction"));
    EXPECT_EQ(spy.sent[0].parameters.at("context"), "shop_access");
    // type, item, price, key type
    const std::tuple<std::string, std::string, std::string, std::string> expected[] = {
        {"GoldPack", "DiamondsToGold002", "50", "0"},
        {"EggsPack", "KeyToEggs003", "0", "3"},
        {"DailyDeal", "DailyDeal004", "60", "0"},
        {"PiggyBank", "PiggyBank", "300", "0"},
    };
    for (int i = 0; const auto& [type, item, price, key] : expected) {
        // i goes up before it is used, so row 0 is checked against event 1; event 0 is the opening
        // of the shop.
        const auto& sent = spy.sent[++i].parameters;
        SCOPED_TRACE(item);
        EXPECT_EQ(sent.at("transaction_type"), type);
        EXPECT_EQ(sent.at("item_purchased"), item);
        EXPECT_EQ(sent.at("item_amount"), "1");
        EXPECT_EQ(sent.at("currency_spent"), price);
        EXPECT_EQ(sent.at("key_type"), key);
    }
}

TEST_F(AnalyticsWrapperTest, CurrencyChangesAreEarnedOrSpent) {
    auto& spy = Spawn<Spy<AnalyticFlag::NONE>>();
    // The sign decides the name: -30 is spent and keeps its minus, while 0 counts as earned.
    PlayerData::onDiamondsChangedAnalytics.Raise("popup_time_skip", -30, "time_skip", "");
    PlayerData::onDiamondsChangedAnalytics.Raise("quiz", 0, "", "");
    Player().SetTLECurrency(12, "tle_start");
    Player().SetTLECurrency(20);  // without a context: nothing
    std::vector<std::string> sent;
    for (const auto& event : spy.sent)
        sent.push_back(fmt::format("{} {} {} {}", event.name, event.parameters.at("id"), event.parameters.at("amount"),
                                   event.parameters.at("context")));
    EXPECT_THAT(sent, ElementsAre("currency_spent DIAMONDS -30 popup_time_skip", "currency_earned DIAMONDS 0 quiz",
                                  "currency_earned TLE_CURRENCY 12 tle_start"));
}

TEST_F(AnalyticsWrapperTest, ANullValueGoesAsTheEmptyText) {
    Hub().SendCustomEventToThirdParties("ad_impression", {{"ad_source", nullptr}, {"value", 0.5}},
                                        AnalyticFlag::APP_PLATFORM);
    const auto lines = Written();
    ASSERT_EQ(lines.size(), 1u);
    // at() throws on a missing key, so this also shows that a null value does not drop its
    // parameter.
    EXPECT_EQ(lines[0].at("parameters").at("ad_source"), "");
    EXPECT_EQ(lines[0].at("parameters").at("value"), "0.5");
}

}  // namespace
}  // namespace Game
