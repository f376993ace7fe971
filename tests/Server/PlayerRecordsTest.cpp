// What the service keeps of each player beside the save: currencies, private stats, and the trials they take part in.
#include "Base/Files.h"
#include "Server/ServerTest.h"

namespace Testing {
namespace {

using PlayerRecords = ServerTest;

TEST_F(PlayerRecords, CurrencyChangesApplyTogetherOrNotAtAllAndStayWithTheirPlayer) {
    const Session player = NewPlayer();
    const auto update = [&](const json& changes) {
        return Send("POST", "/basic/inventory/update", player.token, {{"currencies", changes}});
    };
    EXPECT_EQ(Send("GET", "/basic/inventory", player.token).Json(),
              json({{"currencies", json::object()}, {"items", json::object()}}));
    EXPECT_EQ(update({{{"id", "currency.soft_golds"}, {"amount", 40}}}).Json().at("currencies"),
              json({{"currency.soft_golds", 40}}));
    EXPECT_EQ(update({{{"id", "currency.soft_golds"}, {"amount", 5}}, {{"id", "currency.soft_golds"}, {"amount", -50}}})
                  .Outcome(),
              "409 NotEnough");
    EXPECT_EQ(update({{{"id", "currency.shells"}, {"amount", 1}}}).Outcome(), "404 NoSuchCurrency");
    // Below zero on the way, though not at the end.
    EXPECT_EQ(
        update({{{"id", "currency.soft_golds"}, {"amount", -50}}, {{"id", "currency.soft_golds"}, {"amount", 100}}})
            .Outcome(),
        "409 NotEnough");
    // A whole number beyond 64 bits must not wrap into another: 2^64 - 5 would take 5.
    const std::vector<std::pair<json, std::string>> amounts = {
        {18'446'744'073'709'551'611u, "400 BadBody"},
        {uint64_t{1} << 63, "400 BadBody"},
        {std::numeric_limits<int64_t>::max(), "409 NotEnough"},
        {"1", "400 BadBody"},
    };
    for (const auto& [amount, outcome] : amounts)
        EXPECT_EQ(update({{{"id", "currency.soft_golds"}, {"amount", amount}}}).Outcome(), outcome) << amount;
    EXPECT_EQ(Send("GET", "/basic/inventory", player.token).Json().at("currencies").at("currency.soft_golds"), 40);
    EXPECT_EQ(Send("GET", "/basic/inventory", NewPlayer().token).Json().at("currencies"), json::object());
}

// Requests are answered one at a time, so one of them may hold only so many changes.
TEST_F(PlayerRecords, OneInventoryUpdateHoldsAtMostAThousandChanges) {
    const Session player = NewPlayer();
    const auto update = [&](int count) {
        const json change = {{"id", "currency.soft_golds"}, {"amount", 1}};
        return Send("POST", "/basic/inventory/update", player.token,
                    {{"currencies", json(static_cast<size_t>(count), change)}});
    };
    EXPECT_EQ(update(1001).Outcome(), "413 TooLarge");
    EXPECT_EQ(update(1000).Json().at("currencies").at("currency.soft_golds"), 1000);
}

TEST_F(PlayerRecords, StatsKeepTheKeysNotSentAndRefuseWhatCouldNotBeOne) {
    const Session player = NewPlayer();
    const auto put = [&](const json& stats) {
        return Send("PUT", "/basic/stats/private", player.token, {{"stats", stats}});
    };
    EXPECT_EQ(put({{"diamonds", "5"}, {"tierCount", "2"}}).Outcome(), "200");
    EXPECT_EQ(put({{"diamonds", "6"}}).Json().at("stats"), json({{"diamonds", "6"}, {"tierCount", "2"}}));
    EXPECT_EQ(put({{"../x", "1"}}).Outcome(), "400 BadName");
    EXPECT_EQ(put({{"diamonds", 6}}).Outcome(), "400 BadBody");
    EXPECT_EQ(put({{"note", std::string(4096, 'x')}}).Outcome(), "200");
    EXPECT_EQ(put({{"note", std::string(4097, 'x')}}).Outcome(), "413 TooLarge");
    EXPECT_EQ(Send("GET", "/basic/stats/private", NewPlayer().token).Json().at("stats"), json::object());
}

TEST_F(PlayerRecords, TrialsAreListedWithTheirPlaceOnThisServiceAndServedThere) {
    const json trials = Send("GET", "/basic/trials/manifest", NewPlayer().token).Json().at("trials");
    ASSERT_EQ(trials.size(), 2u);
    const std::string uri = trials.at(1).at("uri");
    EXPECT_EQ("http://" + uri, service->Url() + "/trials/a_b_version");
    EXPECT_EQ(trials.at(1).at("ref"), "a_b_version_name");
    EXPECT_EQ(Send("GET", "http://" + uri).body, "side_a");
    EXPECT_EQ(Send("GET", "/trials/nothing").Outcome(), "404 NoSuchTrial");
    EXPECT_EQ(Send("GET", "/basic/trials/manifest").Outcome(), "401 InvalidToken");

    Server::Options options = Options();
    std::filesystem::copy(options.contentFolder, folder / "content");
    options.contentFolder = folder / "content";
    Base::Files::WriteAtomically(folder / "content/trials.json",
                                 R"([{"id": 1, "ref": "a", "name": "../a", "text": ""}])");
    EXPECT_THAT([&] { service.emplace(options); },
                testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr("not a plain name")));
}

}  // namespace
}  // namespace Testing
