/*
 * Exercises the debugging helpers in a running engine: the frame-rate presets, the log file
 * writer, the log viewer's switch, the line-drawn shapes and the small test scripts. The tests
 * spawn what they need and then step frames or seconds, because much of the work happens as the
 * engine updates. The log, the debug lines and the game-loaded event are shared by whatever runs
 * in the process.
 */
#include "Game/Debug/DebugComponents.h"

#include "Base/Files.h"
#include "Engine/Application.h"
#include "Engine/Gui/DebugLines.h"
#include "Game/Core/GameManager.h"
#include "Game/Debug/LoggerTestScript.h"
#include "Game/Debug/TestScripts.h"
#include "QZR/Debug/DebugTools.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::HasSubstr;

// Counted by a plain function, so that the same address can be handed to Add and later to Remove.
int heardOfLoading = 0;
void HearOfLoading() {
    ++heardOfLoading;
}

class DebugComponents : public Testing::EngineTest {};

TEST_F(DebugComponents, TheFrameRateHandlerCapsAndMarksItsPreset) {
    FPSHandler& handler = Spawn<FPSHandler>();
    RunFrames(2);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    handler.Set120FPS();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 120);
    // The mark follows the latest choice: after Set120FPS index 12 is green while index 3 is
    // white.
    EXPECT_EQ(handler.ButtonColor(12), (Base::Color{0, 1, 0, 1}));
    EXPECT_EQ(handler.ButtonColor(3), Base::kWhite);
    EXPECT_GT(handler.FPS, 0);
}

TEST_F(DebugComponents, TheLogFileGetsEveryEntryAndLetsGoOfTheLogWhenDestroyed) {
    LoggerFileManager& logger = Spawn<LoggerFileManager>();
    RunFrames(1);
    for (int line = 0; line < 11; ++line)
        Base::Log::Warning("line {}", line);
    // Eleven waiting entries are written on the very next frame, without the half-second wait that
    // a lone message may need.
    RunFrames(1);
    ASSERT_EQ(logger.FileContents().size(), 11u);
    EXPECT_EQ(logger.FileContents()[0], "Warning\nline 0\n");
    // The flush's own message waits for the next one.
    EXPECT_EQ(logger.Waiting(), 1u);
    const std::string file = Base::Files::Read(Engine::Application::DataFolder() / "output.txt");
    EXPECT_THAT(file, HasSubstr("Warning\nline 10\n"));

    // A single message goes within half a second.
    Base::Log::Warning("alone");
    RunSeconds(0.6);
    EXPECT_THAT(logger.FileContents().back(), HasSubstr("alone"));

    logger.Owner().Destroy();
    RunFrames(1);
    Base::Log::Warning("after");  // reaches no freed component
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning), testing::Contains("after"));
}

TEST_F(DebugComponents, TheLogViewerSwitchRemovesItself) {
    // The Ref turns false once its object is destroyed, so it can still be asked afterwards, which
    // a plain reference could not.
    const Engine::Ref<Engine::SceneObject> reporter = Spawn<ReporterManager>().Owner();
    RunFrames(2);
    EXPECT_FALSE(reporter);
}

TEST_F(DebugComponents, ShapesAreMadeOfDebugLinesThatLastTheirDuration) {
    namespace Utils = QZR::DebugTools::DebugUtils;
    Utils::DrawEllipse(Base::Vec3(0), Base::kRight, Base::kUp, Base::kWhite, 1, 4);
    EXPECT_EQ(Engine::DebugLines::Count(), 4u);
    Utils::Draw({Base::Vec3(0), Base::Vec3(1)}, Base::kWhite, 0);
    Utils::DrawStar(Base::Vec3(0), Base::kWhite, 1, 0);
    // Four segments of the ellipse, twelve edges of the box and three lines of the star. The last
    // two have a duration of 0 and are gone after one frame; the ellipse stays for its second.
    EXPECT_EQ(Engine::DebugLines::Count(), 4u + 12u + 3u);
    RunFrames(1);
    EXPECT_EQ(Engine::DebugLines::Count(), 4u);
    RunSeconds(1.1);
    EXPECT_EQ(Engine::DebugLines::Count(), 0u);

    // The name is what stands between the angle brackets. Without a closing bracket the text comes
    // back unchanged.
    for (const auto& [name, nicified] : std::vector<std::pair<std::string, std::string>>{
             {"<Flicker>d__3", "Flicker"}, {"<Flicker", "<Flicker"}, {"Plain", "Plain"}}) {
        EXPECT_EQ(Utils::Nicify(name), nicified);
    }
}

TEST_F(DebugComponents, TheTestScriptsDoWhatTheirScenesShow) {
    // An underscore is dropped and the letter after it raised, while other capitals stay: comEment
    // becomes ComEment. Two underscores count as one, and a leading one gives a capital first
    // letter.
    for (const auto& [text, camel] : std::vector<std::pair<std::string, std::string>>{
             {"coucou_comEment_ca_va", "coucouComEmentCaVa"}, {"a__b", "aB"}, {"_x", "X"}, {"plain", "plain"}}) {
        EXPECT_EQ(testScript::ToCamelCase(text), camel);
    }
    Testing::ExpectError("coucou");
    Spawn<LoggerTestScript>().LogTest();
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::IsSupersetOf({"[LoggerTestScript] coucou", "[LoggerTestScript][coucou] coucou"}));

    heardOfLoading = 0;
    GameManager::onGameLoaded.Add(&HearOfLoading);
    Spawn<TEMP_POWERUPS>();
    RunFrames(1);
    EXPECT_EQ(heardOfLoading, 1);
    // The event is static and outlives this test, so a handler left on it would go on counting in
    // later ones.
    GameManager::onGameLoaded.Remove(&HearOfLoading);
}

}  // namespace
}  // namespace Game
