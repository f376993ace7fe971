#include "Base/Files.h"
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
