// The backend's services that nothing in the game sets up, each set up by hand in the whole game against a real
// service on loopback that publishes the test's content; and the promo codes, which the game sets up itself.
#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Game/Core/ProgramTest.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OnlineServiceInterface.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/Backend/BackendEventsService.h"
#include "Game/Meta/Mail/MailRawStruct.h"
#include "Game/Online/AuthentificationManager.h"
#include "Game/Online/Backend/BackendGamedataService.h"
#include "Game/Online/Backend/BackendInventoryService.h"
#include "Game/Online/Backend/BackendManager.h"
#include "Game/Online/Backend/BackendStatsService.h"
#include "Game/Online/Backend/BackendTrialsService.h"
#include "Game/Online/Backend/GamedataContent.h"
#include "Game/Online/PromoCodes/BackendPromoCodesService.h"
#include "QZR/GameData/BackendConnector.h"
#include "QZR/GameData/GameDataHashes.h"
#include "QZR/GameData/GameDataServices.h"
#include "Server/Service.h"
#include "Services/Backend/BackendApi.h"
#include "Services/Faults/Faults.h"
#include "Services/Http/Exchange.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using Backend::GamedataOverrideContentScriptable;
using Backend::GameParameterScriptable;
using Backend::GameParameterType;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
namespace Http = Services::Http;

