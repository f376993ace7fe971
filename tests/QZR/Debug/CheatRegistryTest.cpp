/*
 * Registers the fixture functions as cheats and checks what a scan makes of them: paths, labels,
 * conditions, close flags, shortcuts and the renaming of duplicates. A scan is driven by a
 * settings asset that names an assembly, after which cheats are looked up by path and name.
 * Further tests cover the time scale, with its nested pauses and lerps, and the on-screen message
 * list. Much of this state is static, so several tests put it back before they end.
 */
#include "Base/Reflection/Describe.h"
#include "CheatFixtures.h"
#include "Engine/Input/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "QZR/Debug/BaseCheatManager.h"
#include "QZR/Debug/CheatMessages.h"
#include "QZR/Debug/CheatSettings.h"
#include "QZR/Debug/TimeScale.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace CheatFixtures {

using QZR::CheatCategory;
using QZR::CheatFunctionAttribute;

// Flag and Caption bear a plain mark: they can be looked up by name for conditions and labels
// without becoming cheats. A bare member name such as "Flag" is sought in the cheat's own class,
// while "Tools.Caption" names the class too.
MARK_STATIC(Tools, Give, CheatFunctionAttribute("Tools").AutoClose(false), "amount", "note")
MARK_STATIC(Tools, Reset, CheatFunctionAttribute("Tools"))
MARK_STATIC(Tools, Pick, CheatFunctionAttribute(CheatCategory::Data, false).Condition("Flag"), "level")
MARK_STATIC(Tools, Flag, Base::Mark())
MARK_STATIC(Tools, Caption, Base::Mark())
MARK_STATIC(Other, Reset, CheatFunctionAttribute("Tools").Display("Tools.Caption"))
MARK_STATIC(Third, Reset, CheatFunctionAttribute("Tools").Display("Nowhere.Caption"))
MARK_STATIC(Paths, Plain, CheatFunctionAttribute("Gold/Add"))
MARK_STATIC(Paths, Gaps, CheatFunctionAttribute("a//b/ "))
MARK_STATIC(Paths, Slashes, CheatFunctionAttribute("///"))
MARK_STATIC(Paths, Blank, CheatFunctionAttribute("  "))
MARK_STATIC(Paths, Populated, CheatFunctionAttribute("P", "Tools.Values"))
MARK_STATIC(Paths, BadPopulate, CheatFunctionAttribute("P", "Tools.Values.Extra"))

}  // namespace CheatFixtures

namespace QZR {
namespace {

using testing::ElementsAre;

class CheatRegistry : public Testing::EngineTest {
protected:
    // The asset is written first so that it is there when Setup builds the registry. The doubled
    // braces are fmt escapes: for QZR the text becomes {"assemblyNames": ["QZR"]}.
    void Scan(std::string_view assembly) {
        WriteAsset("data/CheatSettings.json", fmt::format(R"({{"assemblyNames": ["{}"]}})", assembly));
        Restart();
        CheatSettings::Setup();
    }

