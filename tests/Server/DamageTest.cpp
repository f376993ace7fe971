#include "Base/Files.h"
#include "Server/Database.h"
#include "Server/ServerTest.h"
#include "Support/Base/ExpectedLog.h"

#include <fstream>

namespace Testing {
namespace {

namespace Disk = Base::Files;
using Backups = ServerTest;

// Ways that a database file is found damaged, as bytes made of its bytes.
const std::pair<const char*, std::string (*)(std::string)> kDamages[] = {
    {"a byte flipped at the start", [](std::string bytes) { return bytes[0] ^= 1, bytes; }},
    {"a byte flipped in the middle", [](std::string bytes) { return bytes[bytes.size() / 2] ^= 1, bytes; }},
    {"a byte flipped at the end", [](std::string bytes) { return bytes.back() ^= 1, bytes; }},
    {"cut to one byte", [](std::string bytes) { return bytes.substr(0, 1); }},
    {"cut to half", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"cut by one byte", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }},
    {"emptied", [](std::string) { return std::string(); }},
    {"random bytes", [](std::string bytes) { return Noise(bytes.size(), 7); }},
    {"64 MiB of text",
     [](std::string) {
         std::string text;
         while (text.size() < (64 << 20))
             text += "not a database at all\n";
         return text;
     }},
};

class DamagedDatabase : public ServerTest {
protected:
    std::filesystem::path Database() { return folder / "state/server.db"; }

    // Stops the service, which leaves the whole database in its file, and starts it again on `damaged`.
    void RestartOn(std::string damaged) {
        service.reset();
        Disk::WriteAtomically(Database(), damaged);
        Restart();
    }