// Boots the whole game against a service that runs inside the test. A test changes the content
// with Publish, then calls BootOnline, and after that sets up the backend service it is about. The
// requests the game makes end up in `sent`, and AsPlayer asks the service directly what it has
// stored.
class BackendServicesTest : public ProgramTest {
protected:
    // Each test works on its own copy of the installed server content, found relative to the test
    // program, so what it publishes can't reach another test.
    BackendServicesTest() {
        const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
        std::filesystem::copy(programs / "../share/orbix/server", content.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // Call it before BootOnline, which starts the service on this folder.
    void Publish(const std::string& file, const json& value) const {
        Base::Files::WriteAtomically(content / file, value.dump(2));
    }
    json Published(const std::string& file) const { return json::parse(Base::Files::Read(content / file)); }

    // The game, pointed at the test's service, up to its loaded hub with the backend set up. `onBackend` runs as soon
    // as the backend is up.
    void BootOnline(const std::function<void()>& onBackend = {}) {
        // The service comes first because its URL has to be in the settings file, and the file has
        // to be there before Launch starts the game anew.
        service.emplace(Server::Options{.stateFolder = state.Path(), .contentFolder = content.Path()});
        Base::Files::WriteAtomically(dataFolder / "settings.json", json{{"serverUrl", service->Url()}}.dump());
        Quit();
        // The transport is in place before the launch, so the requests of the start are noted too.
        Record();
        Launch();
        // Wraps a condition so that each check of it first accepts the agreement if one is open.
        // Without that the wait would stand still at the popup. One that is already closing is
        // left alone, so it isn't accepted twice.
        const auto accepting = [](const std::function<bool()>& done) {
            return [done] {
                if (const auto agreement = Agreement(); agreement && !agreement->IsClosing())
                    agreement->Accept();
                return done();
            };
        };
        // The manager can exist before its Api does, so both are waited for.
        RunUntil(accepting([] {
            const auto manager = BackendManager::Instance();
            return manager && manager->Api() != nullptr;
        }));
        // At this point the hub may still be loading, which lets a test set up a service that has
        // to see the end of the load.
        if (onBackend)
            onBackend();
        RunUntil(accepting([] { return GameManager::Instance() && Hub().GameInitialized(); }));
    }

    // Every request goes out for real, and is noted as "METHOD path BODY".
    void Record() {
        Http::SetTransport([this](Http::Request request, Http::Completion done) {
            const std::string path = request.url.substr(request.url.find('/', request.url.find("://") + 3));
            sent.push_back(request.method + " " + path + (request.body.empty() ? "" : " " + request.body));
            // The job fills the response and the completion reads it later, when this function has
            // long returned, so both share its ownership.
            const auto response = std::make_shared<Http::Response>();
            Engine::Background::Run([response, request] { *response = Http::Exchange(request); },
                                    [response, done] { done(*response); });
        });
    }

    // Matches by prefix on the noted line, so \"POST /basic/inventory/update\" finds such requests
    // whatever their body.
    std::vector<std::string> Sent(std::string_view start) const {
        std::vector<std::string> lines;
        for (const std::string& line : sent) {
            if (line.starts_with(start))
                lines.push_back(line);
        }
        return lines;
    }

    // Each frame waits for the requests in flight, as the play driver does.
    void RunOnline(double seconds) {
        // The seconds are game time turned into a whole number of frames. Rounding keeps a
        // quotient such as 5.9999 from losing a frame.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
            Engine::Background::WaitUntilIdle();
            RunFrames();
        }
    }

    static std::shared_ptr<Services::Backend::Api> Api() { return BackendManager::Instance()->Api(); }
    template <class Service>
    static Service& Find() {
        return *Engine::Scene::FindFirst<Service>();
    }

    // Uses the session of the game's player but goes past the transport, so these requests don't
    // show up in `sent` and don't disturb the counts. A null body, the default, is sent as no body
    // at all.
    json AsPlayer(const std::string& method, const std::string& path, const json& body = {}) const {
        const auto reply =
            Http::Exchange({.url = service->Url() + path,
                            .method = method,
                            .headers = {{"Authorization", "Bearer " + Api()->CurrentSession().accessToken}},
                            .body = body.is_null() ? "" : body.dump()});
        return json::parse(reply.body);
    }

    // The order matters: members are destroyed from the last to the first, so the service is gone
    // before the two folders it works on.
    Testing::TemporaryFolder content;
    Testing::TemporaryFolder state;
    std::optional<Server::Service> service;
    std::vector<std::string> sent;
};

// The choice among the overrides, by the lowest version that each is meant for.
TEST(GamedataOverrideTest, TheValidOverrideOfTheHighestLowestVersionWinsAndTheFirstOfEquals) {
    const auto overrides = [](std::vector<std::string> versions) {
        std::vector<std::shared_ptr<GamedataOverrideContentScriptable>> list;
        for (const std::string& version : versions)
            list.push_back(
                std::make_shared<GamedataOverrideContentScriptable>("{\"v\": \"" + version + "\"}", version));
        return list;
    };
    // Gives the position of the chosen override in the list, or \"none\". A position tells equal
    // versions apart, which the version's text could not.
    const auto chosen = [&](std::vector<std::string> versions, std::string_view app) -> std::string {
        const auto list = overrides(versions);
        const auto selection = Backend::SelectOverride(list, app);
        if (!selection)
            return "none";
        return std::to_string(std::ranges::find(list, selection) - list.begin());
    };
    // 1.7 is above the app's 1.6.0 and drops out. 1.5 and 1.5.0 count as equal, so the earlier one
    // wins, at position 0.
    EXPECT_EQ(chosen({"1.5", "1.5.0", "1.7"}, "1.6.0"), "0");
    EXPECT_EQ(chosen({"1.2.0", "1.5.0"}, "1.6.0"), "1");
    // The same list with an older app: 1.5.0 is now too new, which leaves 1.2.0.
    EXPECT_EQ(chosen({"1.2.0", "1.5.0"}, "1.3.0"), "0");
    // 0.0.0 is below the app's version and would fit by comparison alone, but it marks an override
    // that is meant for no version.
    EXPECT_EQ(chosen({"0.0.0"}, "1.6.0"), "none");
    EXPECT_EQ(chosen({"9.0.0"}, "1.6.0"), "none");
    // The content is stored with a backslash before each quote, and GetContent takes these out so
    // that the result is plain JSON.
    EXPECT_EQ(GamedataOverrideContentScriptable(R"({\"a\": 1})", "1.0").GetContent(), R"({"a": 1})");
}

TEST(GameParameterTest, GettersCheckTheTypeAndFallBackOnATextThatDoesNotRead) {
    const GameParameterScriptable number("lives", GameParameterType::INT, "7");
    EXPECT_EQ(number.GetIntValue(1), 7);
    // Asking for the wrong type is an error of the caller and throws, even though 7 would fit a
    // long. A text that doesn't read as its own type gives the caller's default instead.
    EXPECT_THROW(number.GetLongValue(1), Base::InvalidOperationError);
    EXPECT_EQ(GameParameterScriptable("lives", GameParameterType::INT, "seven").GetIntValue(3), 3);
    EXPECT_TRUE(GameParameterScriptable("on", GameParameterType::BOOL, "True").GetBoolValue(false));
    // The day comes before the month: 05/03/2027 is the 5th of March.
    EXPECT_EQ(GameParameterScriptable("when", GameParameterType::DATE_TIME, "05/03/2027 09:05:07")
                  .GetDateTimeValue()
                  .ToString("yyyy-MM-dd HH:mm:ss"),
              "2027-03-05 09:05:07");

    // This getter takes no default, so a text in another format throws.
    EXPECT_THROW(
        GameParameterScriptable("when", GameParameterType::DATE_TIME, "2027-03-05 09:05:07").GetDateTimeValue(),
        Base::FormatError);
    // The edges of each type: 2147483647 is the largest 32-bit int, and one more reads just as a
    // long. A decimal comma isn't accepted, an empty string is a valid string, and a date needs
    // two digits for the day, month and hour.
    const struct {
        GameParameterType type;
        const char* text;
        bool reads;
    } overrides[] = {
        {GameParameterType::INT, "2147483647", true},
        {GameParameterType::INT, "2147483648", false},
        {GameParameterType::LONG, "2147483648", true},
        {GameParameterType::FLOAT, "1.5", true},
        {GameParameterType::FLOAT, "1,5", false},
        {GameParameterType::BOOL, "false", true},
        {GameParameterType::BOOL, "yes", false},
        {GameParameterType::STRING, "", true},
        {GameParameterType::DATE_TIME, "31/12/2027 23:59:59", true},
        {GameParameterType::DATE_TIME, "5/3/2027 9:05:07", false},
    };
    for (const auto& [type, text, reads] : overrides)
        EXPECT_EQ(GameParameterScriptable("p", type, "").IsCorrectType(text), reads) << text;

    GameParameterScriptable changing("lives", GameParameterType::INT, "7");
    // An override that doesn't read as the parameter's type is ignored, and the value before it
    // stays: 7 remains after \"abc\", and \"9\" replaces it.
    changing.OverrideParameter("abc");
    EXPECT_EQ(changing.GetIntValue(0), 7);
    changing.OverrideParameter("9");
    EXPECT_EQ(changing.GetIntValue(0), 9);
}

// The log's text of the mirrored inventory: each pair in one pair of brackets, each item's properties in its braces.
TEST(InventoryDataTest, TheTextFormListsCurrenciesAndItemsWithTheirProperties) {
    Backend::InventoryData data;
    data.AddCurrencyContent({"currency.soft_golds", 50});
    EXPECT_EQ(data.GetCurrencyValue("currency.soft_golds"), 50);
    // A currency that isn't in the inventory throws and doesn't count as 0, so a mistyped name
    // can't pass for an empty purse.
    EXPECT_THROW(data.GetCurrencyValue("currency.gems"), Base::InvalidOperationError);

    Backend::InventoryView view;
    view.currencies = {{"currency.gems", 3}, {"currency.soft_golds", 120}};
    view.items["items.hat"] = {{.id = 7, .properties = {{"colour", "red"}, {"size", "2"}}}, {.id = 8}};
    // The view takes the place of the earlier amounts and isn't added to them: 50 becomes 120, not
    // 170.
    data.SetInventoryView(view);
    EXPECT_EQ(data.GetCurrencyValue("currency.soft_golds"), 120);
    // The number after \"items\" counts kinds: the two hats, 7 and 8, stand under one name and
    // give 1. Each property is followed by a comma and a space, the last one too.
    EXPECT_EQ(data.ToString(), "currencies (2):\n"
                               "[currency.gems, 3]\n"
                               "[currency.soft_golds, 120]\n"
                               "items (1):\n"
                               "{items.hat, [{id: 7, {[colour, red], [size, 2], }}{id: 8, {}}]}\n");
}

TEST_F(BackendServicesTest, TheFittingOverrideReachesTheDesignDataAndTheParametersAreServedByName) {
    json contents = Published("content.json");
    // The inner quotes are written with a backslash that is part of the stored text, the form that
    // GetContent undoes. The number ends up as maxOfflineTime, whatever the parameter's name says.
    const auto override = [](const std::string& name, const std::string& version, int lives) {
        return json{{"contentId", "GamedataOverrideContent." + name},
                    {"properties",
                     {{"m_GamedataOverrideMinVersion", version},
                      {"m_GamedataOverrideContent", "{\\\"maxOfflineTime\\\": " + std::to_string(lives) + "}"}}}};
    };
    // The first two are equal as versions, so the earlier, with 111, has to win. The third asks
    // for a newer game than this one; 222 or 333 in the design data would show a wrong choice.
    contents.push_back(override("old", "1.5", 111));
    contents.push_back(override("same", "1.5.0", 222));
    contents.push_back(override("future", "9.0", 333));
    // The type is stored as a number: 1 is served by the int getter below, and 4 by the string
    // getter.
    contents.push_back(
        {{"contentId", "GameParameterContent.lives"},
         {"properties",
          {{"m_GameParameterName", "lives"}, {"m_GameParameterType", 1}, {"m_GameParameterObject", "5"}}}});
    contents.push_back(
        {{"contentId", "GameParameterContent.greeting"},
         {"properties",
          {{"m_GameParameterName", "greeting"}, {"m_GameParameterType", 4}, {"m_GameParameterObject", "hello"}}}});
    Publish("content.json", contents);
    BootOnline();

    auto& gamedata = Find<Backend::BackendGamedataService>();
    int updates = 0;
    // Has to be added before SetupBackend, or the update could be missed.
    gamedata.onGamedataUpdated.Add(&listener, [&] { ++updates; });
    EXPECT_FALSE(gamedata.IsInitialized()) << "Nothing sets it up.";
    gamedata.SetupBackend(Api());
    RunUntil([&] { return gamedata.IsInitialized(); });
    RunOnline(0.1);

    EXPECT_EQ(gamedata.GetGamedataOverride(), R"({"maxOfflineTime": 111})");
    // The override must arrive in the game's own design data too, not just in the service's text.
    EXPECT_EQ(OnlineServiceInterface::Instance()->GetOrbixGameDataService().GetGameParametersData()->maxOfflineTime,
              111);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(gamedata.GetGameParameterInt("lives", 0), 5);
    EXPECT_EQ(gamedata.GetGameParameterString("greeting", ""), "hello");
    EXPECT_EQ(gamedata.GetGameParameterInt("missing", 4), 4);
    // lives exists but is an int, so this throws where the missing name above gave its default.
    EXPECT_THROW(gamedata.GetGameParameterLong("lives", 0), Base::InvalidOperationError);
    // Values come as strings and are read by the type of the parameter they name. The name that no
    // parameter has is passed over without an exception.
    gamedata.UpdateGameParameters(R"({"lives": "8", "unknown": "1"})");
    EXPECT_EQ(gamedata.GetGameParameterInt("lives", 0), 8);
}

TEST_F(BackendServicesTest, OnlyAnOverrideForNoVersionIsNoneAndNothingIsHandedOn) {
    json contents = Published("content.json");
    // The override is there, but 0.0.0 keeps it from being chosen. Had it been applied,
    // maxOfflineTime would be 5.
    contents.push_back(
        {{"contentId", "GamedataOverrideContent.none"},
         {"properties",
          {{"m_GamedataOverrideMinVersion", "0.0.0"}, {"m_GamedataOverrideContent", R"({"maxOfflineTime": 5})"}}}});
    Publish("content.json", contents);
    BootOnline();
    // Read before the setup, as the check at the end is that the setup leaves it alone.
    const int before =
        OnlineServiceInterface::Instance()->GetOrbixGameDataService().GetGameParametersData()->maxOfflineTime;
    auto& gamedata = Find<Backend::BackendGamedataService>();
    gamedata.SetupBackend(Api());
    RunUntil([&] { return gamedata.IsInitialized(); });
    EXPECT_EQ(gamedata.GetGamedataOverride(), "");
    EXPECT_EQ(OnlineServiceInterface::Instance()->GetOrbixGameDataService().GetGameParametersData()->maxOfflineTime,
              before);
    EXPECT_EQ(
        std::ranges::count(Testing::Logged(Base::Log::Level::Info), "[BackendGamedataService] No gameFile selected."),
        1);
}

TEST_F(BackendServicesTest, CurrencyChangesGoInPacedBatchesAndAFailedSendIsKeptForTheNext) {
    BootOnline();
    auto& inventory = Find<Backend::BackendInventoryService>();
    inventory.SetupBackend(Api());
    RunUntil([&] { return inventory.Data().IsInitialized(); });
    EXPECT_EQ(inventory.Data().GetCurrencyValue("currency.soft_golds"), 0) << "The definition's initial amount.";
    EXPECT_THROW(inventory.Data().GetCurrencyValue("currency.shells"), Base::InvalidOperationError);
    // Lets the long gap between two sends go by first, so that the first batch below waits for its
    // one second alone.
    RunOnline(20);

    const auto updates = [&] { return Sent("POST /basic/inventory/update").size(); };
    inventory.AppendCurrencyChange("currency.soft_golds", 50);
    RunOnline(0.5);
    EXPECT_EQ(updates(), 0u) << "No sooner than a second after the first change.";
    RunOnline(0.6);
    ASSERT_EQ(updates(), 1u);
    EXPECT_EQ(inventory.Data().GetCurrencyValue("currency.soft_golds"), 50);

    // Setting this flag makes the service add 100 soft golds by itself, as the amount in the
    // request below shows.
    inventory.m_AddCurrency = true;
    // The first batch left about 1 s after its change and was seen at 1.1 s. 18 s more make some
    // 18.1 s since the send, still under twenty; a further 2.5 s make about 20.6.
    RunOnline(18);
    EXPECT_EQ(updates(), 1u) << "No sooner than twenty seconds after the previous send.";
    RunOnline(2.5);
    ASSERT_EQ(updates(), 2u);
    EXPECT_THAT(sent.back(), HasSubstr(R"({"amount":100,"id":"currency.soft_golds"})"));
    // Asked of the service itself, which has booked both batches: 50 + 100 = 150.
    EXPECT_EQ(AsPlayer("GET", "/basic/inventory").at("currencies").at("currency.soft_golds"), 150);

    Testing::ExpectError("UpdateInventoryService ERROR");
    // The fault applies to paths that begin like this, until the same path is set again with an
    // empty fault.
    Services::Faults::Set("/basic/inventory/", {.kind = Services::Faults::Kind::Fail});
    inventory.AppendCurrencyChange("currency.soft_golds", -30);
    RunOnline(21);
    EXPECT_EQ(inventory.PendingChanges().size(), 1u) << "The failed batch waits for the next send.";
    Services::Faults::Set("/basic/inventory/", {});
    // A new change joins the one that was kept. Both are booked in the end: 150 - 30 + 5 = 125.
    inventory.AppendCurrencyChange("currency.soft_golds", 5);
    RunOnline(21);
    EXPECT_TRUE(inventory.PendingChanges().empty());
    EXPECT_EQ(inventory.Data().GetCurrencyValue("currency.soft_golds"), 125);
}

// The server's refusal of the changes drops them, as they would be refused again; an answer about the session keeps
// them for the next send.
TEST_F(BackendServicesTest, ARefusedBatchIsDroppedAndOneTurnedAwayForItsSessionIsKept) {
    Testing::ExpectError("UpdateInventoryService ERROR");
    BootOnline();
    auto& inventory = Find<Backend::BackendInventoryService>();
    inventory.SetupBackend(Api());
    RunUntil([&] { return inventory.Data().IsInitialized(); });
    RunOnline(20);

    // The player holds none, so the service itself refuses this. It is an answer, unlike the fault
    // in the test above, where none came.
    inventory.AppendCurrencyChange("currency.soft_golds", -1'000'000);
    RunOnline(1.1);
    ASSERT_EQ(Sent("POST /basic/inventory/update").size(), 1u);
    EXPECT_TRUE(inventory.PendingChanges().empty()) << "More than the player holds is refused for good.";

    // Answers each request with a 401 without going to the service. The answer is posted and not
    // given inside the call, so the caller gets it later, as from a network.
    Http::SetTransport([](Http::Request, Http::Completion done) {
        Engine::Background::Post([done] { done({.status = 401, .body = R"({"error":"AccountLocked"})"}); });
    });
    inventory.AppendCurrencyChange("currency.soft_golds", 40);
    RunOnline(21);
    ASSERT_EQ(inventory.PendingChanges().size(), 1u);
    EXPECT_EQ(inventory.PendingChanges()[0].amount, 40);

    // Puts the real transport back. The kept change then goes out without a new one to set it off,
    // and is booked once, as 40 and not 80.
    Record();
    RunOnline(21);
    EXPECT_TRUE(inventory.PendingChanges().empty());
    EXPECT_EQ(AsPlayer("GET", "/basic/inventory").at("currencies").at("currency.soft_golds"), 40);
}

TEST_F(BackendServicesTest, StatsCarryOnlyWhatChangedSinceTheLastUploadThatSucceeded) {
    const auto uploads = [&] { return Sent("PUT /basic/stats/private"); };
    // \"PUT /basic/stats/private \" is 25 characters long with its last space, so the JSON body
    // starts at 25.
    const auto uploaded = [&](size_t index) { return json::parse(uploads().at(index).substr(25)).at("stats"); };
    // The service has to be set up before the hub is loaded, as the end of the load is what brings
    // on the first upload.
    BootOnline([&] {
        ASSERT_FALSE(Hub().GameInitialized());
        Find<Backend::BackendStatsService>().SetupBackend(Api());
    });
    RunOnline(0.1);
    ASSERT_EQ(uploads().size(), 1u) << "The end of the load uploads everything.";
    EXPECT_EQ(uploaded(0).at("diamonds"), std::to_string(Player().Diamonds()));
    EXPECT_TRUE(uploaded(0).contains("session_idx"));
    EXPECT_TRUE(uploaded(0).contains("tierCount"));

    // Builds the expected upload from the player's present values when it is called. Raising the
    // diamonds raises their lifetime sum too, so the two belong together, and equality shows that
    // nothing else was sent.
    const auto diamonds = [] {
        return json({{"diamonds", std::to_string(Player().Diamonds())},
                     {"lifetimeDiamonds", std::to_string(Player().LifetimeDiamonds())}});
    };
    Player().SetDiamonds(Player().Diamonds() + 3);
    // The focus comes back at once, so the game runs on while the upload that its loss set off is
    // sent.
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    RunOnline(0.1);
    ASSERT_EQ(uploads().size(), 2u) << "A focus loss uploads.";
    EXPECT_EQ(uploaded(1), diamonds());

    // A failed upload never reaches the network, which the fault stands for.
    Testing::ExpectError("[BackendStatsService] UpdateStats ERROR");
    Services::Faults::Set("/basic/stats/", {.kind = Services::Faults::Kind::Fail});
    Player().SetDiamonds(Player().Diamonds() + 1);
    // One second more than the interval of 40 s, so exactly one upload falls due in each of these
    // stretches.
    RunOnline(41);
    // The try was made but stopped before the transport, so no line was noted.
    EXPECT_EQ(uploads().size(), 2u);
    Services::Faults::Set("/basic/stats/", {});
    RunOnline(41);
    ASSERT_EQ(uploads().size(), 3u) << "Every 40 s.";
    // What was uploaded before is the state of the last success, so the change of 1 still counts
    // as new.
    EXPECT_EQ(uploaded(2), diamonds()) << "The failed upload's change comes again.";
    EXPECT_EQ(AsPlayer("GET", "/basic/stats/private").at("stats").at("diamonds"), std::to_string(Player().Diamonds()));

    RunOnline(41);
    EXPECT_EQ(uploads().size(), 3u) << "Nothing changed.";
    // An interval without changes leaves one line in the log and sends no request.
    EXPECT_EQ(std::ranges::count(Testing::Logged(Base::Log::Level::Info),
                                 "<color=orange>[BackendStatsService] UpdateStats NO CHANGES DETECTED</color>"),
              1);
}

// The backend hands a code to as many players as it allows: one that others have used up is unknown here and pays
// nothing, and one with room left is redeemed, after which this player is one of those who have it.
TEST_F(BackendServicesTest, APromoCodeThatOthersHaveUsedUpIsUnknownAndOneWithRoomLeftIsRedeemed) {
    json codes = Published("promo-codes.json");
    // Each new code is a copy of the first published one with its own id and limit, so it keeps
    // whatever reward that one has.
    for (const auto& [id, limit] : {std::pair{"SOLO", 1}, std::pair{"DUO", 2}}) {
        json code = codes.at(0);
        code["m_PromoCodeId"] = id;
        code["m_MaxNbClaims"] = limit;
        codes.push_back(code);
    }
    Publish("promo-codes.json", codes);
    BootOnline();
    // Each call makes a new account at the service and gives its token, a player apart from the
    // game's own.
    const auto guest = [&] {
        const auto reply = Http::Exchange({.url = service->Url() + "/basic/auth/guest", .method = "POST"});
        return json::parse(reply.body).at("access_token").get<std::string>();
    };
    // Fetching a code already claims it for the account of the token. Content that is null in the
    // reply means the code is unknown or has no room left.
    const auto fetchAs = [&](const std::string& token, const std::string& code) {
        const auto reply = Http::Exchange({.url = service->Url() + "/basic/promocodes/fetch",
                                           .method = "POST",
                                           .headers = {{"Authorization", "Bearer " + token}},
                                           .body = json{{"code", code}}.dump()});
        return !json::parse(reply.body).at("content").is_null();
    };
    // The other player takes the one place of SOLO and the first of DUO's two.
    const std::string other = guest();
    ASSERT_TRUE(fetchAs(other, "SOLO"));
    ASSERT_TRUE(fetchAs(other, "DUO"));

    auto& promoCodes = *BackendManager::Instance()->GetBackendPromoCodesService();
    RunUntil([&] { return promoCodes.IsInitialized(); });
    // Waits until the answer is there, which also keeps `answer` alive for as long as the callback
    // may write to it.
    const auto redeem = [&](const std::string& code) {
        std::optional<BackendPromoCodesService::ReturnCode> answer;
        promoCodes.GetRewardFromPromoCode(code, [&](BackendPromoCodesService::ReturnCode code) { answer = code; });
        RunUntil([&] { return answer.has_value(); });
        return *answer;
    };
    // The code is typed in lower case and is still the published SOLO, so the refusal is due to
    // its limit and not to its spelling.
    EXPECT_EQ(redeem("solo"), BackendPromoCodesService::ReturnCode::INVALID_CODE);
    EXPECT_FALSE(Player().HasClaimedPromoCode("SOLO"));
    EXPECT_FALSE(Player().HasPromoCodeMails());
    EXPECT_EQ(redeem("duo"), BackendPromoCodesService::ReturnCode::SUCCESS);
    EXPECT_TRUE(Player().HasClaimedPromoCode("DUO"));
    ASSERT_EQ(Player().PromoCodeMails().size(), 1u);
    EXPECT_EQ(Player().PromoCodeMails()[0].ID, "PromoCode_DUO");
    // DUO's second place went to the game's player, so a third account finds it full.
    EXPECT_FALSE(fetchAs(guest(), "DUO")) << "The game's player was counted.";
}

// A code asked for again before its answer came (the popup closed and opened again meanwhile) is not sent again and
// is used by then, and another code waits for its turn: the profile holds each code and its mail once.
TEST_F(BackendServicesTest, OneCodeIsOutAtATimeAndTheSameCodeIsNeverSentTwice) {
    BootOnline();
    auto& promoCodes = *BackendManager::Instance()->GetBackendPromoCodesService();
    RunUntil([&] { return promoCodes.IsInitialized(); });
    using enum BackendPromoCodesService::ReturnCode;
    std::vector<std::pair<std::string, BackendPromoCodesService::ReturnCode>> answers;
    // The four requests are made in a row with no frame between them, so none can be answered
    // before the next is asked. Each callback keeps its own copy of the code, to note the spelling
    // that was asked for.
    for (const std::string code : {"stardust", "StarDust", "comettail", "STARDUST"})
        promoCodes.GetRewardFromPromoCode(code, [&answers, code](auto answer) { answers.emplace_back(code, answer); });
    EXPECT_TRUE(promoCodes.IsChecking());
    RunUntil([&] { return answers.size() == 4; });
    // The answers don't come in the order of asking: both repeats of stardust are settled along
    // with it, before comettail, which has yet to be sent.
    EXPECT_THAT(answers, ElementsAre(Pair("stardust", SUCCESS), Pair("StarDust", ALREADY_USED),
                                     Pair("STARDUST", ALREADY_USED), Pair("comettail", SUCCESS)));
    EXPECT_FALSE(promoCodes.IsChecking());
    // Codes are sent in upper case, so the three spellings of stardust are one code and make one
    // request.
    EXPECT_THAT(Sent("POST /basic/promocodes/fetch"),
                ElementsAre(HasSubstr("\"STARDUST\""), HasSubstr("\"COMETTAIL\"")));
    EXPECT_THAT(Player().ClaimedPromoCodes(), ElementsAre("STARDUST", "COMETTAIL"));
    ASSERT_EQ(Player().PromoCodeMails().size(), 2u);
    EXPECT_EQ(Player().PromoCodeMails()[0].ID, "PromoCode_STARDUST");
}

TEST_F(BackendServicesTest, TrialsAreFetchedFromTheBackendAndRoutedByTheirReferenceNames) {
    // The content gives lives the value 5, for the trial to replace with 12.
    json contents = Published("content.json");
    contents.push_back(
        {{"contentId", "GameParameterContent.lives"},
         {"properties",
          {{"m_GameParameterName", "lives"}, {"m_GameParameterType", 1}, {"m_GameParameterObject", "5"}}}});
    Publish("content.json", contents);
    Publish(
        "trials.json",
        json::array({
            {{"id", 1}, {"ref", "base_cohort"}, {"name", "cohort"}, {"text", "everyone"}},
            {{"id", 2}, {"ref", "base_gamedata_override"}, {"name", "override"}, {"text", {{"maxOfflineTime", 4242}}}},
            {{"id", 3}, {"ref", "base_remote_config"}, {"name", "parameters"}, {"text", {{"lives", "12"}}}},
            {{"id", 4}, {"ref", "a_b_version_name"}, {"name", "side"}, {"text", "side_b"}},
        }));
    BootOnline();
    // The gamedata service is ready before the trials arrive, so that there is a parameter for a
    // trial to change.
    auto& gamedata = Find<Backend::BackendGamedataService>();
    gamedata.SetupBackend(Api());
    RunUntil([&] { return gamedata.IsInitialized(); });

    auto& trials = Find<Backend::BackendTrialsService>();
    trials.SetupBackend(Api());
    RunUntil([&] { return !trials.IsLoading(); });
    // One request for each trial, in the order in which they were published, and each by its name
    // and not by its ref.
    EXPECT_THAT(Sent("GET /trials/"), ElementsAre("GET /trials/cohort", "GET /trials/override",
                                                  "GET /trials/parameters", "GET /trials/side"));
    // The ref decides where a trial's text goes: the override into the design data, the remote
    // config into the parameters, the version name into GetABVersion. The cohort's text is seen
    // just in the log.
    EXPECT_EQ(OnlineServiceInterface::Instance()->GetOrbixGameDataService().GetGameParametersData()->maxOfflineTime,
              4242);
    EXPECT_EQ(gamedata.GetGameParameterInt("lives", 0), 12);
    EXPECT_EQ(trials.GetABVersion(), "side_b");
    EXPECT_EQ(std::ranges::count(Testing::Logged(Base::Log::Level::Info), "[TrialData] Trial response : everyone"), 1);
}

TEST_F(BackendServicesTest, ATrialOnAnotherHostIsRefusedAndNothingOfItIsApplied) {
    Testing::ExpectError("[TrialData] The trial a_b_version_name lies outside the game's backend, and is refused");
    BootOnline();
    // The manifest as a hostile network would give it.
    Http::SetTransport([this](Http::Request request, Http::Completion done) {
        const auto response = std::make_shared<Http::Response>();
        // Notes the whole URL, unlike Record, because the host and port are what the check at the
        // end looks for.
        sent.push_back(request.method + " " + request.url);
        Engine::Background::Run(
            [response, request] { *response = Http::Exchange(request); },
            [response, request, done] {
                // The request still goes to the real service. Just the body of its reply is
                // replaced, with a trial whose address has a port that isn't the service's.
                if (request.url.ends_with("/basic/trials/manifest")) {
                    response->body =
                        json{{"trials",
                              {{{"id", 1}, {"ref", "a_b_version_name"}, {"uri", "127.0.0.1:9/trials/a_b_version"}}}}}
                            .dump();
                }
                done(*response);
            });
    });
    auto& trials = Find<Backend::BackendTrialsService>();
    trials.SetupBackend(Api());
    RunUntil([&] { return !trials.IsLoading(); });
    EXPECT_EQ(trials.GetABVersion(), "");
    // It isn't enough that the trial's value is unused: no request may have gone to the other port
    // at all.
    EXPECT_TRUE(
        std::ranges::none_of(sent, [](const std::string& line) { return line.find(":9/") != std::string::npos; }));
}

// The design data brought up to date from the platform's documents. Each file's tag must be there; the changed one's
// text too.
class RemoteDesignDataTest : public BackendServicesTest {
protected:
    // The one design file that the fixture publishes with another text than the installed one.
    static constexpr const char* kChanged = "GameParametersData";