    // Returns the registry's own entry and not a copy, which lets a test compare addresses. The
    // reference must not be kept across another Setup, which makes the registry anew. An unknown
    // name throws, so a test fails with the name it looked for.
    const CheatInfo& Find(std::string_view fullPathAndName) {
        for (const CheatInfo& info : CheatSettings::CheatInfos()) {
            if (info.FullPathAndName() == fullPathAndName)
                return info;
        }
        throw std::runtime_error("no cheat " + std::string(fullPathAndName));
    }
};

TEST_F(CheatRegistry, FindsTheFrameworksNineteenCheatsWithTheirPathsLabelsAndCloseFlags) {
    Scan("QZR");
    struct Expected {
        std::string pathAndName;
        bool closes;
        std::string label;
    };
    // Most labels are the function name split into words. The others, such as the arrows, the font
    // size and the time scale, are given by the cheat itself.
    const std::vector<Expected> expected = {
        {"QZR/Cheats/RepeatLastCheat", true, "Repeat Last Cheat"},
        {"QZR/Cheats/ShowScreenSize", true, "Show Screen Size"},
        {"QZR/Cheats/MoveLeft", false, "\u25C4"},
        {"QZR/Cheats/MoveRight", false, "\u25BA"},
        {"QZR/Cheats/MoveUp", false, "\u25B2"},
        {"QZR/Cheats/MoveDown", false, "\u25BC"},
        {"QZR/Logs/ToggleLogs", true, "Disable logs"},
        {"QZR/Cheats/Messages/Clear", true, "Clear"},
        {"QZR/Cheats/Messages/SetSize", true, "Size 19"},
        {"QZR/Cheats/Messages/Increase", false, "+"},
        {"QZR/Cheats/Messages/Decrease", false, "-"},
        {"QZR/PlayerData/ShowProfileKeys", true, "Show Profile Keys"},
        {"QZR/Services/ReportServices", true, "Report Services"},
        {"Time/SpeedUpTime", false, "Speed Up Time"},
        {"Time/SlowDownTime", false, "Slow Down Time"},
        {"Time/SetTimeScale", true, "<color=#FF0000FF>SetTimeScale(x1.0)</color>"},
        {"Time/PauseTime", false, "Pause Time"},
        {"Time/ResetTime", false, "Reset Time"},
        {"Time/ShowTimeHistory", true, "Show Time History"},
    };
    // The names below are distinct, so an equal count together with finding each one proves that
    // there is no extra cheat. A mismatch stops the test before the loop.
    ASSERT_EQ(CheatSettings::CheatInfos().size(), expected.size());
    for (const Expected& each : expected) {
        SCOPED_TRACE(each.pathAndName);
        const CheatInfo& info = Find(each.pathAndName);
        EXPECT_EQ(info.autoCloseMenu, each.closes);
        EXPECT_EQ(info.GetContent(), each.label);
        EXPECT_FALSE(info.favorite);
        EXPECT_FALSE(info.HasPopulateMethod());
        EXPECT_TRUE(info.IsActive());
    }
    // The live labels follow what they read.
    TimeScale::SetTimeScale(3);
    BaseCheatManager::ToggleLogs();
    EXPECT_EQ(Find("Time/SetTimeScale").GetContent(), "<color=#FF0000FF>SetTimeScale(x3.0)</color>");
    EXPECT_EQ(Find("QZR/Logs/ToggleLogs").GetContent(), "Enable Logs");
    // The second toggle undoes the first, so that logging is not left switched off.
    BaseCheatManager::ToggleLogs();
}

TEST_F(CheatRegistry, ToStringNamesTheClassTheFunctionAndTheValues) {
    Scan("CheatFixtures");
    const CheatInfo& give = Find("Tools/Give");
    // An empty boxed value prints as null, whereas an empty string prints as nothing, which gives
    // the "Tools.Give(12, )" below.
    EXPECT_EQ(give.ToString({BoxedValue::Of(5), BoxedValue{}}), "Tools.Give(5, null)");
    EXPECT_EQ(give.ToString(), "Tools.Give()");
    EXPECT_EQ(give.Name(), "Tools.Give");
    EXPECT_EQ(give.FullName(), "CheatFixtures.Tools.Give");

    CheatFixtures::Tools::calls.clear();
    give.Execute({BoxedValue::Of(12), BoxedValue::Of(std::string())});
    EXPECT_THAT(CheatFixtures::Tools::calls, ElementsAre("Give 12 "));
    EXPECT_EQ(CheatMessages::Messages().back().text, "Tools.Give(12, )");
}

TEST_F(CheatRegistry, PathsDropBlankSegmentsAndKeepTheTextAsWritten) {
    Scan("CheatFixtures");
    struct Case {
        std::string pathAndName;
        std::string fullPath;
        std::vector<std::string> nodes;
    };
    // "a//b/ " splits into a, an empty part, b and a space; the blank parts are dropped from the
    // nodes but stay in the full path. "///" has no usable part, so its node becomes Global while
    // its path stays as written. A path of spaces alone takes Global for both.
    for (const Case& each : std::vector<Case>{
             {"Gold/Add/Plain", "Gold/Add", {"Gold", "Add"}},
             {"a//b/ /Gaps", "a//b/ ", {"a", "b"}},
             {"Global/Blank", "Global", {"Global"}},
             {"///"
              "/Slashes",
              "///",
              {"Global"}},
             {"Data/Pick", "Data", {"Data"}},
         }) {
        SCOPED_TRACE(each.pathAndName);
        const CheatInfo& info = Find(each.pathAndName);
        EXPECT_EQ(info.FullPath(), each.fullPath);
        EXPECT_EQ(info.Nodes(), each.nodes);
    }
    // Pick passes false along with its category, while Plain says nothing and so gets the default
    // of closing.
    EXPECT_FALSE(Find("Data/Pick").autoCloseMenu);
    EXPECT_TRUE(Find("Gold/Add/Plain").autoCloseMenu);
    EXPECT_TRUE(Find("P/Populated").HasPopulateMethod());
    // The text is split at the dot into class and method. Three parts do not fit that form and
    // count as no populate method. The form alone decides here, since Tools has no member called
    // Values.
    EXPECT_EQ(Find("P/Populated").populateMethodClassName, "Tools");
    EXPECT_EQ(Find("P/Populated").populateMethodName, "Values");
    EXPECT_FALSE(Find("P/BadPopulate").HasPopulateMethod());
}

TEST_F(CheatRegistry, DuplicatesTakeTheirClassNamesOnceAndAreWarnedAbout) {
    Scan("CheatFixtures");
    // The scan lists classes by name: Other.Reset and Third.Reset clash; Tools.Reset, listed last, meets the renewed
    // paths and keeps its own.
    EXPECT_EQ(Find("Tools/Other/Reset").Method().owner->Name(), "Other");
    EXPECT_EQ(Find("Tools/Third/Reset").Method().owner->Name(), "Third");
    EXPECT_EQ(Find("Tools/Reset").Method().owner->Name(), "Tools");
    // The exact list also shows that Tools.Reset adds no warning of its own: by its turn the other
    // two have moved to Tools/Other and Tools/Third.
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::ElementsAre("Duplicated cheat named CheatFixtures.Third.Reset in classes CheatFixtures.Other "
                                     "and CheatFixtures.Third"));
}

TEST_F(CheatRegistry, AShortcutFollowsAWrittenLabelAndALiveOneReplacesIt) {
    // Written out here because Scan produces settings without shortcuts.
    WriteAsset("data/CheatSettings.json", R"({"assemblyNames": ["CheatFixtures"],
        "cheatShortcuts": [{"key": "F5", "name": "Tools.Give"}, {"key": "F6", "name": "Other.Reset"}]})");
    Restart();
    CheatSettings::Setup();
    // Caption counts the recorded calls, so the list has to be empty for "caption 0" below.
    CheatFixtures::Tools::calls.clear();
    EXPECT_EQ(Find("Tools/Give").GetContent(), "Give<color=blue><size=8>(F5)</size></color>");
    EXPECT_EQ(Find("Tools/Other/Reset").GetContent(), "caption 0");
    // The shortcut must point at the entry inside the registry, hence the comparison of addresses.
    EXPECT_EQ(Find("Tools/Other/Reset").cheatShortcut->cheatInfo, &Find("Tools/Other/Reset"));
}

