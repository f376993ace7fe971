#include "Base/Files.h"
#include "Server/StateFile.h"
#include "Support/Base/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Testing {
namespace {

namespace Disk = Base::Files;

// A database driven by SQLite alone, so that each log it leaves is one that SQLite itself wrote and would play.
class Session {
public:
    Session(const std::filesystem::path& file, int pageSize, int autoCheckpoint) : file(file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
        Run(fmt::format("PRAGMA page_size = {}", pageSize));
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
        Run(fmt::format("PRAGMA wal_autocheckpoint = {}", autoCheckpoint));
        Run("PRAGMA journal_size_limit = 1048576");
    }
    Session(const Session&) = delete;
    ~Session() { sqlite3_close(connection); }

    void Run(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }

    std::string Log() const { return Disk::Read(file.string() + "-wal"); }

private:
    std::filesystem::path file;
    sqlite3* connection = nullptr;
};

size_t PageSize(const std::string& log) {
    size_t page = 0;
    for (int at = 8; at < 12; ++at)
        page = page << 8 | static_cast<unsigned char>(log[at]);
    return page;
}

Server::LogReading Read(const TemporaryFolder& folder, const std::string& log) {
    const std::filesystem::path copy = folder.Path() / "copy-wal";
    Disk::WriteAtomically(copy, log);
    return Server::ReadLog(copy);
}

// Small and large commits, a transaction that spills its pages into the log before it commits, deletions, and logs
// begun again after a checkpoint over the frames of a longer one, at each page size and checkpoint policy: every log
// that SQLite leaves after a commit is whole.
TEST(ServerLog, EveryLogThatSQLiteLeavesIsWhole) {
    for (const int pageSize : {512, 1024, 4096, 65536}) {
        for (const int autoCheckpoint : {1, 0, 1000}) {
            SCOPED_TRACE(fmt::format("page size {}, checkpoint every {} pages", pageSize, autoCheckpoint));
            const TemporaryFolder folder;
            Session session(folder.Path() / "test.db", pageSize, autoCheckpoint);
            int64_t logs = 0;
            const auto expectWhole = [&](std::string_view step) {
                const std::string log = session.Log();
                const Server::LogReading reading = Read(folder, log);
                EXPECT_FALSE(reading.damage) << step << ": " << reading.damage.value_or("");
                logs += log.empty() ? 0 : 1;
            };
            session.Run("CREATE TABLE rows (id INTEGER PRIMARY KEY, body BLOB); CREATE INDEX bodies ON rows (body)");
            expectWhole("the schema");
            for (int round = 0; round < 6; ++round) {
                for (int row = 0; row < 5; ++row) {
                    session.Run(fmt::format("INSERT INTO rows (body) VALUES (randomblob({}))", 10 + row * 300));
                    expectWhole("a small commit");
                }
                session.Run("PRAGMA cache_size = 4");
                session.Run(fmt::format("BEGIN; INSERT INTO rows (body) SELECT randomblob({}) FROM rows LIMIT 80; "
                                        "COMMIT",
                                        700 + round * 900));
                session.Run("PRAGMA cache_size = -2000");
                expectWhole("a large commit");
                session.Run(fmt::format("DELETE FROM rows WHERE id % {} = 0", 2 + round));
                expectWhole("a deletion");
                session.Run("PRAGMA wal_checkpoint(PASSIVE)");
                session.Run("UPDATE rows SET body = randomblob(5) WHERE id = (SELECT min(id) FROM rows)");
                expectWhole("a commit over the frames of a checkpointed log");
            }
            EXPECT_GT(logs, 30);
        }
    }
}

// Two logs as the service leaves them, each commit checkpointed: a large commit, then a small one written over the
// start of its frames. A kill between a frame's header and its page leaves the header new and the page old.
class TornServerLog : public testing::Test {
protected:
    void SetUp() override {
        Session session(folder.Path() / "test.db", 4096, 1);
        session.Run("CREATE TABLE a (body BLOB); CREATE TABLE b (body BLOB)");
        session.Run("INSERT INTO a SELECT randomblob(3000) FROM (SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 "
                    "UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8)");
        large = session.Log();
        session.Run("BEGIN; INSERT INTO a VALUES (x'01'); INSERT INTO b VALUES (x'02'); COMMIT");
        small = session.Log();
        frame = 24 + PageSize(small);
        ASSERT_EQ(small.size(), large.size());
    }

    // The log as a kill while the small commit wrote its frame `number` (from 1) would leave it.
    std::string TornAt(int64_t number) const {
        const size_t page = 32 + (number - 1) * frame + 24;
        std::string torn = small;
        torn.replace(page, frame - 24, large.substr(page, frame - 24));
        return torn;
    }

    int64_t SmallFrames() const { return Read(folder, small).frames; }

    TemporaryFolder folder;
    std::string large;
    std::string small;
    size_t frame = 0;
};

TEST_F(TornServerLog, ItsLastFrameTornIsNoDamage) {
    const int64_t frames = SmallFrames();
    ASSERT_GE(frames, 2);
    const Server::LogReading reading = Read(folder, TornAt(frames));
    EXPECT_FALSE(reading.damage) << reading.damage.value_or("");
    EXPECT_EQ(reading.frames, frames);
}

TEST_F(TornServerLog, AFrameThatFailsBeforeOthersOfItsGenerationIsDamage) {
    const Server::LogReading reading = Read(folder, TornAt(1));
    EXPECT_EQ(reading.damage, "frame 1 does not match its checksum");
}

// Where commits that no checkpoint took stand before it, a damaged last commit may have been answered and taken into
// the database: the older frames played over it would mix two states.
TEST(ServerLog, ALastCommitThatFailsAfterOthersIsDamage) {
    const TemporaryFolder folder;
    Session session(folder.Path() / "test.db", 1024, 0);
    session.Run("CREATE TABLE a (body BLOB)");
    session.Run("INSERT INTO a VALUES (randomblob(100))");
    std::string log = session.Log();
    log[log.size() - 10] ^= 1;
    const Server::LogReading reading = Read(folder, log);
    ASSERT_TRUE(reading.damage);
    EXPECT_EQ(reading.commits, 2);
}

}  // namespace
}  // namespace Testing
