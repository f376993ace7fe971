/*
 * Checks what the service stores for players and users: cloud saves, uploads that wait for a
 * commit, documents, and the separation between accounts. A save asks for upload addresses, puts
 * the bytes of each file to its address and then commits the list; until the commit, the player
 * loads the old save. Requests name contents by a tag made from the bytes, so equal files have
 * equal tags. Limits in time are tested by moving the fixture's clock, not by waiting.
 */
#include "Server/ServerTest.h"

namespace Testing {
namespace {

using CloudSaves = ServerTest;

// Adds up the regular files at every depth and counts anything else as 0, so what the service
// keeps beside its database is included.
uintmax_t FolderBytes(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return bytes;
}
using Documents = ServerTest;
using Isolation = ServerTest;

TEST_F(CloudSaves, ACommitReplacesTheWholeSaveAndOutlivesARestart) {
    const Session player = NewPlayer();
    EXPECT_EQ(Send("GET", ManifestPath(player), player.token).Outcome(), "404 NoManifest");
    // An empty save is still a save: it loads as no files, where a player who has committed
    // nothing gets a 404.
    Save(player, {});
    EXPECT_EQ(Load(player), Files());

    Save(player, {{"appData.dat", "old"}, {"gone.dat", "gone"}});
    // The length of 4 is given because the zero byte would otherwise end the text. The last name
    // would break a statement that pasted it in, so it has to come back as plain text.
    const Files files{{"appData.dat", std::string("\0\xFF{}", 4)}, {"empty", ""}, {"x'); DROP TABLE files;--", "1"}};
    Save(player, files);
    Restart();
    EXPECT_EQ(Load(player), files);
    // The last commit names these bytes no more, so they cannot be fetched by their tag either.
    EXPECT_EQ(Send("POST", kDownloadUrl, player.token, DownloadRequest("old")).Outcome(), "404 NoSuchObject");
}

TEST_F(CloudSaves, AnUploadThatBreaksOffLeavesTheOldSave) {
    const Session player = NewPlayer();
    const Files old{{"a", "old a"}, {"b", "old b"}};
    Save(player, old);

    const json request = UploadRequest(player, {{"a", "new a"}, {"b", "new b"}});
    const json addresses = Send("POST", kUploadUrl, player.token, request).Json().at("response");
    EXPECT_EQ(SendBytes("PUT", addresses[0].at("url"), {}, "new a").Outcome(), "200");
    // These bytes are as long as the promised "new b", so the checksum has to tell them apart.
    EXPECT_EQ(SendBytes("PUT", addresses[1].at("url"), {}, "new ?").Outcome(), "400 ChecksumMismatch");
    // One of the two files did arrive, yet the commit is refused as a whole and changes nothing.
    EXPECT_EQ(Send("PUT", kCommit, player.token, request).Outcome(), "409 NotUploaded");
    EXPECT_EQ(Load(player), old);
}

TEST_F(CloudSaves, AnAddressServesOneMethodForAQuarterOfAnHour) {
    const Session player = NewPlayer();
    Save(player, {{"a", "1"}});
    const std::string upload = FirstUrl(Send("POST", kUploadUrl, player.token, UploadRequest(player, {{"a", "1"}})));
    const std::string download = FirstUrl(Send("POST", kDownloadUrl, player.token, DownloadRequest("1")));
    // No token is sent to an address, as it carries its own right, bound to one method. A
    // character added to it makes it invalid.
    EXPECT_EQ(Send("GET", upload).Outcome(), "403 InvalidAddress");
    EXPECT_EQ(SendBytes("PUT", download, {}, "1").Outcome(), "403 InvalidAddress");
    EXPECT_EQ(Send("GET", download + "0").Outcome(), "403 InvalidAddress");
    // An address lasts 900 seconds: it works at 899, and one second later both kinds are refused.
    Pass(899);
    EXPECT_EQ(Send("GET", download).body, "1");
    Pass(1);
    EXPECT_EQ(Send("GET", download).Outcome(), "403 InvalidAddress");
    EXPECT_EQ(SendBytes("PUT", upload, {}, "1").Outcome(), "403 InvalidAddress");
}

TEST_F(CloudSaves, AnAddressIsTheServicesOwnWhateverHostTheRequestNames) {
    const Session player = NewPlayer();
    const std::string body = UploadRequest(player, {{"a", "1"}}).dump();
    // Written by hand to put a foreign name in the Host header. The address in the reply must be
    // built from the service's own URL, not from that header.
    RawConnection connection(service->Port());
    connection.Write(fmt::format("POST {} HTTP/1.1\r\nHost: elsewhere.example\r\nAuthorization: Bearer {}\r\n"
                                 "Connection: close\r\nContent-Length: {}\r\n\r\n{}",
                                 kUploadUrl, player.token, body.size(), body));
    // The request asks for the connection to be closed, so this returns after the reply and does
    // not wait out the five seconds.
    const std::string reply = connection.ReadToEnd(5);
    EXPECT_THAT(reply, testing::HasSubstr(R"("url":")" + service->Url() + "/transfer/"));
    EXPECT_THAT(reply, testing::Not(testing::HasSubstr("elsewhere")));
}

TEST_F(CloudSaves, AFaultyEntryIsRefused) {
    const Session player = NewPlayer();
    const std::tuple<std::string, json, std::string> cases[] = {
        {"objectKey", "../a", "400 BadName"},     {"objectKey", "b", "400 BadName"},
        {"objectKey", 7, "400 BadBody"},          {"checksum", "none", "400 BadBody"},
        {"sizeInBytes", -1, "400 BadBody"},       {"sizeInBytes", "1", "400 BadBody"},
        {"sizeInBytes", 5 << 20, "413 TooLarge"}, {"playerId", nullptr, "400 BadBody"},
    };
    // Only the first of two entries is spoilt, and that refuses the whole request. An object key
    // has to be a tag, so the plain name "b" is a bad one; 5 << 20 is 5 MiB, while the tests below
    // upload 4 MiB.
    for (const auto& [key, value, outcome] : cases) {
        json request = UploadRequest(player, {{"a", "1"}, {"b", "2"}});
        request["request"][0][key] = value;
        EXPECT_EQ(Send("POST", kUploadUrl, player.token, request).Outcome(), outcome) << request;
        // Nothing has been uploaded, yet the outcome is the entry's own fault and not 409: entries
        // are checked first.
        EXPECT_EQ(Send("PUT", kCommit, player.token, request).Outcome(), outcome) << request;
    }
    EXPECT_EQ(SendBytes("PUT", kCommit, player.token, R"({"request":[7]})").Outcome(), "400 BadBody");
    EXPECT_EQ(Send("GET", "/basic/cloudsaving?playerId=me", player.token).Outcome(), "400 BadQuery");
}

// Adds the steps for uploads that stay uncommitted and for letting them grow old.
class Uploads : public ServerTest {
protected:
    // Uploads one file and leaves it uncommitted.
    std::string Upload(const Session& player, const std::string& bytes) {
        const Answer signedAnswer = Send("POST", kUploadUrl, player.token, UploadRequest(player, {{"f", bytes}}));
        // A refusal here is handed back like one of the upload itself, so a test sees the limit
        // whichever step applies it.
        if (signedAnswer.status != 200)
            return signedAnswer.Outcome();
        return SendBytes("PUT", FirstUrl(signedAnswer), {}, bytes).Outcome();
    }

    // Past the hour that an access token lasts.
    void PassAnHour(Session& player) {
        Pass(3600);
        // The old access token has run out by now, so the caller's session is given a new one in
        // place.
        player.token =
            Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", player.refreshToken}}).Json().at("access_token");
    }
};

TEST_F(Uploads, LeftUncommittedAreLimitedForEachPlayerAndExpire) {
    Session player = NewPlayer();
    const Session other = NewPlayer();
    // 64 different contents fill the player's count. The next new one is refused, but one already
    // held takes no further place, and another player has a count of their own.
    for (int index = 0; index < 64; ++index)
        ASSERT_EQ(Upload(player, std::to_string(index)), "200");
    EXPECT_EQ(Upload(player, "one more"), "413 TooLarge");
    EXPECT_EQ(Upload(player, "7"), "200");  // which it holds already
    EXPECT_EQ(Upload(other, "one more"), "200");
    // A commit keeps what it names and drops the rest.
    Save(player, {{"a", "7"}});
    // After the commit, eight files of 4 MiB reach the limit in bytes, 32 MiB, long before the one
    // in number; even a few bytes more are then refused.
    for (unsigned seed = 0; seed < 8; ++seed)
        ASSERT_EQ(Upload(player, Noise(4 << 20, seed)), "200");
    EXPECT_EQ(Upload(player, "one more"), "413 TooLarge");

    Pass(3599);
    EXPECT_EQ(Upload(player, "one more"), "413 TooLarge");
    // Takes the clock back, so that the hour below ends 3600 seconds after the uploads and not
    // 7199.
    Pass(-3599);
    PassAnHour(player);
    EXPECT_EQ(Upload(player, "one more"), "200");
    // An expired upload can no longer be committed, while the committed file stays.
    EXPECT_EQ(Send("PUT", kCommit, player.token, UploadRequest(player, {{"f", Noise(4 << 20, 0)}})).Outcome(),
              "409 NotUploaded");
    EXPECT_EQ(Load(player), Files({{"a", "7"}}));
}

TEST_F(Uploads, TheStateFolderReturnsToItsSizeAfterCommits) {
    Session player = NewPlayer();
    const auto files = [](unsigned round) {
        // round and ~round always differ, so the two files of a save share no contents.
        return Files{{"a", Noise(1 << 20, round)}, {"b", Noise(1 << 20, ~round)}};
    };
    Save(player, files(0));
    Restart();
    // Measured after a first save and a restart, so it already includes one save of 2 MiB, as the
    // end state does.
    const uintmax_t before = FolderBytes(folder / "state");
    for (unsigned round = 1; round <= 8; ++round)
        Save(player, files(round));
    for (unsigned seed = 10; seed < 14; ++seed)
        Upload(player, Noise(4 << 20, seed));
    PassAnHour(player);
    // The four uploads, 16 MiB in all, have expired by now, and this request is the service's
    // occasion to drop them.
    Upload(player, "expires the others");
    // Eight saves of 2 MiB and the dropped uploads passed through, yet the folder may have grown
    // by less than 256 KiB.
    EXPECT_LT(FolderBytes(folder / "state"), before + (256 << 10)) << before;
    EXPECT_EQ(Load(player), files(8));
}

TEST_F(Documents, AreReplacedWholeAndListedByCollection) {
    const std::string token = NewUser().token;
    // The number lies above 2^53, so a detour through a double would lose its last digits.
    const json fields = {{"ticks", 638'000'000'000'000'001}, {"name", "é"}};
    const auto set = [&](const std::string& path, const json& body) {
        return Send("PUT", "/platform/documents/" + path, token, body).Outcome();
    };
    const auto list = [&](const std::string& path) {
        return Send("GET", "/platform/collections/" + path, token).Json().at("documents");
    };
    set("cloudSaves/my%20slot", json::object());
    set("cloudSaves/my%20slot/saveData/b", {{"old", true}});
    set("cloudSaves/my%20slot/saveData/b", fields);
    set("cloudSaves/my%20slot/saveData/a", json::object());

    const json b = {{"id", "b"}, {"fields", fields}};
    EXPECT_EQ(Send("GET", "/platform/documents/cloudSaves/my%20slot/saveData/b", token).Json(), b);
    // The listing shows the decoded name and leaves out the documents nested below the slot.
    EXPECT_EQ(list("cloudSaves"), json::parse(R"([{"id": "my slot", "fields": {}}])"));
    // "a" was written last but is listed first, and "b" has no trace of its earlier field, as a
    // write replaces the document.
    EXPECT_EQ(list("cloudSaves/my%20slot/saveData"), json::array({{{"id", "a"}, {"fields", json::object()}}, b}));
    EXPECT_EQ(Send("GET", "/platform/documents/cloudSaves/other", token).Outcome(), "404 NoSuchDocument");

    // A collection alone names no document, and gamedata is readable but not writable for users.
    // The paths after these hold a name that is "..", empty or not UTF-8.
    EXPECT_EQ(set("cloudSaves", fields), "400 BadPath");
    EXPECT_EQ(set("gamedata/dev", fields), "403 NotYours");
    for (const char* path : {"cloudSaves/..", "cloudSaves/", "cloudSaves/%FF", "users//saves/a"})
        EXPECT_EQ(set(path, fields), "400 BadName") << path;
}

TEST_F(Isolation, EveryGuardedRouteTakesOnlyAnAccessTokenOfItsOwnKind) {
    const Session player = NewPlayer();
    const Session user = NewUser();
    const std::string installation = NewInstallation();
    const std::tuple<std::string, std::string, std::string> routes[] = {
        {"GET", "/basic/accounts/me", player.token},
        {"POST", "/basic/accounts/available", player.token},
        {"POST", "/basic/accounts/attach", player.token},
        {"GET", ManifestPath(player), player.token},
        {"PUT", kCommit, player.token},
        {"POST", kUploadUrl, player.token},
        {"POST", kDownloadUrl, player.token},
        {"GET", "/basic/content/manifest", player.token},
        {"GET", "/basic/content/objects/TimeLimitedOffer.vip_pack", player.token},
        {"GET", "/platform/remote-values", installation},
        {"GET", "/platform/documents/cloudSaves/a", user.token},
        {"PUT", "/platform/documents/cloudSaves/a", user.token},
        {"GET", "/platform/collections/cloudSaves", user.token},
    };
    const std::vector<std::string> tokens{"",         "' OR 1=1 --",     player.token, player.refreshToken,
                                          user.token, user.refreshToken, installation};
    for (const auto& [method, path, right] : routes) {
        // Checks both ways: the right token must not give 401, whatever else the request lacks,
        // and each other one must, including the refresh token of the same session.
        for (const std::string& token : tokens)
            EXPECT_EQ(Send(method, path, token).status == 401, token != right) << method << ' ' << path;
    }
}

TEST_F(Isolation, APlayerReadsAndWritesNoneOfAnothersFiles) {
    const Session ann = NewPlayer();
    const Session bob = NewPlayer();
    const Files anns{{"appData.dat", "ann's"}};
    Save(ann, anns);

    EXPECT_EQ(Send("GET", ManifestPath(ann), bob.token).Outcome(), "403 NotYours");
    EXPECT_EQ(Send("GET", ManifestPath(bob), bob.token).Outcome(), "404 NoManifest");
    // Bob gets the answer for contents that do not exist, so it does not tell him that Ann has
    // them.
    EXPECT_EQ(Send("POST", kDownloadUrl, bob.token, DownloadRequest("ann's")).Outcome(), "404 NoSuchObject");
    EXPECT_EQ(Send("POST", kUploadUrl, bob.token, UploadRequest(ann, anns)).Outcome(), "403 NotYours");
    EXPECT_EQ(Send("PUT", kCommit, bob.token, UploadRequest(ann, anns)).Outcome(), "403 NotYours");
    // To know a file's tag is not to have the file.
    EXPECT_EQ(Send("PUT", kCommit, bob.token, UploadRequest(bob, anns)).Outcome(), "409 NotUploaded");

    // Bob first holds the same bytes as Ann, then replaces them, then keeps nothing. Dropping his
    // must not drop hers.
    for (const Files& bobs : {anns, Files{{"appData.dat", "bob's"}}, Files()}) {
        Save(bob, bobs);
        EXPECT_EQ(Load(bob), bobs);
        EXPECT_EQ(Load(ann), anns);
    }
}

TEST_F(Isolation, AUserReadsAndWritesNoneOfAnothersDocuments) {
    const Session ann = NewUser();
    const Session bob = NewUser();
    const std::string saves = "users/" + ann.id.get<std::string>() + "/saves";
    const std::string save = "/platform/documents/" + saves + "/AppData";
    // This path names no owner, so each user has a slot of their own under it: Bob gets a 404,
    // where the path with Ann's id gives a 403.
    const std::string slot = "/platform/documents/cloudSaves/slot";
    const json anns = {{"owner", "ann"}};
    const json bobs = {{"owner", "bob"}};
    Send("PUT", save, ann.token, anns);
    Send("PUT", slot, ann.token, anns);

    EXPECT_EQ(Send("GET", save, bob.token).Outcome(), "403 NotYours");
    EXPECT_EQ(Send("PUT", save, bob.token, bobs).Outcome(), "403 NotYours");
    EXPECT_EQ(Send("GET", "/platform/collections/" + saves, bob.token).Outcome(), "403 NotYours");
    EXPECT_EQ(Send("GET", "/platform/collections/users", bob.token).Outcome(), "403 NotYours");
    EXPECT_EQ(Send("GET", slot, bob.token).Outcome(), "404 NoSuchDocument");
    EXPECT_EQ(Send("GET", "/platform/collections/cloudSaves", bob.token).Json().at("documents"), json::array());
    EXPECT_EQ(Send("PUT", slot, bob.token, bobs).Outcome(), "200");

    EXPECT_EQ(Send("GET", save, ann.token).Json().at("fields"), anns);
    // Bob has written to the same path by now, so this would show his fields if the two slots were
    // one.
    EXPECT_EQ(Send("GET", slot, ann.token).Json().at("fields"), anns);
}

}  // namespace
}  // namespace Testing