TEST_F(CheatRegistry, LiveLabelsAndConditionsReadTheirMembers) {
    Scan("CheatFixtures");
    CheatFixtures::Tools::calls.clear();
    const CheatInfo& other = Find("Tools/Other/Reset");
    EXPECT_EQ(other.GetContent(), "caption 0");
    // One more recorded call changes the label from "caption 0" to "caption 1" without a new scan,
    // so the text is read at each request.
    CheatFixtures::Tools::calls.push_back("x");
    EXPECT_EQ(other.GetContent(), "caption 1");
    // A member of a class that does not exist is the label itself, spelled out.
    EXPECT_EQ(Find("Tools/Third/Reset").GetContent(), "Nowhere. Caption");
    EXPECT_EQ(DynamicOption::FindType("Nowhere"), nullptr);

    const CheatInfo& pick = Find("Data/Pick");
    // Both spellings of true show the cheat; other text, the empty string included, hides it.
    for (const auto& [flag, shows] :
         std::vector<std::pair<std::string, bool>>{{"TRUE", true}, {"true", true}, {"yes", false}, {"", false}}) {
        CheatFixtures::Tools::flag = flag;
        EXPECT_EQ(pick.IsActive(), shows) << flag;
    }
    // The flag is static, and Pick would stay hidden in later tests without this.
    CheatFixtures::Tools::flag = "TRUE";
}

class TimeScaleControl : public Testing::EngineTest {};

TEST_F(TimeScaleControl, CheatsStepTheScaleAndAnnounceIt) {
    struct Case {
        float from;
        void (*cheat)();
        float to;
    };
    // From 1 upwards the step is a whole unit, below 1 it is a tenth. The step size follows the
    // starting value, so 1.5 slows to 0.5 and not to 0.9. Slowing down stops at 0.1, and speeding
    // up from 0 gives 0.1.
    for (const Case& each : std::vector<Case>{
             {0.5f, &TimeScale::SpeedUpTime, 0.6f},
             {1, &TimeScale::SpeedUpTime, 2},
             {0, &TimeScale::SpeedUpTime, 0.1f},
             {1.5f, &TimeScale::SlowDownTime, 0.5f},
             {3, &TimeScale::SlowDownTime, 2},
             {0.1f, &TimeScale::SlowDownTime, 0.1f},
         }) {
        Engine::Time::SetScale(each.from);
        // Puts a message in place before the cheat runs. The check looks at the end of the newest
        // message, so it holds whatever text precedes the announcement.
        CheatMessages::Display("cheat");
        each.cheat();
        EXPECT_FLOAT_EQ(Engine::Time::Scale(), each.to) << each.from;
        EXPECT_THAT(CheatMessages::Messages().back().text,
                    testing::EndsWith(fmt::format("SetTimeScale(x{:.1f})</color>", each.to)));
    }
    // A requested 0 is raised to the 0.1 minimum; stopping time altogether is left to Pause.
    TimeScale::SetTimeScale(0);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0.1f);
    CheatMessages::Clear();
    TimeScale::Reset();
}

