#include "QZR/Logging/Logger.h"

#include "Base/Files.h"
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

TEST_F(CategoryLogger, EveryRunAddsToTheDaysFile) {
    Logger::Log("unwritten");
    WriteAsset("data/LoggerConfig.json", R"({"doEnableLogger": true, "doWriteLogsInFile": true})");
    for (const char* line : {"one {1}", "two"}) {
        Restart();
        Logger::Log(line);
    }
    EXPECT_EQ(Base::Files::Read(dataFolder / "logs_2027_01_04.txt"), "[LoggerTest] one {1}\n[LoggerTest] two\n");

    Testing::ExpectError("loading: disk full");
    Logger::GetQZRHandler()->LogException(Base::Error("disk full"), "loading");
    EXPECT_TRUE(Base::Files::Read(dataFolder / "logs_2027_01_04.txt").ends_with("[Exception] disk full - loading\n"));
    EXPECT_TRUE(std::ranges::none_of(Logger::GetQZRHandler()->Logs(), [](const auto& log) {
        return log.message.find("disk full") != std::string::npos;
    })) << "an exception is passed on, not kept";
}

}  // namespace

}  // namespace QZR
