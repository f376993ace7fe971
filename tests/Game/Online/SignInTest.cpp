// The sign-in chain and the backend session, in the whole game against its own service.
#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Game/Core/ProgramTest.h"
#include "Game/Data/Saving/EncryptExtension.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Online/AppPlatformManager.h"
#include "Game/Online/AuthentificationManager.h"
#include "Game/Online/Backend/BackendAuthService.h"
#include "Game/Online/Backend/BackendManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Settings/Popup_Settings.h"
#include "Hollowpine/UI/EnhancedToggle.h"
#include "Server/Service.h"
#include "Services/AppPlatform/Messaging.h"
#include "Services/Backend/ServiceHost.h"
#include "Services/Credentials/Credentials.h"
#include "Services/Faults/Faults.h"
#include "Services/Http/Exchange.h"

#include <nlohmann/json.hpp>

#include <thread>

namespace Game {
namespace {

using Services::Faults::Kind;
using testing::HasSubstr;
using testing::Not;

// Unlike a fixture that boots in its constructor, this one leaves Boot to each test, so that a
// test can set up a failing service before the game starts.
class SignInTest : public ProgramTest {
protected:
    SignInTest() { Online(); }

    // An empty transport sends requests to the game's own service again. It also replaces whatever
    // Rewrite has installed.
    void Online() { Services::Http::SetTransport({}); }

    // The transport is set between the two, so the new start already asks the own service. What a
    // test finds afterwards was kept by the service or in storage, not in the running game.
    void Relaunch() {
        Quit();
        Online();
        Boot();
    }

    // Looked up on each call instead of being held, because Relaunch quits and boots the game in
    // the middle of a test.
    static AuthentificationManager& Authentication() { return *AuthentificationManager::Instance(); }
    static BackendAuthService& Session() { return *Authentication().GetBackendAuthService(); }

    // Runs a routine of the manager to its end, as the settings popup does.
    void RunToEnd(Engine::Routine routine) {
        const Engine::RoutineHandle handle = Authentication().StartRoutine(std::move(routine));
        RunUntil([&] { return !handle.IsRunning(); });
    }

    // The game's own service, with each answer passed through `change` on its way back.
    static void Rewrite(std::function<void(const Services::Http::Request&, Services::Http::Response&)> change) {
        // The exchange runs in the background and the second function follows it, with the shared
        // response carrying the answer from one to the other. The lambdas hold copies of `change`,
        // so it outlives this call, but whatever `change` itself refers to must live as long as
        // the transport is in use.
        Services::Http::SetTransport([change](Services::Http::Request request, Services::Http::Completion done) {
            const auto response = std::make_shared<Services::Http::Response>();
            Engine::Background::Run([response, request] { *response = Services::Http::Exchange(request); },
                                    [response, request, change, done] {
                                        change(request, *response);
                                        done(*response);
                                    });
        });
    }

    // The settings' notifications switch, as a tap sets it.
    static void SetNotifications(Popup_Settings& settings, bool isOn) {
        // Picked by the name of the object, as the popup may hold several toggles. Without a match
        // nothing is set.
        for (const auto& toggle : settings.Owner().GetAllInChildren<Hollowpine::EnhancedToggle>()) {
            if (toggle->Owner().Name() == "notificationsToggle")
                toggle->SetToggle(isOn, false);
        }
    }

