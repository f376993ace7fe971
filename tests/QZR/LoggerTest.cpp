#include "QZR/Logging/Logger.h"

#include "Base/Files.h"
#include "Base/Text.h"
#include "QZR/Logging/QZRLogHandler.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace QZR {
namespace {

using Base::Log::Level;
using testing::ElementsAre;
using CategoryLogger = Testing::EngineTest;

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
        for (const std::string_view line : Base::Split(Base::Files::Read(dataFolder / file), '\n')) {
            if (line.starts_with("[LoggerTest]"))
                own.emplace_back(line);
        }
        return own;
    };
    EXPECT_THAT(lines("orbix.log"), ElementsAre("[LoggerTest] seven"));
    EXPECT_THAT(lines("orbix.1.log"), ElementsAre("[LoggerTest] six"));
    EXPECT_THAT(lines("orbix.4.log"), ElementsAre("[LoggerTest] three"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "orbix.5.log"));
    EXPECT_FALSE(Base::Files::Read(dataFolder / "orbix.log").starts_with("[LoggerTest]"))
        << "the file begins with the run, before the first line that the logger is asked for";

    Testing::ExpectError("loading: disk full");
    Logger::GetQZRHandler()->LogException(Base::Error("disk full"), "loading");
    EXPECT_TRUE(Base::Files::Read(dataFolder / "orbix.log").ends_with("[Exception] disk full - loading\n"));
    EXPECT_TRUE(std::ranges::none_of(Logger::GetQZRHandler()->Logs(), [](const auto& log) {
        return log.message.find("disk full") != std::string::npos;
    })) << "an exception is passed on, not kept";
}

TEST_F(CategoryLogger, ARunsFileStopsAtItsBoundAndSaysSo) {
    // The game's own handler would write the same lines to the same file.
    if (const auto shipped = Logger::GetQZRHandler())
        shipped->SetWritesFile(false);
    std::filesystem::remove(dataFolder / "orbix.log");
    QZRLogHandler handler({.keptRuns = 2, .mostBytes = 40});
    handler.SetWritesFile(true);
    for (const char* line : {"0123456789", "0123456789", "0123456789", "0123456789", "more"})
        handler.Write(Level::Info, line);
    EXPECT_EQ(Base::Files::Read(dataFolder / "orbix.log"),
              "0123456789\n0123456789\n0123456789\n[Logger] The log stops here, at its bound of 40 bytes for a run.\n");

    // A run that writes nothing to its file leaves the earlier ones where they are.
    QZRLogHandler unwritten({.keptRuns = 2});
    unwritten.Write(Level::Info, "kept in memory");
    QZRLogHandler next({.keptRuns = 2});
    next.SetWritesFile(true);
    next.Write(Level::Info, "next");
    EXPECT_EQ(Base::Files::Read(dataFolder / "orbix.log"), "next\n");
    EXPECT_THAT(Base::Files::Read(dataFolder / "orbix.1.log"), testing::HasSubstr("stops here"));
}

}  // namespace

}  // namespace QZR