    static std::filesystem::path Shipped() {
        return std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/orbix/design";
    }

    // Publishes a tag for each shipped design file, and a text for the changed one alone. A loader
    // that asked for an unchanged file would find no document for it.
    RemoteDesignDataTest() {
        json documents = Published("documents.json");
        for (const auto& file : std::filesystem::directory_iterator(Shipped())) {
            const std::string id = file.path().stem();
            std::string text = Base::Files::Read(file.path());
            if (id == kChanged) {
                json changed = json::parse(text);
                changed["maxOfflineTime"] = 777;
                // Writing the JSON out again also changes its layout, so the tag below has to be
                // taken from this new text and not from the file.
                text = changed.dump();
                documents["gamedata/dev/data/version/0/" + id] = {{"content", text}};
            }
            documents["gamedata/dev/metadata/version/0/" + id] = {{"md5", QZR::GameData::GetMD5Hash(text)}};
        }
        Publish("documents.json", documents);
    }

    // A loader of its own over the game's connector, loaded from the shipped files.
    void Load() {
        // The platform's sign-in runs to its end before the loader is made.
        RunToEnd(Authentication().HandleAppPlatformAuthentification({}));
        connector = Engine::Scene::FindFirst<QZR::GameData::BackendConnector>();
        loader.emplace(connector);
        loader->Initialize(QZR::GameData::GameDataServices::kBaseFolder, 0);
        Run(loader->LoadAllLocalAssets(QZR::GameData::Jobs::JobContext::Create()));
    }

