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
    EXPECT_EQ(update({{{"id", "currency.soft_golds"}, {"amount", "1"}}}).Outcome(), "400 BadBody");
    EXPECT_EQ(Send("GET", "/basic/inventory", player.token).Json().at("currencies").at("currency.soft_golds"), 40);
    EXPECT_EQ(Send("GET", "/basic/inventory", NewPlayer().token).Json().at("currencies"), json::object());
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