    // Counts the lines that contain the text, not its occurrences, over all Info lines logged so
    // far. Tests that call it repeatedly therefore expect running totals.
    static long LinesLogged(std::string_view text) {
        return std::ranges::count_if(Testing::Logged(Base::Log::Level::Info),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    bool SignOut() {
        std::optional<bool> answer;
        Authentication().SignOut([&](bool success) { answer = success; });
        // The answer alone does not tell that the sign-out is done, so the online state has to be
        // gone too. The frames after it let work that follows the sign-out come to its end.
        RunUntil([&] { return answer.has_value() && !Authentication().AuthenticatedOnline(); });
        RunFrames(30);
        return *answer;
    }
};

TEST_F(SignInTest, AnAccountUnlinkedStaysSoAndLinkingAgainFindsIt) {
    Boot();
    const std::string id = Authentication().UserId();
    EXPECT_EQ(id, "100000001");
    EXPECT_TRUE(Authentication().AuthenticatedOnlineGoogleOrApple());

    EXPECT_FALSE(SignOut()) << "It always answers false.";
    EXPECT_EQ(Authentication().UserId(), "");
    // The default of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(Engine::Preferences::GetInt(AuthentificationManager::kHasLoggedInKey, -1), 0);
    // The start after a sign-out must not log in again by itself. Only the explicit login below
    // does, and it finds the same player rather than a new one.
    Relaunch();
    EXPECT_FALSE(Authentication().AuthenticatedOnline());

    RunToEnd(Authentication().HandleBackendAuthentication());
    EXPECT_EQ(Authentication().UserId(), id);
    Relaunch();
    EXPECT_EQ(Authentication().UserId(), id);
}

// Another provider account on a phone whose player is linked already: a new player takes it, and the next start comes
// back to that one.
TEST_F(SignInTest, ASecondProviderAccountGetsAPlayerOfItsOwnThatTheNextStartKeeps) {
    Boot();
    const std::string first = Authentication().UserId();
    // With a different identity stored, the next login comes as another provider account while the
    // phone is still linked to the first player.
    Services::Credentials::Set("ProviderIdentity", std::string(40, 'b'));
    RunToEnd(Authentication().HandleBackendAuthentication());
    const std::string second = Authentication().UserId();
    EXPECT_NE(second, "");
    EXPECT_NE(second, first);
    // Shows that the second player was stored as the linked one, and not just used for the
    // session.
    Relaunch();
    EXPECT_EQ(Authentication().UserId(), second);
}

// A second provider account gets a new player, whose session is applied before the link: when the link then fails,
// the linked player comes back, also for the next start.
TEST_F(SignInTest, ASecondAccountThatCannotBeLinkedLeavesThePhoneOnItsLinkedPlayer) {
    Boot();
    const std::string first = Authentication().UserId();
    Services::Credentials::Set("ProviderIdentity", std::string(40, 'c'));
    // Only the linking request fails, so the steps before it succeed and the new player's session
    // is really in use when the failure comes.
    Services::Faults::Set("/basic/accounts/attach", {.kind = Kind::Fail});
    // Announced before the run, because the error is logged during it.
    Testing::ExpectError("AttachThirdPartyToCurrentUser RegisterThirdPartyCredentials error");
    RunToEnd(Authentication().HandleBackendAuthentication());
    EXPECT_EQ(Authentication().UserId(), first);
    // The id alone could be a leftover, so the session of the first player must also be a working
    // one.
    EXPECT_TRUE(Session().isUserFullyAuthenticated);
    // Cleared before the next start, so that the first player comes back from what was stored and
    // not because linking failed again.
    Services::Faults::Clear();
    Relaunch();
    EXPECT_EQ(Authentication().UserId(), first);
}

TEST_F(SignInTest, ASignInThatThePlayerTurnsDownAsksTheBackendNothing) {
    Boot();
    std::vector<std::string> asked;
    // Used as a listener here: it notes the addresses and leaves the answers as they are. It is
    // installed after Boot, so the requests of the start are not in the list.
    Rewrite([&](const Services::Http::Request& request, Services::Http::Response&) {
        if (request.url.find("/basic/auth/") != std::string::npos ||
            request.url.find("/basic/accounts/") != std::string::npos)
            asked.push_back(request.url);
    });
    Services::Faults::Set("signin/provider", {.kind = Kind::Cancel});
    std::optional<bool> answer;
    Session().LoginToBackend([&](bool success) { answer = success; });
    RunUntil([&] { return answer.has_value(); });
    // Some more frames, so that a request sent only after the answer would be noted too.
    RunFrames(10);
    EXPECT_FALSE(*answer);
    EXPECT_THAT(asked, testing::IsEmpty());
    EXPECT_TRUE(Authentication().AuthenticatedOnline());
}

TEST_F(SignInTest, AFailedAnonymousLoginStillAnswers) {
    Boot();
    std::optional<bool> answer;
    // Only the creation of a guest fails. The callback still has to be called, or the wait below
    // would be in vain.
    Services::Faults::Set("/basic/auth/guest", {.kind = Kind::Fail});
    Testing::ExpectError("Couldn't create user");
    Session().LoginAnonymously([&](bool success) { answer = success; });
    RunUntil([&] { return answer.has_value(); });
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(Authentication().AuthenticatedOnline()) << "The linked session stays.";
}

TEST_F(SignInTest, ThePlatformsOtherSignInsEachAnswerOnce) {
    Boot();
    // `online` begins as true, so a false found later was set by the callback and is not just the
    // initial value.
    struct Answer {
        int count = 0;
        std::string id;
        bool online = true;
    };
    // Each callback writes to the Answer it was made for by reference, so the four answers stay in
    // this scope until the last check.
    const auto listen = [](Answer& answer) {
        return [&answer](std::optional<Services::AppPlatform::User> user, bool online) {
            ++answer.count;
            answer.id = user ? user->id : "";
            answer.online = online;
        };
    };
    Answer byDefault, device, stranger, anonymous;
    RunToEnd(Authentication().HandleDefaultAuthentification(listen(byDefault)));
    RunUntil([&] { return byDefault.count > 0; });
    EXPECT_EQ(byDefault.id, Authentication().AppPlatformUserId());
    EXPECT_NE(byDefault.id, "");

    Authentication().AuthenticateWithDeviceID(listen(device));
    RunUntil([&] { return device.count > 0; });
    EXPECT_NE(device.id, "");
    EXPECT_FALSE(device.online);

    // An unknown device is refused with this error, which has to be announced before the call that
    // logs it.
    Testing::ExpectError("WrongPassword");
    Authentication().AuthenticateWithDeviceID(listen(stranger), "a-device-never-seen");
    RunUntil([&] { return stranger.count > 0; });
    EXPECT_EQ(stranger.id, "") << "no account was made for that device";

    Authentication().AuthenticateAnonymously(listen(anonymous));
    RunUntil([&] { return anonymous.count > 0; });
    EXPECT_NE(anonymous.id, "");
    // An anonymous sign-in makes an account of its own and does not open the one of the device.
    EXPECT_NE(anonymous.id, device.id);
    RunFrames(10);
    // Each of the four was waited for until it had at least one answer, so a sum of 4 means
    // exactly one each. The frames before it give a second answer time to arrive.
    EXPECT_EQ(byDefault.count + device.count + stranger.count + anonymous.count, 4);
}

TEST_F(SignInTest, WithoutThePlatformNobodyIsSignedInAndNoDocumentIsAsked) {
    // Set before Boot, because the platform is initialized during the start.
    Services::Faults::Set("/platform/", {.kind = Kind::Fail});
    Boot();
    EXPECT_FALSE(AppPlatformManager::Instance()->Initialized());
    EXPECT_EQ(Authentication().AppPlatformUserId(), "");

    int answers = 0;
    std::optional<Services::AppPlatform::User> user;
    RunToEnd(
        Authentication().HandleAppPlatformAuthentification([&](std::optional<Services::AppPlatform::User> given, bool) {
            ++answers;
            user = std::move(given);
        }));
    // A failed sign-in still calls back, once and without a user, so a caller that waits for it
    // can go on.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(user);
    // Called with nobody signed in, so there is no user for it to sign out.
    Authentication().SignOutFromAppPlatform();

    std::optional<std::string> error;
    AppPlatformManager::Instance()->GetSaveDataForPlayer(
        "AppData", [&](const Services::Reply& reply, const auto&) { error = reply.error; });
    RunUntil([&] { return error.has_value(); });
    // The reply names the missing user, so the caller can tell this from a document that is not
    // there.
    EXPECT_EQ(*error, "NoUser");
}

TEST_F(SignInTest, AnAnswerOfTheWrongShapeIsARefusedLogin) {
    Boot();
    Rewrite([](const Services::Http::Request& request, Services::Http::Response& response) {
        // The value is a string, which the login must not read as a yes. Other answers pass
        // through unchanged.
        if (request.url.ends_with("/basic/accounts/available"))
            response.body = R"({"available":"yes"})";
    });
    Testing::ExpectError("IsThirdPartyAvailable error");
    std::optional<bool> answer;
    Session().LoginToBackend([&](bool success) { answer = success; });
    RunUntil([&] { return answer.has_value(); });
    EXPECT_FALSE(*answer);
}

// The named saves of the platform's user come home as files, and a name from the server never leaves its folder.
TEST_F(SignInTest, NamedCloudSavesAreCopiedIntoTheirOwnFolders) {
    Boot();
    RunToEnd(Authentication().HandleAppPlatformAuthentification({}));
    ASSERT_NE(Authentication().AppPlatformUserId(), "");
    AppPlatformManager& platform = *AppPlatformManager::Instance();
    std::optional<bool> uploaded;
    // One genuine save, so that the fetch below finds a slot with something in it to copy.
    platform.UploadLocalSaveToCloud("slot", "appData", R"({"gold":"12"})",
                                    [&](const Services::Reply& reply) { uploaded = reply.Ok(); });
    RunUntil([&] { return uploaded.has_value(); });
    ASSERT_TRUE(*uploaded);

    // Installed after the upload, so only the fetch sees the changed listing.
    Rewrite([](const Services::Http::Request& request, Services::Http::Response& response) {
        if (!request.url.ends_with("/platform/collections/cloudSaves/slot/saveData"))
            return;
        auto listing = nlohmann::json::parse(response.body);
        // Names that climb out of the folder, that are empty, or that stand for a folder itself.
        // They are added beside the genuine document, which must still be copied.
        for (const char* id : {"../../escaped", "", ".", ".."})
            listing["documents"].push_back({{"id", id}, {"fields", {{"gold", "1"}}}});
        response.body = listing.dump();
    });
    const auto root = dataFolder / "copies";
    platform.FetchAllCloudSavesLocally(root);
    // The fetch is given no callback here, so its log line is the sign that the slot is done.
    RunUntil([] {
        return std::ranges::any_of(Testing::Logged(Base::Log::Level::Info), [](const std::string& line) {
            return line.find("fetched cloud save 'slot'") != std::string::npos;
        });
    });
    SaveManager::Instance()->SaveImmediate();

    // From copies/slot, "../../escaped" leads two levels up into dataFolder, so this is where the
    // file would land if the name were used as it came.
    EXPECT_FALSE(Base::Files::Exists(dataFolder / "escaped.dat"));
    std::vector<std::string> copied;
    for (const auto& entry : std::filesystem::directory_iterator(root / "slot"))
        copied.push_back(entry.path().filename().string());
    // The writer's own backup may stand beside the file.
    EXPECT_THAT(copied,
                testing::AllOf(testing::Contains("appData.dat"), testing::Each(testing::StartsWith("appData."))));
}

// The developer's round trip of the slots: up to the platform's user, signing in on the way, and back into "SAVES".
TEST_F(SignInTest, SlotsGoToThePlatformAndComeBackAsTheyWere) {
    Boot();
    SaveManager& saves = *SaveManager::Instance();
    saves.SaveAs("Alpha");
    // The slot is saved as "Alpha", but its folder has the name in lower case.
    const auto slot = saves.BackupSavePath() / "alpha";
    // Read before the folder is deleted further down, to compare with what the platform returns.
    const std::string playerData = Base::Files::Read(slot / "playerData.dat");
    // Two special files: one that cannot be decoded and one that is empty. The first must be
    // skipped with a warning, the second must make the trip.
    Base::Files::WriteAtomically(slot / "notes.dat", "no save");
    Base::Files::WriteAtomically(slot / "blank.dat", "");
    // Nobody is signed in yet, so the upload has to sign in by itself.
    ASSERT_EQ(Authentication().AppPlatformUserId(), "");

    saves.UploadAllToServer();
    const auto logged = [](Base::Log::Level level, std::string_view text) {
        return std::ranges::count_if(Testing::Logged(level),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    RunUntil([&] { return logged(Base::Log::Level::Info, "Upload of file success") == 6; });
    EXPECT_NE(Authentication().AppPlatformUserId(), "");
    // The one warning is for notes.dat, which did not stop the other files from being sent.
    EXPECT_EQ(logged(Base::Log::Level::Warning, "Couldn't read file and decompress file : '"), 1);

    // With the local slots gone, whatever is found afterwards has come from the platform.
    Base::Files::DeleteFolder(saves.BackupSavePath());
    saves.DownloadAllFromServer();
    RunUntil([&] { return logged(Base::Log::Level::Info, "Successfully fetched cloud save 'alpha'") == 1; });
    saves.SaveImmediate();
    // It was never uploaded, so it cannot come back.
    EXPECT_FALSE(Base::Files::Exists(slot / "notes.dat"));
    EXPECT_TRUE(EncryptExtension::BinaryDecompressAndDecrypt(Base::Files::Read(slot / "blank.dat"))->empty())
        << "An empty file is an empty document.";
    ASSERT_TRUE(Base::Files::Exists(slot / "playerData.dat"));
    // The platform keeps no order of keys.
    const auto entries = [](std::string_view file) {
        // The kind goes into the text beside the value, so a number that returned as a string of
        // the same digits would show as a difference.
        std::map<std::string, std::string> sorted;
        const auto decoded = EncryptExtension::BinaryDecompressAndDecrypt(file);
        for (const auto& [key, value] : decoded.value())
            sorted[key] = fmt::format("{} {}", value.KindName(), value.ToString());
        return sorted;
    };
    EXPECT_EQ(entries(Base::Files::Read(slot / "playerData.dat")), entries(playerData));
    // Guards the comparison above, which two empty maps would pass as well.
    EXPECT_GT(entries(playerData).size(), 50u);
}

// A file whose write has no answer within three seconds is reported as timed out, never as sent, and the next one
// goes on.
TEST_F(SignInTest, ASlotFileStillUploadingAfterThreeSecondsIsLoggedAsTimedOut) {
    Boot();
    SaveManager& saves = *SaveManager::Instance();
    saves.SaveAs("Gamma");
    // Signed in beforehand, so that the seconds counted below are spent on the uploads alone.
    RunToEnd(Authentication().HandleAppPlatformAuthentification({}));
    const size_t files = Base::Files::ListFiles(saves.BackupSavePath() / "gamma").size();
    // With a single file the test could not show that the next one goes on after a timeout.
    ASSERT_GT(files, 1u);
    // The stall of 60 seconds lies far beyond the three seconds that a file is given.
    Services::Faults::Set("/platform/documents/", {.kind = Kind::Stall, .seconds = 60});

    const auto logged = [](Base::Log::Level level, std::string_view text) {
        return static_cast<size_t>(std::ranges::count_if(
            Testing::Logged(level), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    };
    saves.UploadAllToServer();
    // The files go one after another. With three of them this runs 3 * 3 - 1 = 8 seconds: the
    // first two have timed out at 3 and 6, the third is due at 9. The two seconds added below
    // reach 10, past the last one.
    RunSeconds(3.0f * static_cast<float>(files) - 1.0f);
    EXPECT_EQ(logged(Base::Log::Level::Warning, "Upload of save timed out"), files - 1) << "Three seconds each.";
    RunSeconds(2.0f);
    EXPECT_EQ(logged(Base::Log::Level::Warning, "Upload of save timed out"), files);
    EXPECT_EQ(logged(Base::Log::Level::Info, "Upload of file success"), 0u);
    Services::Faults::Clear();
}

// The older copy of the save, in the documents of the platform's user.
TEST_F(SignInTest, TheDocumentCopyOfTheSaveComesBackWholeOrNotAtAll) {
    Boot();
    SaveManager& saves = *SaveManager::Instance();
    const auto load = [&] {
        // The outer optional tells whether an answer came, the inner one whether it held a save.
        std::optional<std::optional<DataInstance>> loaded;
        int timeouts = 0;
        saves.LoadAllDataFromAppPlatform([&](std::optional<DataInstance> data) { loaded = std::move(data); },
                                         [&] { ++timeouts; });
        // The limit of 1800 frames has to reach past the 25 seconds that the timeout takes at the
        // end of this test.
        for (int frame = 0; frame < 30 * 60 && !loaded && timeouts == 0; ++frame) {
            // Lets the background work finish before each frame, so that the frame can hand over
            // its result.
            Engine::Background::WaitUntilIdle();
            RunFrames();
        }
        // Two frames more, so that an answer that follows a timeout, or the other way round, would
        // still be counted.
        RunFrames(2);
        EXPECT_LE(timeouts + loaded.has_value(), 1) << "One answer, and only one.";
        // No answer and an answer without a save both become an empty first value. The number of
        // timeouts tells the two apart.
        return std::pair(loaded.value_or(std::nullopt), timeouts);
    };
    EXPECT_FALSE(load().first) << "Nobody is signed in.";

    RunToEnd(Authentication().HandleAppPlatformAuthentification({}));
    ASSERT_NE(Authentication().AppPlatformUserId(), "");
    EXPECT_FALSE(load().first) << "There is no copy yet.";
    std::optional<bool> saved;
    saves.SaveAllDataToDocStore([&](bool success) { saved = success; });
    RunUntil([&] { return saved.has_value(); });
    EXPECT_TRUE(*saved);

    const auto [copy, timeouts] = load();
    // Both halves of the save have to be there, since one without the other is not a whole copy.
    ASSERT_TRUE(copy && copy->HasBoth());
    EXPECT_TRUE(copy->appData->Find("saveVersion"));
    EXPECT_TRUE(copy->allPlayerData->Find("tierCount"));

    Services::Faults::Set("/platform/documents/", {.kind = Kind::Stall, .seconds = 60});
    const double start = Engine::Time::RealElapsed();
    EXPECT_EQ(load().second, 1);
    // The wait is ended by the game's own limit of 25 seconds, long before the stalled request
    // would be answered at 60.
    EXPECT_NEAR(Engine::Time::RealElapsed() - start, 25, 0.5);
}

// The service's operator publishes; the game follows the news while the notifications are on, and logs what comes.
TEST_F(SignInTest, TheNewsReachTheGameWhileTheNotificationsAreOn) {
    namespace Messaging = Services::AppPlatform::Messaging;
    Boot();
    // The game asks to follow the topic by itself at the start. Publishing has to wait for that,
    // or the message could go out before anybody follows.
    RunUntil([] { return Messaging::IsFollowing("news"); });
    EXPECT_EQ(LinesLogged("Received a push registration token"), 1);
    Server::Service& service = *Services::ServiceHost::OwnService();
    service.Publish("news", R"({"notification": {"title": "A festival", "body": "Come"}, "data": {"promo": "42"}})");
    RunUntil([&] { return LinesLogged("RawData: ") == 1; });
    for (const char* line : {"From: /topics/news", "Title : A festival", "Body : Come", "Key : promo ; Value 42"})
        EXPECT_EQ(LinesLogged(line), 1) << line;

    auto& settings = PopupManager::Instance()->OpenPopup<Popup_Settings>();
    RunSeconds(0.3);
    const auto notify = [&](bool isOn) { SetNotifications(settings, isOn); };
    // Waits for the background work before each frame, so that late answers to earlier requests
    // have arrived when the state is checked again.
    const auto settle = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            Engine::Background::WaitUntilIdle();
            RunFrames();
        }
    };
    notify(false);
    // The state changes at once, with no frame in between. The second look after settling catches
    // a late answer that would switch it back on.
    EXPECT_FALSE(Messaging::IsFollowing("news"));
    settle();
    EXPECT_FALSE(Messaging::IsFollowing("news")) << "the opening's own wish to follow came back after the stop";
    service.Publish("news", R"({"data": {"promo": "43"}})");
    // Two collecting periods, so that a message that was wrongly delivered would have been logged
    // by now.
    RunSeconds(2 * Messaging::kCollectSeconds);
    EXPECT_EQ(LinesLogged("RawData: "), 1);

    notify(true);
    RunUntil([] { return Messaging::IsFollowing("news"); });
    service.Publish("news", R"({"data": {"promo": "44"}})");
    // The total is 2 with the first message, so message 43 added no line.
    RunUntil([&] { return LinesLogged("RawData: ") == 2; });
    EXPECT_EQ(LinesLogged("Key : promo ; Value 43"), 0) << "published while it was not followed";
    // Still the one line of the start: following again does not report the token a second time.
    EXPECT_EQ(LinesLogged("Received a push registration token"), 1);
}

// Off and on again in one frame, and the other way round: the service ends on the last wish, as the game believes,
// also when the first request is slow to reach it and the second would overtake it.
TEST_F(SignInTest, TheLastOfTwoQuickWishesForTheNewsHolds) {
    namespace Messaging = Services::AppPlatform::Messaging;
    Boot();
    RunUntil([] { return Messaging::IsFollowing("news"); });
    // The first request about a topic after each arming comes to the service 0.3 s late.
    const auto armed = std::make_shared<bool>(false);
    // The flag is shared between this transport and the test, which arms it again for the second
    // half.
    Services::Http::SetTransport([armed](Services::Http::Request request, Services::Http::Completion done) {
        const bool isTopic = request.url.ends_with("/platform/messaging/subscribe") ||
                             request.url.ends_with("/platform/messaging/unsubscribe");
        // The exchange is reached only for a topic request, so other requests leave the flag set.
        // The first topic request takes it and resets it, and the one after it is not delayed.
        const bool isLate = isTopic && std::exchange(*armed, false);
        const auto response = std::make_shared<Services::Http::Response>();
        // The delay sits in the background part, so the frames go on and a second request could
        // get ahead of the first.
        Engine::Background::Run(
            [response, request, isLate] {
                if (isLate)
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                *response = Services::Http::Exchange(request);
            },
            [response, done] { done(*response); });
    });
    auto& settings = PopupManager::Instance()->OpenPopup<Popup_Settings>();
    RunSeconds(0.3);
    const auto settle = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            Engine::Background::WaitUntilIdle();
            RunFrames();
        }
    };
    Server::Service& service = *Services::ServiceHost::OwnService();

    *armed = true;
    // Both are set without a frame in between, so the second wish comes while the request for the
    // first is still on its way.
    SetNotifications(settings, false);
    SetNotifications(settings, true);
    settle();
    EXPECT_TRUE(Messaging::IsFollowing("news"));
    // The state above is only what the game believes. A message that arrives proves that the
    // service agrees.
    service.Publish("news", R"({"data": {"promo": "1"}})");
    // Not heard within ten seconds when the service was left unsubscribed.
    RunUntil([] { return LinesLogged("Key : promo ; Value 1") == 1; });

    *armed = true;
    SetNotifications(settings, true);
    SetNotifications(settings, false);
    settle();
    EXPECT_FALSE(Messaging::IsFollowing("news"));
    // Published while the news are off, so this message must never be heard.
    service.Publish("news", R"({"data": {"promo": "2"}})");
    SetNotifications(settings, true);
    RunUntil([] { return Messaging::IsFollowing("news"); });
    // Serves as a marker: once message 3 has been logged, message 2 would have been logged too if
    // the service had kept it for this game.
    service.Publish("news", R"({"data": {"promo": "3"}})");
    RunUntil([] { return LinesLogged("Key : promo ; Value 3") == 1; });
    EXPECT_EQ(LinesLogged("Key : promo ; Value 2"), 0) << "the service was left subscribed";
}

TEST_F(SignInTest, NoTokenOrPasswordReachesTheLogOrThePreferences) {
    Boot();
    // A first start and a resumed one, so that both the making and the reopening of the session
    // have had their chance to write.
    Relaunch();
    // The device account, made and then opened again.
    Services::Faults::Set("signin/provider", {.kind = Kind::Fail});
    // The second pass finds the account that the first one made and logs this error before opening
    // it. Both passes must end with a user.
    Testing::ExpectError("EmailAlreadyInUse");
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<Services::AppPlatform::User> user;
        RunToEnd(Authentication().HandleAppPlatformAuthentification(
            [&](std::optional<Services::AppPlatform::User> given, bool) { user = std::move(given); }));
        EXPECT_TRUE(user);
    }
    // Written out first, because the check below reads the file and not the values in memory.
    Engine::Preferences::Save();

    const std::string session = BackendManager::SessionName();
    const std::string email =
        AuthentificationManager::DeviceAccountEmail(AuthentificationManager::DeviceUniqueIdentifier());
    // The stored secrets are read from the credentials, while the last entry is worked out again
    // from the email of the device account.
    const std::string secrets[] = {
        Services::Credentials::Get(session + ".access_token"),
        Services::Credentials::Get(session + ".refresh_token"),
        Services::Credentials::Get("ProviderIdentity"),
        Services::Credentials::Get("MessagingToken"),
        AuthentificationManager::GetMd5Hash(email),
    };
    const std::string preferences = Base::Files::Read(dataFolder / "preferences.json");
    for (const std::string& secret : secrets) {
        // An empty text is found in every string and a short one may turn up by chance, so a
        // missing secret has to stop the test here rather than look like a leak.
        ASSERT_GE(secret.size(), 16u);
        EXPECT_THAT(preferences, Not(HasSubstr(secret)));
        for (const auto level : {Base::Log::Level::Info, Base::Log::Level::Warning, Base::Log::Level::Error}) {
            for (const std::string& line : Testing::Logged(level))
                EXPECT_THAT(line, Not(HasSubstr(secret)));
        }
    }
}

}  // namespace
}  // namespace Game