TEST_F(TimeScaleControl, PausesNestAndGiveBackTheScaleOfBeforeTheFirst) {
    TimeScale::Reset();
    Engine::Time::SetScale(3);
    // The first pause remembers 3. The 2 set during the pause does not replace it, so Play returns
    // to 3.
    TimeScale::Pause();
    TimeScale::Set(2);
    TimeScale::Play();
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 3);

    // Two pauses need two plays: the first lowers the count from 2 to 1 and time stays at 0, the
    // second reaches 0 and restores 3.
    TimeScale::Pause();
    TimeScale::Pause();
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0);
    TimeScale::Play();
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0);
    TimeScale::Play();
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 3);
    // A play without a pause restores nothing.
    Engine::Time::SetScale(4);
    // The count stays at 0 and does not go negative, which would otherwise swallow the next pause.
    TimeScale::Play();
    EXPECT_EQ(TimeScale::PauseCount(), 0);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 4);

    // Zero is refused with an exception, and the scale of 4 is left untouched.
    EXPECT_THROW(TimeScale::Force(0), Base::InvalidOperationError);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 4);
    Engine::Time::SetScale(2);
    // StartLerp takes the current 2 as its base, so Lerp(0.5) gives 1 and EndLerp returns to 2.
    // Starting twice or ending twice throws.
    TimeScale::StartLerp();
    TimeScale::Lerp(0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);
    EXPECT_THROW(TimeScale::StartLerp(), Base::InvalidOperationError);
    TimeScale::EndLerp();
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 2);
    EXPECT_THROW(TimeScale::EndLerp(), Base::InvalidOperationError);
    // A lerp cannot start while paused. Reset then drops the open pause and sets the scale to 1,
    // whatever was remembered.
    TimeScale::Pause();
    EXPECT_THROW(TimeScale::StartLerp(), Base::InvalidOperationError);
    TimeScale::Reset();
    EXPECT_EQ(TimeScale::PauseCount(), 0);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);
}

class CheatMessageList : public Testing::EngineTest {};

TEST_F(CheatMessageList, AppendGrowsTheLastMessageEvenWhileMessagesAreRefused) {
    CheatMessages::Display("first");
    CheatMessages::Append("second");
    ASSERT_EQ(CheatMessages::Messages().size(), 1u);
    EXPECT_EQ(CheatMessages::Messages()[0].text, "first second");
    // lifeTime is a moment on the real clock and not a duration: five seconds past the current
    // reading.
    EXPECT_DOUBLE_EQ(CheatMessages::Messages()[0].lifeTime, Engine::Time::RealElapsed() + 5);

    // Switching messages off turns away new ones from Display and Show, but Append still extends
    // the message already there.
    CheatMessages::enabled = false;
    CheatMessages::Display("refused");
    CheatMessages::Show("refused", CheatMessages::Position::Top);
    CheatMessages::Append("third");
    EXPECT_EQ(CheatMessages::Messages().size(), 1u);
    EXPECT_TRUE(CheatMessages::DebugMessages().empty());
    EXPECT_EQ(CheatMessages::Messages()[0].text, "first second third");
    // The switch is static, so it must be turned on again for the tests that follow.
    CheatMessages::enabled = true;
    // With nothing to grow, an addendum is a message of its own.
    CheatMessages::Clear();
    CheatMessages::Append("alone");
    EXPECT_EQ(CheatMessages::Messages().at(0).text, "alone");
}

TEST_F(CheatMessageList, TheFontSizeIsKeptPerDisplayResolution) {
    // The display size comes first because the preference key is built from it, and the default
    // font size of 48 is the one for this display.
    Engine::Screen::SetDisplaySize(Base::Vec2Int(1080, 2400));
    EXPECT_EQ(CheatMessages::FontSizeKey(), "CheatMsgFntSize1080x2400");
    EXPECT_EQ(CheatMessages::MessageFontSize(), 48);
    CheatMessages::Increase();
    // Increase stores the new size at once, 48 + 1 = 49, under the key of this resolution, and the
    // label reads the same value.
    EXPECT_EQ(Engine::Preferences::GetInt("CheatMsgFntSize1080x2400"), 49);
    EXPECT_EQ(CheatMessages::MessageSize(), "Size 49");
}

}  // namespace
}  // namespace QZR
