#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Base/Text.h"
#include "Server/Database.h"
#include "Server/ServerTest.h"
#include "Support/Base/ExpectedLog.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

namespace Testing {
namespace {

namespace Disk = Base::Files;

// The pages of a database that hold a large stored file beyond what its row keeps, in the order that they chain, as
// SQLite accounts for them.
struct FilePages {
    size_t pageSize = 0;
    std::vector<std::pair<int64_t, int64_t>> pages;  // the page's number, and how many of the file's bytes it holds

    // Where the `at`-th of the file's bytes in the `index`-th page lies in the database, past the page's link to the
    // next.
    size_t ByteOf(size_t index, int64_t at) const {
        return static_cast<size_t>(pages.at(index).first - 1) * pageSize + 4 + static_cast<size_t>(at);
    }
};

FilePages PagesOfTheLargeFile(const std::filesystem::path& database) {
    Server::Database reading(database);
    FilePages found{static_cast<size_t>(reading.First("PRAGMA page_size")->Integer(0)), {}};
    for (const Server::Row& page : reading.Run(
             "SELECT pageno, payload FROM dbstat WHERE name = 'objects' AND pagetype = 'overflow' ORDER BY path"))
        found.pages.emplace_back(page.Integer(0), page.Integer(1));
    return found;
}

std::string FlipAt(std::string bytes, size_t at) {
    bytes.at(at) ^= 1;
    return bytes;
}

struct Damage {
    const char* name;
    std::string (*damage)(std::string, const FilePages& file);
    bool isInAStoredFile = false;  // which a backup's copy of that file mends, in place
};

// Ways that a database file is found damaged, as bytes made of its bytes.
const Damage kDamages[] = {
    {"a byte flipped at the start", [](std::string bytes, const FilePages&) { return FlipAt(bytes, 0); }},
    {"a byte flipped in the stored file's first page",
     [](std::string bytes, const FilePages& file) { return FlipAt(bytes, file.ByteOf(0, 0)); }, true},
    {"a byte flipped in the stored file's middle page",
     [](std::string bytes, const FilePages& file) {
         const size_t middle = file.pages.size() / 2;
         return FlipAt(bytes, file.ByteOf(middle, file.pages[middle].second / 2));
     },
     true},
    {"the stored file's last byte flipped, in its last page",
     [](std::string bytes, const FilePages& file) {
         return FlipAt(bytes, file.ByteOf(file.pages.size() - 1, file.pages.back().second - 1));
     },
     true},
    {"cut to one byte", [](std::string bytes, const FilePages&) { return bytes.substr(0, 1); }},
    {"cut to half", [](std::string bytes, const FilePages&) { return bytes.substr(0, bytes.size() / 2); }},
    {"emptied", [](std::string, const FilePages&) { return std::string(); }},
    {"random bytes", [](std::string bytes, const FilePages&) { return Noise(bytes.size(), 7); }},
    {"64 MiB of text",
     [](std::string, const FilePages&) {
         std::string text;
         while (text.size() < (64 << 20))
             text += "not a database at all\n";
         return text;
     }},
};

// One byte flipped inside `stored`, where `bytes` hold it.
std::string FlipInside(std::string bytes, const std::string& stored) {
    const size_t at = bytes.find(stored.substr(0, 64));
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        bytes[at + 100] ^= 1;
    return bytes;
}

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

using Backups = DamagedDatabase;

TEST_F(DamagedDatabase, IsKeptAsideAndTheBackupTakesItsPlace) {
    const Session player = NewPlayer();
    // Most of the file is then the save's bytes, as in a player's. A byte flipped in a page that holds them is found
    // only by their checksum.
    const Files files{{"appData.dat", "progress"}, {"allPlayerData.dat", Noise(200'000, 1)}};
    Save(player, files);
    service.reset();  // which takes a backup
    const FilePages file = PagesOfTheLargeFile(Database());
    ASSERT_GE(file.pages.size(), 3u);
    const std::string whole = Disk::Read(Database());
    int kept = 0;
    for (const auto& [name, damage, isInAStoredFile] : kDamages) {
        SCOPED_TRACE(name);
        const std::string damaged = damage(whole, file);
        ASSERT_TRUE(damaged != whole);
        ExpectError(isInAStoredFile ? "does not match its checksum. It is mended from the backup"
                                    : "The server's database");
        RestartOn(damaged);
        ExpectThere(player, files);
        if (isInAStoredFile) {
            EXPECT_FALSE(Disk::Exists(folder / fmt::format("state/server.db.damaged-{}", kept + 1)));
            continue;
        }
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

// A symbolic link in place of the database, its log or the log's index is never followed: what it leads to, outside the
// folder, is neither read nor written, and the link is moved aside as a damaged file is.
TEST_F(DamagedDatabase, ALinkInPlaceOfItOrOfItsLogIsMovedAsideAndTheServiceStarts) {
    const Session player = NewPlayer();
    const Files files{{"appData.dat", "progress"}};
    Save(player, files);
    service.reset();  // whose backup holds the save
    const std::filesystem::path outside = folder / "outside";
    const std::pair<const char*, const char*> kLinks[] = {
        {"server.db", "takes its place"},
        {"server.db-wal", "server.db-wal is a symbolic link"},
        {"server.db-shm", "server.db-shm is a symbolic link"},
    };
    for (const auto& [name, logged] : kLinks) {
        SCOPED_TRACE(name);
        const std::filesystem::path linked = folder / "state" / name;
        // A whole database, so that only the link tells it from the service's own.
        const std::filesystem::path target = outside / name;
        Disk::WriteAtomically(target, Disk::Read(Database()));
        std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        const auto mode = std::filesystem::status(target).permissions();
        const std::string bytes = Disk::Read(target);
        Disk::Delete(linked);
        std::filesystem::create_symlink(target, linked);

        ExpectError(logged);
        Restart();
        ExpectThere(player, files);
        service.reset();
        EXPECT_TRUE(Disk::Read(target) == bytes);
        EXPECT_EQ(std::filesystem::status(target).permissions(), mode);
        EXPECT_THAT(Disk::ListFiles(outside), testing::ElementsAre(target));
        const std::filesystem::path aside = linked.string() + ".damaged-1";
        EXPECT_TRUE(Disk::IsLink(aside));
        EXPECT_EQ(std::filesystem::read_symlink(aside), target);
        EXPECT_FALSE(Disk::IsLink(linked));
        Disk::DeleteFolder(outside);
    }
}

// Only the folder's own files are never followed: the way to the folder may pass through a link, as a home or a disk
// reached through one does, and the service serves and backs up there as anywhere.
TEST_F(DamagedDatabase, AFolderReachedThroughALinkServesAsAny) {
    service.reset();
    std::filesystem::create_symlink(".", folder / "through");
    const auto through = [&] {
        Server::Options options = Options();
        options.stateFolder = folder / "through/state";
        service.emplace(options);
    };
    through();
    const Session player = NewPlayer();
    const Files files{{"appData.dat", "progress"}};
    Save(player, files);
    service.reset();  // whose backup holds the save
    ExpectError("takes its place");
    Disk::WriteAtomically(Database(), "garbage");
    through();
    ExpectThere(player, files);
}

// A clean stop takes a backup of what was written since the last one.
TEST_F(DamagedDatabase, AfterACleanStopLosesNothing) {
    const Session player = NewPlayer();
    Save(player, {{"appData.dat", "old"}});
    Restart();
    const Files files{{"appData.dat", "new"}};
    Save(player, files);
    const Session later = NewPlayer();

    service.reset();
    ExpectError("takes its place");
    RestartOn("garbage");
    ExpectThere(player, files);
    EXPECT_EQ(Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", later.refreshToken}}).Outcome(), "200");
    // Nothing was written since, so the next stop takes none.
    const size_t backups = Disk::ListFiles(folder / "state/backups").size();
    service.reset();
    EXPECT_EQ(Disk::ListFiles(folder / "state/backups").size(), backups);
}

// As a crash leaves it: the state folder as it stood while the service ran, before the stop's backup.
TEST_F(DamagedDatabase, AfterACrashLosesWhatCameAfterTheLastBackup) {
    const Session player = NewPlayer();
    const Files old{{"appData.dat", "old"}};
    Save(player, old);
    Restart();
    Save(player, {{"appData.dat", "new"}});
    const Session later = NewPlayer();
    const auto backups = Disk::ListFiles(folder / "state/backups");

    service.reset();
    for (const auto& backup : Disk::ListFiles(folder / "state/backups")) {
        if (std::ranges::find(backups, backup) == backups.end())
            Disk::Delete(backup);
    }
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
        NewPlayer();
        Restart();  // whose stop takes a backup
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
    // Each start since took a whole backup, and so did each stop that followed a write: the rotation kept the newest.
    for (int start = 0; start < 4; ++start) {
        NewPlayer();
        Restart();
    }
    service.reset();
    ExpectError("takes its place");
    RestartOn("garbage");
    ExpectThere(player, files);
}

// Damage that is only in one stored file's bytes, or in one backup, costs no more than that: what else the state folder
// holds serves on.
TEST_F(DamagedDatabase, InAStoredFileOrABackupCostsNoMoreThanThat) {
    const std::filesystem::path backups = folder / "state/backups";
    const Files annsFiles{{"appData.dat", Noise(3000, 1)}};
    const Files bobsFiles{{"appData.dat", Noise(3000, 2)}};
    struct Case {
        const char* name;
        const char* logged;
        bool isInTheBackups;  // the stored file's byte flipped in every backup as well
        std::string (*backup)(std::string);
        Files annsLeft;
    };
    const Case kCases[] = {
        {"one stored file's byte", "It is mended from the backup server-3.db", false, nullptr, annsFiles},
        {"one stored file's byte, in the backups too", "No backup holds it whole, so it is dropped", true, nullptr, {}},
        {"the newest backup emptied", "The backup server-3.db is damaged", false,
         [](std::string) { return std::string(); }, annsFiles},
        {"the newest backup cut short", "The backup server-3.db is damaged", false,
         [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }, annsFiles},
    };
    for (const auto& [name, logged, isInTheBackups, backup, annsLeft] : kCases) {
        SCOPED_TRACE(name);
        service.reset();
        std::filesystem::remove_all(folder / "state");
        Restart();
        const Session ann = NewPlayer();
        const Session bob = NewPlayer();
        Save(ann, annsFiles);
        Save(bob, bobsFiles);
        const json annsManifest = Send("GET", ManifestPath(ann), ann.token).Json().at("id");
        Restart();
        NewPlayer();
        service.reset();  // which leaves three backups, the last from the stop
        ASSERT_EQ(Disk::ListFiles(backups).size(), 3u);
        const std::string& anns = annsFiles.at("appData.dat");
        const std::filesystem::path newest = backups / "server-3.db";
        std::string damagedBackup;
        if (backup) {
            damagedBackup = backup(Disk::Read(newest));
            Disk::WriteAtomically(newest, damagedBackup);
        } else {
            Disk::WriteAtomically(Database(), FlipInside(Disk::Read(Database()), anns));
        }
        // The first backup, of the new database, holds no file.
        for (const auto& file : isInTheBackups ? Disk::ListFiles(backups) : std::vector<std::filesystem::path>()) {
            if (file != backups / "server-1.db")
                Disk::WriteAtomically(file, FlipInside(Disk::Read(file), anns));
        }

        ExpectError(logged);
        if (isInTheBackups)
            ExpectError("is damaged, and kept as");
        Restart();
        for (const Session& player : {ann, bob})
            EXPECT_EQ(Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", player.refreshToken}}).Outcome(),
                      "200");
        EXPECT_EQ(Load(bob), bobsFiles);
        EXPECT_EQ(Load(ann), annsLeft);
        // A new id, so that a game that polls takes the manifest without the file.
        const json annsId = Send("GET", ManifestPath(ann), ann.token).Json().at("id");
        EXPECT_EQ(annsId != annsManifest, annsLeft != annsFiles) << annsId;
        // Which the game takes for no cloud save, and sends its own up.
        Save(ann, annsFiles);
        EXPECT_EQ(Load(ann), annsFiles);
        const std::filesystem::path aside = newest.string() + ".damaged-1";
        EXPECT_EQ(Disk::Exists(aside), backup || isInTheBackups);
        if (backup && Disk::Exists(aside))
            EXPECT_TRUE(Disk::Read(aside) == damagedBackup);
        // Out of the rotation, so that the whole ones stay.
        std::vector<std::filesystem::path> kept = Disk::ListFiles(backups);
        std::erase_if(kept, [](const auto& file) { return file.extension() != ".db"; });
        EXPECT_EQ(kept.size(), isInTheBackups ? 2u : 3u);
        for (const auto& file : kept)
            EXPECT_TRUE(Disk::Read(file).starts_with("SQLite format 3")) << file;
    }
}

// An entry of a player's cloud save that the integrity check cannot see as damage, as every stored file still matches
// its tag: one whose tag names no stored file, or whose size is not its file's, would refuse the game every check of
// the save, for good. It is mended as a damaged stored file is.
TEST_F(DamagedDatabase, AManifestEntryThatNamesNoStoredFileIsMendedOrDropped) {
    // Two of them with the same bytes, which are stored once.
    const Files annsFiles{
        {"appData.dat", "progress"}, {"allPlayerData.dat", Noise(3000, 1)}, {"copy.dat", Noise(3000, 1)}};
    struct Case {
        const char* name;
        Server::Sql damage;  // of the entry of allPlayerData.dat
        const char* logged;
        bool isMended;
        bool isBackupLost = false;
    };
    constexpr Server::Sql kOneMore = "UPDATE files SET size = size + 1 WHERE name = CAST('allPlayerData.dat' AS BLOB)";
    const Case kCases[] = {
        {"its tag's first digit changed",
         "UPDATE files SET tag = CAST(CASE substr(tag, 1, 1) WHEN '0' THEN '1' ELSE '0' END || substr(tag, 2) AS BLOB) "
         "WHERE name = CAST('allPlayerData.dat' AS BLOB)",
         "lists allPlayerData.dat under a tag that names no stored file. No backup holds that file whole", false},
        {"its stored file lost",
         "DELETE FROM objects WHERE tag = (SELECT tag FROM files WHERE name = CAST('allPlayerData.dat' AS BLOB))",
         "under a tag that names no stored file. It is mended from the backup server-2.db", true},
        // The backup's entry tells which of the two is wrong, as the stored file is whole by its tag.
        {"its size one more", kOneMore,
         "lists allPlayerData.dat with 3001 bytes, and the stored file that its tag names holds 3000. It is mended "
         "from the backup server-2.db",
         true},
        {"its size one more, with no backup", kOneMore,
         "holds 3000. No backup tells whether its tag or its size is wrong, so the entry is dropped", false, true},
    };
    for (const auto& [name, damage, logged, isMended, isBackupLost] : kCases) {
        SCOPED_TRACE(name);
        service.reset();
        std::filesystem::remove_all(folder / "state");
        Restart();
        const Session ann = NewPlayer();
        Save(ann, annsFiles);
        const json manifest = Send("GET", ManifestPath(ann), ann.token).Json().at("id");
        service.reset();  // whose backup holds the save
        {
            Server::Database database(Database());
            database.Run(damage);
            ASSERT_EQ(database.Changes(), 1);
            ASSERT_EQ(database.First("PRAGMA integrity_check")->Text(0), "ok");
        }
        if (isBackupLost)
            Disk::DeleteFolder(folder / "state/backups");

        ExpectError(logged);
        Restart();
        Files left = annsFiles;
        if (!isMended)
            left.erase("allPlayerData.dat");
        EXPECT_TRUE(Load(ann) == left);
        // A new id without the file, so that a game that polls takes it, and sends the file again.
        EXPECT_EQ(Send("GET", ManifestPath(ann), ann.token).Json().at("id") == manifest, isMended);
        Save(ann, annsFiles);
        EXPECT_TRUE(Load(ann) == annsFiles);
    }
}

// The database's structure damaged, and a byte flipped in one stored file of the newest backup: that backup still takes
// its place, as what it holds else is whole, and the file is mended from the backup before it.
TEST_F(DamagedDatabase, AndAStoredFileInTheNewestBackupCostsNoMoreThanThatFile) {
    const Session ann = NewPlayer();
    const Files annsFiles{{"appData.dat", Noise(3000, 1)}};
    Save(ann, annsFiles);
    Restart();
    const Session bob = NewPlayer();
    service.reset();  // whose backup, the newest, alone knows Bob
    const auto backups = Disk::ListFiles(folder / "state/backups");
    const std::filesystem::path newest = backups.back();
    Disk::WriteAtomically(newest, FlipInside(Disk::Read(newest), annsFiles.at("appData.dat")));

    ExpectError(fmt::format("the backup {} takes its place", newest.filename().string()));
    ExpectError(fmt::format("It is mended from the backup {}", backups[backups.size() - 2].filename().string()));
    ExpectError(fmt::format("The backup {} is damaged", newest.filename().string()));
    RestartOn("garbage");
    ExpectThere(ann, annsFiles);
    EXPECT_EQ(Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", bob.refreshToken}}).Outcome(), "200");
}

// Twenty players, each with a committed file, and a clean stop: a byte of one player's file then changed.
TEST_F(DamagedDatabase, InOneStoredFileOfTwentyPlayersCostsOnlyThatFile) {
    std::vector<std::pair<Session, Files>> players;
    for (unsigned index = 0; index < 20; ++index) {
        players.emplace_back(NewPlayer(), Files{{"appData.dat", Noise(3 << 10, index)}});
        Save(players.back().first, players.back().second);
    }
    const std::string& damaged = players[7].second.at("appData.dat");
    const auto expectThere = [&](size_t lost) {
        for (size_t index = 0; index < players.size(); ++index) {
            const auto& [player, files] = players[index];
            const Answer renewed = Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", player.refreshToken}});
            ASSERT_EQ(renewed.Outcome(), "200") << index;
            const Session session{player.id, renewed.Json().at("access_token"), {}};
            EXPECT_EQ(Load(session), index == lost ? Files() : files) << index;
        }
    };
    // A backup's copy of the file mends it: the stop took one.
    service.reset();
    Disk::WriteAtomically(Database(), FlipInside(Disk::Read(Database()), damaged));
    ExpectError("The stored file appData.dat of player 100000008 does not match its checksum. It is mended");
    Restart();
    expectThere(players.size());

    // Without one, the file alone is lost, and its player commits again.
    service.reset();
    for (const auto& file : Disk::ListFiles(folder / "state/backups")) {
        // The first, of the new database, holds no file.
        if (file.filename() != "server-1.db")
            Disk::WriteAtomically(file, FlipInside(Disk::Read(file), damaged));
    }
    Disk::WriteAtomically(Database(), FlipInside(Disk::Read(Database()), damaged));
    ExpectError("The stored file appData.dat of player 100000008 does not match its checksum. No backup holds it");
    ExpectError("is damaged, and kept as");
    Restart();
    expectThere(7);
    Session& player = players[7].first;
    player.token =
        Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", player.refreshToken}}).Json().at("access_token");
    Save(player, players[7].second);
    expectThere(players.size());
}

TEST_F(Backups, AreTakenDailyAndAtAStopAfterWritesAndTheLastThreeKept) {
    const auto backups = [&] { return Disk::ListFiles(folder / "state/backups").size(); };
    EXPECT_EQ(backups(), 1u);
    const Session player = NewPlayer();
    Pass(86'399);
    NewPlayer();
    EXPECT_EQ(backups(), 1u);
    Pass(1);
    NewPlayer();
    EXPECT_EQ(backups(), 2u);
    for (int start = 0; start < 4; ++start) {
        NewPlayer();
        Restart();
    }
    const auto kept = Disk::ListFiles(folder / "state/backups");
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.front().filename(), "server-4.db");
}

// Damage that comes while the service runs is found by the day's check. Damage to the structure is not backed up, so
// the backups that can mend it stay; a stored file's bytes are mended from a backup's copy there and then.
TEST_F(DamagedDatabase, WhileRunningIsNotBackedUp) {
    const Session player = NewPlayer();
    // Larger than SQLite's cache, so that most of it is read from the file again.
    const Files files{{"appData.dat", "progress"}, {"allPlayerData.dat", Noise(3'000'000, 2)}};
    Save(player, files);
    // Where in each page of the middle third: the link that begins a page of the large file, or its bytes.
    const std::pair<const char*, int> kPlaces[] = {{"the links between pages", 0}, {"a stored file's bytes", 2000}};
    for (const auto& [name, at] : kPlaces) {
        SCOPED_TRACE(name);
        Restart();
        {
            std::fstream file(folder / "state/server.db", std::ios::in | std::ios::out | std::ios::binary);
            file.seekg(0, std::ios::end);
            const int64_t size = file.tellg();
            for (int64_t page = size / 4096 / 3; page < size / 4096 * 2 / 3; ++page) {
                file.seekp(page * 4096 + at);
                file.put('\x5A');
            }
        }
        const size_t backups = Disk::ListFiles(folder / "state/backups").size();
        Pass(86'400);
        if (at == 0) {
            ExpectError("The server's database is damaged");
            NewPlayer();
            EXPECT_THAT(Logged(Base::Log::Level::Error), testing::Contains(testing::HasSubstr("is damaged")));
            EXPECT_EQ(Disk::ListFiles(folder / "state/backups").size(), backups);
            service.reset();
            ExpectError("takes its place");
            Restart();
        } else {
            ExpectError("allPlayerData.dat of player 100000001 does not match its checksum. It is mended from");
            NewPlayer();
            EXPECT_EQ(Disk::ListFiles(folder / "state/backups").size(), std::min<size_t>(backups + 1, 3));
        }
        const json renewed = Send("POST", "/basic/auth/refresh", {}, {{"refresh_token", player.refreshToken}}).Json();
        EXPECT_EQ(Load({player.id, renewed.at("access_token"), {}}), files);
    }
}

// Where the next backup would go, it refused every later one.
TEST_F(Backups, AFolderAmongThemIsSetAsideAndBackupsGoOn) {
    const std::filesystem::path backups = folder / "state/backups";
    NewPlayer();
    service.reset();
    Disk::MakeFolders(backups / "server-3.db/inside");
    ExpectError("The backup server-3.db is a folder");
    Restart();
    EXPECT_TRUE(Disk::IsFolder(backups / "server-3.db.damaged-1/inside"));
    EXPECT_FALSE(Disk::IsFolder(backups / "server-3.db"));
    NewPlayer();
    Restart();
    EXPECT_THAT(Disk::ListFiles(backups),
                testing::ElementsAre(backups / "server-1.db", backups / "server-2.db", backups / "server-3.db"));
}

// The day's backup is taken in a request's turn, so a backup found whole is read again then only once it has changed.
// One damaged in place, with its size and its time as they were, is found at the next start.
TEST_F(Backups, TheDaysReadsAgainOnlyThoseThatChanged) {
    const std::filesystem::path backups = folder / "state/backups";
    const std::filesystem::path first = backups / "server-1.db";
    const std::filesystem::path second = backups / "server-2.db";
    NewPlayer();
    Pass(86'400);
    NewPlayer();
    ASSERT_TRUE(Disk::Exists(second));
    const auto written = std::filesystem::last_write_time(first);
    Disk::WriteAtomically(first, Noise(std::filesystem::file_size(first), 3));
    std::filesystem::last_write_time(first, written);
    Pass(86'400);
    NewPlayer();
    EXPECT_TRUE(Disk::Exists(backups / "server-3.db"));
    EXPECT_TRUE(Disk::Exists(first));

    Disk::WriteAtomically(second, "");
    ExpectError("The backup server-2.db is damaged");
    Pass(86'400);
    NewPlayer();
    EXPECT_TRUE(Disk::Exists(second.string() + ".damaged-1"));

    ExpectError("The backup server-1.db is damaged");
    NewPlayer();
    Restart();
    EXPECT_TRUE(Disk::Exists(first.string() + ".damaged-1"));
    std::vector<std::filesystem::path> kept = Disk::ListFiles(backups);
    std::erase_if(kept, [](const auto& file) { return file.extension() != ".db"; });
    EXPECT_THAT(kept, testing::ElementsAre(backups / "server-3.db", backups / "server-4.db", backups / "server-5.db"));
}

// The errors that name `text`.
size_t ErrorsNaming(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(
        Logged(Base::Log::Level::Error), [&](const std::string& line) { return Base::Contains(line, text); }));
}

// One that SQLite cannot open or read says no more of the database than a damaged one: it is set aside with one error,
// and the backups go on.
TEST_F(Backups, OneThatCannotBeOpenedOrReadIsSetAsideAndTheNextIsTaken) {
    const std::filesystem::path backups = folder / "state/backups";
    struct Case {
        const char* name;
        const char* backup;  // the one that cannot serve
        void (*make)(const std::filesystem::path& backup);
    };
    const Case kCases[] = {
        {"a link that leads nowhere", "server-9.db",
         [](const std::filesystem::path& backup) {
             std::filesystem::create_symlink(backup.parent_path() / "nowhere", backup);
         }},
        {"a folder where its log would be", "server-3.db",
         [](const std::filesystem::path& backup) { Disk::MakeFolders(backup.string() + "-wal/inside"); }},
        {"one that may not be read", "server-3.db",
         [](const std::filesystem::path& backup) {
             std::filesystem::permissions(backup, std::filesystem::perms::none);
         }},
    };
    for (const auto& [name, backup, make] : kCases) {
        SCOPED_TRACE(name);
        // Anyone may read anything as root.
        if (std::string_view(name) == "one that may not be read" && geteuid() == 0)
            continue;
        service.reset();
        std::filesystem::remove_all(folder / "state");
        Restart();
        NewPlayer();
        Restart();
        NewPlayer();
        service.reset();  // which leaves three backups
        ASSERT_EQ(Disk::ListFiles(backups).size(), 3u);
        make(backups / backup);
        // The log runs on over the cases, two of which find the same name unfit.
        const size_t errorsBefore = ErrorsNaming(fmt::format("The backup {}", backup));

        const std::filesystem::path aside = backups / fmt::format("{}.damaged-1", backup);
        ExpectError(fmt::format("kept as {}, out of the rotation", aside.filename().string()));
        Restart();
        const Session player = NewPlayer();
        service.reset();
        EXPECT_EQ(ErrorsNaming(fmt::format("The backup {}", backup)), errorsBefore + 1);
        EXPECT_TRUE(Disk::IsLink(aside) || Disk::Exists(aside));
        EXPECT_TRUE(Disk::Exists(backups / "server-4.db"));
        // Each later backup is taken too, and the newest restores all that was answered.
        ExpectError("takes its place");
        RestartOn("garbage");
        EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Outcome(), "200");
        std::vector<std::filesystem::path> standing = Disk::ListFiles(backups);
        std::erase_if(standing, [](const auto& file) { return file.extension() != ".db"; });
        EXPECT_EQ(standing.size(), 3u);
    }
}

// Three cycles of a start, one write and a stop leave three states in the three backups kept: a start copies no
// database that nothing changed since the stop's backup, or the copy would push a state out.
TEST_F(Backups, AStartCopiesNoDatabaseUnchangedSinceTheNewest) {
    const std::filesystem::path backups = folder / "state/backups";
    const auto states = [&] {
        std::set<std::string> distinct;
        for (const auto& file : Disk::ListFiles(backups))
            distinct.insert(Base::Hashes::Sha256(Disk::Read(file)));
        return distinct.size();
    };
    for (int cycle = 0; cycle < 3; ++cycle) {
        Restart();
        NewPlayer();
        service.reset();
    }
    EXPECT_EQ(Disk::ListFiles(backups).size(), 3u);
    EXPECT_EQ(states(), 3u);
    Restart();
    service.reset();
    EXPECT_FALSE(Disk::Exists(backups / "server-5.db"));
    // A start that restores one still takes a backup of it.
    ExpectError("takes its place");
    RestartOn("garbage");
    EXPECT_TRUE(Disk::Exists(backups / "server-5.db"));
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

// A disk with no room refuses the index that reading each backup makes beside it, which says nothing of the backups:
// they stay where they are, and the next start that needs one restores it.
TEST_F(Backups, ThatCannotBeReadForWantOfRoomStayInTheRotation) {
    const std::filesystem::path backups = folder / "state/backups";
    NewPlayer();
    Restart();
    const Session player = NewPlayer();
    Restart();  // which leaves three backups, the newest holding the player
    NewPlayer();
    ASSERT_EQ(Disk::ListFiles(backups).size(), 3u);
    const auto kept = Disk::ListFiles(backups);

    // No file of the process may grow past 16 KiB, as no file of a full disk may grow.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{16 << 10, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    ExpectError("server-1.db cannot be read for now, and is left where it is");
    ExpectError("server-2.db cannot be read for now, and is left where it is");
    ExpectError("server-3.db cannot be read for now, and is left where it is");
    ExpectError("No backup could be taken at the stop");
    service.reset();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, ignored);

    std::vector<std::filesystem::path> standing = Disk::ListFiles(backups);
    std::erase_if(standing, [](const auto& file) { return file.extension() != ".db"; });
    EXPECT_EQ(standing, kept);
    ExpectError("the backup server-3.db takes its place");
    RestartOn("garbage");
    EXPECT_EQ(Send("GET", "/basic/accounts/me", player.token).Outcome(), "200");
}

}  // namespace
}  // namespace Testing
