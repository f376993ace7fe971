#include "QZR/Logging/Logger.h"

#include "Base/Files.h"
#include "Base/Text.h"
#include "QZR/Logging/QZRLogHandler.h"
#include "Support/Base/TemporaryFolder.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace QZR {
namespace {

using Base::Log::Level;
using testing::ElementsAre;
using testing::HasSubstr;
using CategoryLogger = Testing::EngineTest;

// The lines of a file of the log without their times, each of which must be there.
std::vector<std::string> Untimed(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    for (const std::string_view line : Base::Split(Base::Files::Read(file), '\n')) {
        if (line.empty())
            continue;
        EXPECT_THAT(std::string(line), testing::MatchesRegex(R"(2027-01-04 09:00:[0-9][0-9]\.[0-9][0-9][0-9] .*)"));
        lines.emplace_back(line.substr(std::min(line.size(), size_t{24})));
    }
    return lines;
}

TEST_F(CategoryLogger, NamesTheSourceAndTheCategories) {
    Logger::Warning("a {b}", {"Cloud", "Save"});
    EXPECT_THAT(Testing::Logged(Level::Warning), ElementsAre("[LoggerTest][Cloud][Save] a (b)"));
    EXPECT_THAT(Logger::GetQZRHandler()->Logs().back().categories, ElementsAre("LoggerTest", "Cloud", "Save"));
    EXPECT_EQ(Logger::BuildMessage("x", {}, "C:\\a.b\\Shop.Offers.cpp"), "[Shop] x");

    EXPECT_THAT(QZRLogHandler::ParseCategories("123456789[a] ] [b] [c"), ElementsAre("a", "b"));
    EXPECT_THAT(QZRLogHandler::ParseCategories("1234567890[a]"), ElementsAre("<No-Category>"));
}

TEST_F(CategoryLogger, KeepsTheFirstAndTheLatestLinesOfEveryThread) {
    const auto handler = Logger::GetQZRHandler();
    handler->ClearAllLogs();
    Base::Log::Info("first");
    Base::Log::Info("second");
    const auto flood = [](int count) {
        for (int line = 0; line < count; ++line)
            Base::Log::Info("more");
    };
    std::jthread writer(flood, 5000);
    flood(4999);
    writer.join();

    const auto logs = handler->Logs();
    ASSERT_EQ(logs.size(), 10000);
    EXPECT_EQ(logs[0].message, "first");
    EXPECT_EQ(logs[1].message, "more");
}

TEST_F(CategoryLogger, AMutedCategoryIsHiddenUntilRestored) {
    const auto handler = Logger::GetQZRHandler();
    handler->SetFiltersLogs(true);
    Base::Log::Warning("[Ads] 1");
    handler->MuteAllFilter();
    Base::Log::Warning("[Ads] 2");
    Base::Log::Warning("[Ads][Shop] 3");
    handler->RestoreAllFilters();
    Base::Log::Warning("[Ads] 4");
    EXPECT_THAT(Testing::Logged(Level::Warning), ElementsAre("[Ads] 1", "[Ads][Shop] 3", "[Ads] 4"));
}

TEST_F(CategoryLogger, EachRunHasAFileAndTheLastFewAreKept) {
    Logger::Log("unwritten");
    WriteAsset("data/LoggerConfig.json", R"({"doEnableLogger": true, "doWriteLogsInFile": true})");
    for (const char* line : {"one {1}", "two", "three", "four", "five", "six", "seven"}) {
        Restart();
        Logger::Log(line);
    }
    // Five runs stay, the latest in orbix.log, each from its start.
    const auto lines = [&](const char* file) {
        std::vector<std::string> own;
        for (const std::string& line : Untimed(dataFolder / file)) {
            if (line.starts_with("[LoggerTest]"))
                own.push_back(line);
        }
        return own;
    };
    EXPECT_THAT(lines("orbix.log"), ElementsAre("[LoggerTest] seven"));
    EXPECT_THAT(lines("orbix.1.log"), ElementsAre("[LoggerTest] six"));
    EXPECT_THAT(lines("orbix.4.log"), ElementsAre("[LoggerTest] three"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "orbix.5.log"));
    EXPECT_FALSE(Untimed(dataFolder / "orbix.log").front().starts_with("[LoggerTest]"))
        << "the file begins with the run, before the first line that the logger is asked for";

    Testing::ExpectError("loading: disk full");
    Logger::GetQZRHandler()->LogException(Base::Error("disk full"), "loading");
    EXPECT_TRUE(Base::Files::Read(dataFolder / "orbix.log").ends_with("[Exception] disk full - loading\n"));
    EXPECT_TRUE(std::ranges::none_of(Logger::GetQZRHandler()->Logs(), [](const auto& log) {
        return log.message.find("disk full") != std::string::npos;
    })) << "an exception is passed on, not kept";
}

// A start may wait for its window without a limit, before any scene: the run's file is begun as the runtime opens, and
// the run before is moved along, so that the file of that start is its own.
TEST_F(CategoryLogger, ARunsFileBeginsAsTheRuntimeOpens) {
    WriteAsset("data/LoggerConfig.json", R"({"doEnableLogger": true, "doWriteLogsInFile": true})");
    Restart();
    Logger::Log("the run before");
    Reopen();
    EXPECT_THAT(Base::Files::Read(dataFolder / "orbix.1.log"), HasSubstr("[LoggerTest] the run before"));
    EXPECT_THAT(Base::Files::Read(dataFolder / "orbix.log"), testing::Not(HasSubstr("the run before")));
}

TEST_F(CategoryLogger, ARunsFileStopsAtItsBoundAndSaysSo) {
    // The game's own handler would write the same lines to the same file.
    if (const auto shipped = Logger::GetQZRHandler())
        shipped->SetWritesFile(false);
    std::filesystem::remove(dataFolder / "orbix.log");
    // Each line is 24 bytes of time and 11 of its own.
    QZRLogHandler handler({.keptRuns = 2, .mostBytes = 110});
    handler.SetWritesFile(true);
    for (const char* line : {"0123456789", "0123456789", "0123456789", "0123456789", "more"}) {
        handler.Write(Level::Info, line);
        RunSeconds(1.25);
    }
    EXPECT_EQ(Base::Files::Read(dataFolder / "orbix.log"),
              "2027-01-04 09:00:00.000 0123456789\n"
              "2027-01-04 09:00:01.250 0123456789\n"
              "2027-01-04 09:00:02.500 0123456789\n"
              "2027-01-04 09:00:03.750 [Logger] The log stops here, at its bound of 110 bytes for a run.\n");

    // A run that writes nothing to its file leaves the earlier ones where they are.
    QZRLogHandler unwritten({.keptRuns = 2});
    unwritten.Write(Level::Info, "kept in memory");
    // One that writes its file begins it at once, before its first line, as a start that hangs there has it.
    QZRLogHandler next({.keptRuns = 2});
    next.SetWritesFile(true);
    EXPECT_THAT(Base::Files::Read(dataFolder / "orbix.1.log"), HasSubstr("stops here"));
    EXPECT_EQ(Base::Files::Read(dataFolder / "orbix.log"), "");
    next.Write(Level::Info, "next, on\ntwo lines");
    EXPECT_THAT(Untimed(dataFolder / "orbix.log"), ElementsAre("next, on", "two lines"));
}

// The earlier run's file, or a link, that cannot be moved aside (the names of the runs before taken by folders) is
// never written over, nor what the link points to: the run goes without a file and says so once. A link that can be
// moved moves along with the runs, and the new file is made beside it.
TEST_F(CategoryLogger, ARunsFileIsNeverWrittenThroughALinkNorOverWhatCouldNotBeMovedAside) {
    if (const auto shipped = Logger::GetQZRHandler())
        shipped->SetWritesFile(false);
    const Testing::TemporaryFolder elsewhere;
    const std::filesystem::path log = dataFolder / "orbix.log", before = dataFolder / "orbix.1.log";
    const auto run = [](std::string_view line) {
        QZRLogHandler handler({.keptRuns = 2});
        handler.SetWritesFile(true);
        handler.Write(Level::Info, line);
        handler.Write(Level::Info, line);
    };
    std::filesystem::remove(log);
    Base::Files::WriteAtomically(elsewhere / "theirs", "theirs\n");
    std::filesystem::create_symlink(elsewhere / "theirs", log);

    run("moved");
    EXPECT_TRUE(std::filesystem::is_symlink(before));
    EXPECT_THAT(Untimed(log), ElementsAre("moved", "moved"));

    std::filesystem::remove(before);
    std::filesystem::create_directories(before / "inside");
    for (const bool isLink : {true, false}) {
        SCOPED_TRACE(isLink ? "a link" : "a file");
        std::filesystem::remove(log);
        if (isLink)
            std::filesystem::create_symlink(elsewhere / "theirs", log);
        else
            Base::Files::WriteAtomically(log, "the run before\n");
        const size_t warnings = Testing::Logged(Level::Warning).size();
        run("lost");
        EXPECT_EQ(std::filesystem::is_symlink(log), isLink);
        EXPECT_EQ(Base::Files::Read(log), isLink ? "theirs\n" : "the run before\n");
        const std::vector<std::string> said = Testing::Logged(Level::Warning);
        ASSERT_EQ(said.size(), warnings + 1);
        EXPECT_THAT(said.back(), HasSubstr("This run's log has no file"));
        EXPECT_THAT(said.back(), HasSubstr("orbix.log cannot be moved aside"));
    }
    EXPECT_EQ(Base::Files::Read(elsewhere / "theirs"), "theirs\n");
}

}  // namespace

}  // namespace QZR