    bool Update() {
        // The local files were loaded before this switch, so what an update changes can be told
        // from them.
        loader->SetServerMode(QZR::GameData::GameDataServiceServerMode::ONLINE);
        const auto job = QZR::GameData::Jobs::JobContext::Create();
        Run(loader->UpdateClientAssets(job));
        // A failed update shows in the job and not as an exception; the routine itself ends either
        // way.
        return job->IsSuccess();
    }

    // Runs a loader's routine on the connector to its end, and waits for background work before
    // each frame. It gives up after 60 * 30 = 1800 frames. The assertion then leaves this function
    // but not its caller, which goes on with its next line.
    void Run(Engine::Routine routine) {
        const Engine::RoutineHandle handle = connector->StartRoutine(std::move(routine));
        for (int frame = 0; handle.IsRunning(); ++frame) {
            ASSERT_LT(frame, 60 * 30);
            Engine::Background::WaitUntilIdle();
            RunFrames();
        }
    }

    void RunToEnd(Engine::Routine routine) {
        const Engine::RoutineHandle handle = Authentication().StartRoutine(std::move(routine));
        RunUntil([&] { return !handle.IsRunning(); });
    }

    static AuthentificationManager& Authentication() { return *AuthentificationManager::Instance(); }
    // Reads the loaded object anew each time, so a reference from before an update is never
    // compared with itself.
    int MaxOfflineTime() const { return loader->SafeGetGameDataObject<GameParametersData>(kChanged)->maxOfflineTime; }

