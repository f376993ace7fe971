/*
 * Checks how call stacks are captured, how a raw function signature is turned into a class and
 * function name, and how the kernel's log messages reach the engine log once connected. The
 * connection is static state, so its test undoes it at the end.
 */
#include "QZR/Debug/DebugTools.h"
#include "QZR/Reflection/CoreDebug.h"
#include "Support/Base/ExpectedLog.h"

#include <gmock/gmock.h>

namespace QZR::DebugTools {
namespace {

namespace Utils = DebugUtils;

TEST(CallStack, BeginsWithItsOwnFrameAndAnswersNoneBeyondTheLast) {
    const auto stack = Utils::GetCallStack(0);
    ASSERT_TRUE(stack.has_value());
    ASSERT_GE(stack->size(), 3u);
    // Skipping 0 frames leaves the capturing function itself at the front, so a caller who wants
    // to start at its own frame passes 1.
    EXPECT_EQ(stack->front().callerName, "DebugUtils.GetCallStack");
    EXPECT_THAT((*stack)[1].callerName, testing::HasSubstr("BeginsWithItsOwnFrame"));
    // A build with line tables knows the file and line of the caller too.
    if (!(*stack)[1].fileName.empty()) {
        EXPECT_THAT((*stack)[1].fileName, testing::EndsWith("CallStackTest.cpp"));
        EXPECT_GT((*stack)[1].line, 0);
    }

    const auto fromCaller = Utils::GetCallStack(1);
    ASSERT_TRUE(fromCaller.has_value());
    EXPECT_EQ(fromCaller->size(), stack->size() - 1);
    EXPECT_EQ(fromCaller->front().callerName, (*stack)[1].callerName);

    const int count = static_cast<int>(stack->size());
    // Skipping exactly all frames is still an answer, an empty list. One more is a failure: with
    // 12 frames, 12 gives an empty list, while 13 gives no value and logs "only 12 wanted 13".
    const auto past = Utils::GetCallStack(count);
    ASSERT_TRUE(past.has_value());
    EXPECT_TRUE(past->empty());
    const std::string error = fmt::format("Not enough frames (only {} wanted {})", count, count + 1);
    Testing::ExpectError(error);
    EXPECT_FALSE(Utils::GetCallStack(count + 1).has_value());
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Error), testing::Contains(error));
}

TEST(CallStack, AFrameReadsAsItsClassAndFunction) {
    struct Case {
        std::string function;
        std::string callerName;
    };
    // The last qualifier becomes the class and the parameter list is dropped, but colons, commas
    // and parentheses inside template arguments must not split the name. A function without a
    // qualifier gets Object as its class, and an unnamed namespace is skipped over.
    for (const Case& each : std::vector<Case>{
             {"Game::Popup::ShowPopup(bool)", "Popup.ShowPopup"},
             {"Game::Lantern<std::function<void (int)>>::Relight() const",
              "Lantern<std::function<void (int)>>.Relight"},
             {"main", "Object.main"},
             {"Game::(anonymous namespace)::Tap(int)", "Game.Tap"},
             {"std::map<int, int>::operator[](int const&)", "map<int, int>.operator[]"},
             {"Game::<Flicker>d__3::MoveNext()", "Flicker.MoveNext"},
         }) {
        EXPECT_EQ(Utils::SourceOf(each.function, "a.cpp", 7), (Utils::Source{7, "a.cpp", each.callerName}))
            << each.function;
    }
}

TEST(CoreDebugConnection, TheKernelsMessagesGoNowhereUntilItIsMade) {
    CoreDebug::LogWarning("before");
    EXPECT_EQ(CoreDebugInit::init, 0);
    EXPECT_EQ(CoreDebugInit::InitLogAction(), 1);
    EXPECT_EQ(CoreDebugInit::init, 1);
    CoreDebug::LogWarning("after");
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning), testing::ElementsAre("after"));
    // The log functions and the flag outlive this test. Left connected, they would break the first
    // expectation here on a repeated run in the same process.
    CoreDebug::SetLogFunction({});
    CoreDebug::SetLogWarningFunction({});
    CoreDebug::SetLogErrorFunction({});
    CoreDebugInit::init = 0;
}

}  // namespace
}  // namespace QZR::DebugTools