    void ExpectThere(const Session& player, const Files& files) {
        EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Json().at("id"), player.id);
        EXPECT_EQ(Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", player.refreshToken}}).Outcome(), "200");
        EXPECT_EQ(Load(player), files);
    }
};

TEST_F(DamagedDatabase, IsKeptAsideAndTheBackupTakesItsPlace) {
    const Session player = NewPlayer();
    // Most of the file is then the save's bytes, as in a player's, so that a flip in the middle or at the end lands in
    // them, where only their checksum can tell.
    const Files files{{"appData.dat", "progress"}, {"allPlayerData.dat", Noise(200'000, 1)}};
    Save(player, files);
    Restart();  // which takes a backup

    service.reset();
    const std::string whole = Disk::Read(Database());
    int kept = 0;
    for (const auto& [name, damage] : kDamages) {
        SCOPED_TRACE(name);
        const std::string damaged = damage(whole);
        ASSERT_TRUE(damaged != whole);
        ExpectError("The server's database");
        RestartOn(damaged);
        ExpectThere(player, files);
        const auto aside = folder / fmt::format("state/server.db.damaged-{}", ++kept);
        EXPECT_TRUE(Disk::Read(aside) == damaged);
    }

    service.reset();
    Disk::Delete(Database());
    Disk::MakeFolders(Database() / "inside");
    ExpectError("The server's database is a folder");
    Restart();
    ExpectThere(player, files);
    EXPECT_TRUE(Disk::IsFolder(folder / fmt::format("state/server.db.damaged-{}/inside", ++kept)));
}

// Else a new database would be made, and its backups at the next starts would push the whole ones out.
TEST_F(DamagedDatabase, ThatIsMissingBesideItsBackupsIsRestored) {
    const Session player = NewPlayer();
    const Files files{{"appData.dat", "progress"}};
    Save(player, files);
    Restart();
    service.reset();
    Disk::Delete(Database());
    ExpectError("The server's database is missing");
    Restart();
    ExpectThere(player, files);
}

// As a crash leaves it: a log whose frames, played into the backup put in its place, would damage that as well.
TEST_F(DamagedDatabase, IsKeptAsideWithItsLog) {
    const Session player = NewPlayer();
    const Files files{{"appData.dat", "progress"}};
    Save(player, files);
    Restart();
    NewPlayer();
    const std::string log = Disk::Read(folder / "state/server.db-wal");
    ASSERT_FALSE(log.empty());
    service.reset();
    Disk::WriteAtomically(folder / "state/server.db-wal", log);

    ExpectError("takes its place");
    RestartOn("garbage");
    ExpectThere(player, files);
    EXPECT_TRUE(Disk::Read(folder / "state/server.db.damaged-1-wal") == log);
}

// As a crash leaves them: the database and its log as they stood while the service ran, with one byte of the log
// flipped. SQLite would play the log only up to the damaged frame, and pass over the rest without a word.
TEST_F(DamagedDatabase, ALogWithADamagedFrameIsKeptAsideAndLosesNoAnsweredWrite) {
    const std::vector<Session> players{NewPlayer(), NewPlayer(), NewPlayer()};
    const std::filesystem::path log = folder / "state/server.db-wal";
    const std::string database = Disk::Read(Database());
    const std::string whole = Disk::Read(log);
    service.reset();
    size_t page = 0;
    for (int at = 8; at < 12; ++at)
        page = page << 8 | static_cast<unsigned char>(whole[at]);
    const size_t frame = 24 + page;
    // The last request's frames, which begin the log again after the checkpoint before it.
    ASSERT_GE(whole.size(), 32 + 2 * frame);
    const std::pair<const char*, size_t> kFlips[] = {
        {"its header's salt", 16},
        {"the first frame's page number", 32 + 3},
        {"the first frame's page", 32 + 24 + page / 2},
        {"the first frame's checksum", 32 + 16},
        {"the second frame's salt", 32 + frame + 8},
    };
    int kept = 0;
    for (const auto& [name, at] : kFlips) {
        SCOPED_TRACE(name);
        std::string damaged = whole;
        damaged[at] ^= 1;
        Disk::WriteAtomically(Database(), database);
        Disk::WriteAtomically(log, damaged);
        Disk::Delete(folder / "state/server.db-shm");
        const std::string aside = fmt::format("server.db-wal.damaged-{}", ++kept);
        ExpectError("The server's database log is damaged");
        Restart();
        for (const Session& player : players)
            EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Outcome(), "200");
        EXPECT_TRUE(Disk::Read(folder / "state" / aside) == damaged);
        EXPECT_THAT(Logged(Base::Log::Level::Error).back(),
                    testing::AllOf(testing::HasSubstr(aside), testing::HasSubstr("with the 1 commit in")));
        service.reset();
    }
}

TEST_F(DamagedDatabase, LosesWhatCameAfterTheLastBackup) {
    const Session player = NewPlayer();
    const Files old{{"appData.dat", "old"}};
    Save(player, old);
    Restart();
    Save(player, {{"appData.dat", "new"}});
    const Session later = NewPlayer();

    service.reset();
    ExpectError("takes its place");
    RestartOn("garbage");
    ExpectThere(player, old);
    EXPECT_EQ(Send("GET", "/basic/accounts/me", later.token).Outcome(), "401 InvalidToken");
}

TEST_F(DamagedDatabase, WithoutAWholeBackupStartsAfresh) {
    const Session player = NewPlayer();
    Save(player, {{"appData.dat", "progress"}});
    service.reset();
    for (const auto& backup : Disk::ListFiles(folder / "state/backups"))
        Disk::WriteAtomically(backup, "damaged too");

    ExpectError("a new database is made");
    RestartOn("garbage");
    EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Outcome(), "401 InvalidToken");
    // Which the game takes for a new cloud: it signs in anew and sends its own progress up.
    const Session again = NewPlayer();
    EXPECT_EQ(Send("GET", ManifestPath(again), again.token).Outcome(), "404 NoManifest");
}

// SQLite takes an empty file, or one without tables, for a new database: restored as a whole backup, it would hold no
// account, and its backups at the next starts would push the whole ones out.
TEST_F(DamagedDatabase, ABackupWithoutTheSchemaIsDamageAndTheWholeOneBeforeItServes) {
    const Session player = NewPlayer();
    const Files files{{"appData.dat", "progress"}};
    Save(player, files);
    const std::filesystem::path fresh = folder / "fresh.db";
    {
        const Server::Database made(fresh, "");
    }
    const std::pair<const char*, std::string> kEmpty[] = {{"emptied", ""}, {"a new database", Disk::Read(fresh)}};
    ASSERT_TRUE(kEmpty[1].second.starts_with("SQLite format 3"));
    Restart();
    for (const auto& [name, bytes] : kEmpty) {
        SCOPED_TRACE(name);
        Restart();  // which takes a backup
        service.reset();
        const auto backups = Disk::ListFiles(folder / "state/backups");
        const std::filesystem::path newest = backups.back();
        Disk::WriteAtomically(newest, bytes);

        ExpectError("takes its place");
        RestartOn("garbage");
        ExpectThere(player, files);
        EXPECT_TRUE(Disk::Read(newest.string() + ".damaged-1") == bytes);
        EXPECT_THAT(Logged(Base::Log::Level::Warning),
                    testing::Contains(testing::HasSubstr(newest.filename().string() + " is damaged as well")));
    }
    // Each start since took a whole backup, and the rotation kept the newest of them.
    for (int start = 0; start < 4; ++start)
        Restart();
    service.reset();
    ExpectError("takes its place");
    RestartOn("garbage");
    ExpectThere(player, files);
}

TEST_F(Backups, AreTakenAtEachStartAndDailyAndTheLastThreeKept) {
    const auto backups = [&] { return Disk::ListFiles(folder / "state/backups").size(); };
    EXPECT_EQ(backups(), 1u);
    const Session player = NewPlayer();
    Pass(86'399);
    NewPlayer();
    EXPECT_EQ(backups(), 1u);
    Pass(1);
    NewPlayer();
    EXPECT_EQ(backups(), 2u);
    for (int start = 0; start < 4; ++start)
        Restart();
    const auto kept = Disk::ListFiles(folder / "state/backups");
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.front().filename(), "server-4.db");
}

// Damage that comes while the service runs is found by the day's check, and the backups that could mend it stay.
TEST_F(DamagedDatabase, WhileRunningIsNotBackedUp) {
    const Session player = NewPlayer();
    // Larger than SQLite's cache, so that most of it is read from the file again.
    const Files files{{"appData.dat", "progress"}, {"allPlayerData.dat", Noise(3'000'000, 2)}};
    Save(player, files);
    Restart();
    {
        std::fstream file(folder / "state/server.db", std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(0, std::ios::end);
        const int64_t size = file.tellg();
        for (int64_t page = size / 4096 / 3; page < size / 4096 * 2 / 3; ++page) {
            file.seekp(page * 4096 + 2000);
            file.put('\x5A');
        }
    }
    Pass(86'400);
    ExpectError("The server's database is damaged");
    NewPlayer();
    EXPECT_THAT(Logged(Base::Log::Level::Error), testing::Contains(testing::HasSubstr("is damaged")));
    EXPECT_EQ(Disk::ListFiles(folder / "state/backups").size(), 2u);

    service.reset();
    ExpectError("takes its place");
    Restart();
    const json renewed = Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", player.refreshToken}}).Json();
    EXPECT_EQ(Load({player.id, renewed.at("access_token"), {}}), files);
}

// Where the next backup would go, it refused every later one.
TEST_F(Backups, AFolderAmongThemIsSetAsideAndBackupsGoOn) {
    const std::filesystem::path backups = folder / "state/backups";
    service.reset();
    Disk::MakeFolders(backups / "server-2.db/inside");
    ExpectError("The backup server-2.db is a folder");
    Restart();
    EXPECT_TRUE(Disk::IsFolder(backups / "server-2.db.damaged-1/inside"));
    EXPECT_FALSE(Disk::IsFolder(backups / "server-2.db"));
    Restart();
    EXPECT_THAT(Disk::ListFiles(backups),
                testing::ElementsAre(backups / "server-1.db", backups / "server-2.db", backups / "server-3.db"));
}

TEST_F(Backups, ThatCannotBeWrittenStopNothing) {
    const Session player = NewPlayer();
    Disk::SetFaultHook([](Disk::Operation operation, const std::filesystem::path& path) {
        return operation == Disk::Operation::Rename && path.parent_path().filename() == "backups" ? ENOSPC : 0;
    });
    ExpectError("No backup could be taken");
    Restart();
    Disk::SetFaultHook({});
    EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Outcome(), "200");
    EXPECT_EQ(Disk::ListFiles(folder / "state/backups").size(), 1u);
}

}  // namespace
}  // namespace Testing