    Engine::Ref<QZR::GameData::BackendConnector> connector;
    std::optional<QZR::GameData::GameDataServices> loader;
};

TEST_F(RemoteDesignDataTest, AChangedFileIsDownloadedWrittenAndLoadedAndAnUnchangedOneIsNotFetched) {
    BootOnline();
    Load();
    const int shipped = MaxOfflineTime();
    // If the shipped value were 777 already, the check after the update would prove nothing.
    ASSERT_NE(shipped, 777);
    ASSERT_TRUE(Update());
    EXPECT_EQ(MaxOfflineTime(), 777);
    EXPECT_THAT(Sent("GET /platform/documents/gamedata/dev/data/"),
                ElementsAre("GET /platform/documents/gamedata/dev/data/version/0/GameParametersData"));

    // Clears the download of the first update, so that the second can be checked for making none.
    sent.clear();
    ASSERT_TRUE(Update());
    EXPECT_TRUE(Sent("GET /platform/documents/gamedata/dev/data/").empty()) << "The text here has the server's tag.";
}

TEST_F(RemoteDesignDataTest, AFailedDownloadFailsTheUpdateAndLeavesTheLocalData) {
    Testing::ExpectError("[GameData] DownloadFile.Error.Name:'GameParametersData'");
    Testing::ExpectError("[GameData] Some files could not be downloaded:GameParametersData");
    Testing::ExpectError("An error occurred while downloading online GameData.");
    BootOnline();
    Load();
    const int shipped = MaxOfflineTime();
    // Covers the texts but not the metadata paths, so the tags still arrive and the update gets as
    // far as its download.
    Services::Faults::Set("/platform/documents/gamedata/dev/data/", {.kind = Services::Faults::Kind::Fail});
    EXPECT_FALSE(Update());
    EXPECT_EQ(MaxOfflineTime(), shipped);
    Services::Faults::Set("/platform/documents/gamedata/dev/data/", {});
    // The storage is asked for the hash of the text it holds. Together with the value above, this
    // shows that neither the text nor the object made from it was replaced.
    const auto hash = QZR::GameData::Jobs::TextJob::Create();
    Run(loader->Storage().GetAssetHash(kChanged, hash));
    EXPECT_EQ(hash->Result, QZR::GameData::GetMD5Hash(Base::Files::Read(Shipped() / "GameParametersData.json")))
        << "The text in memory is still the shipped one.";
}

// Of two changed files, the one that came is not written either while the other failed.
TEST_F(RemoteDesignDataTest, OneFailedDownloadOfTwoWritesNeither) {
    Testing::ExpectError("[GameData] Some files could not be downloaded:GameParametersData");
    Testing::ExpectError("[GameData] DownloadFile.Error.Name:'GameParametersData'");
    Testing::ExpectError("An error occurred while downloading online GameData.");
    constexpr const char* kAlsoChanged = "WorldParametersData";
    json world = json::parse(Base::Files::Read(Shipped() / "WorldParametersData.json"));
    world["worldsPerTier"] = 4;
    json documents = Published("documents.json");
    // The fixture has already published the shipped file's tag for this id. The tag has to be
    // replaced along with the text, or the file would count as unchanged and never be asked for.
    documents[std::string("gamedata/dev/data/version/0/") + kAlsoChanged] = {{"content", world.dump()}};
    documents[std::string("gamedata/dev/metadata/version/0/") + kAlsoChanged] = {
        {"md5", QZR::GameData::GetMD5Hash(world.dump())}};
    Publish("documents.json", documents);
    BootOnline();
    Load();
    const int worldsPerTier = loader->SafeGetGameDataObject<WorldParametersData>(kAlsoChanged)->worldsPerTier;
    ASSERT_NE(worldsPerTier, 4);

    // Names one file's full path, so the other download goes through.
    Services::Faults::Set("/platform/documents/gamedata/dev/data/version/0/GameParametersData",
                          {.kind = Services::Faults::Kind::Fail});
    EXPECT_FALSE(Update());
    // Shows that the second file was really fetched. Without this, its unchanged state below could
    // just mean that it was never asked for.
    EXPECT_THAT(Sent("GET /platform/documents/gamedata/dev/data/"),
                testing::Contains("GET /platform/documents/gamedata/dev/data/version/0/WorldParametersData"));
    // Both layers are checked: the text in the storage still has the shipped hash, and the loaded
    // object still has its old number.
    const auto hash = QZR::GameData::Jobs::TextJob::Create();
    Run(loader->Storage().GetAssetHash(kAlsoChanged, hash));
    EXPECT_EQ(hash->Result, QZR::GameData::GetMD5Hash(Base::Files::Read(Shipped() / "WorldParametersData.json")));
    EXPECT_EQ(loader->SafeGetGameDataObject<WorldParametersData>(kAlsoChanged)->worldsPerTier, worldsPerTier);
}

TEST_F(RemoteDesignDataTest, AMissingTagFailsTheSearchAndDownloadsNothing) {
    Testing::ExpectError("[GameData] Error while loading meta files");
    Testing::ExpectError("An error occurred while downloading online GameData.");
    json documents = Published("documents.json");
    // The missing tag belongs to a file that didn't change. GameParametersData still has a new
    // text to fetch, but the search fails as a whole and that text isn't fetched either.
    documents.erase("gamedata/dev/metadata/version/0/WorldParametersData");
    Publish("documents.json", documents);
    BootOnline();
    Load();
    EXPECT_FALSE(Update());
    EXPECT_TRUE(Sent("GET /platform/documents/gamedata/dev/data/").empty());
    // The warning names the file and the path that was searched, which is how a missing document
    // can be found from the log.
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::Contains(HasSubstr("DocumentSnapshot doesn't exist for: WorldParametersData.json at path "
                                            "gamedata/dev/metadata/version/0/WorldParametersData")));
}

}  // namespace
}  // namespace Game
