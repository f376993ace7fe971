/*
 * Records what each test logs and fails a test for an error it has not announced, or for an
 * announced one that never came. The listener added in main puts a fresh log into `current` before
 * each test. Write judges an error as it arrives, so ExpectError has to be called beforehand.
 */
#include "Support/Base/ExpectedLog.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace Testing {
namespace {

using Base::Log::Level;

class TestLog : public Base::Log::Handler {
public:
    void Write(Level level, std::string_view message) override {
        const std::scoped_lock lock(mutex);
        messages[level].emplace_back(message);
        if (level != Level::Error)
            return;
        bool announced = false;
        // Goes through all the texts without stopping at a match, since one message can fulfil
        // several.
        for (auto& [text, seen] : expected) {
            if (message.find(text) != std::string_view::npos)
                announced = seen = true;
        }
        EXPECT_TRUE(announced) << "Unannounced error in the log: " << message;
    }

    std::mutex mutex;
    std::map<Level, std::vector<std::string>> messages;
    std::map<std::string, bool> expected;  // text, and whether it came
};

std::shared_ptr<TestLog> current;

class LogWatcher : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // GoogleTest calls this before it constructs the fixture, so errors logged by a fixture's
        // constructor count too.
        current = std::make_shared<TestLog>();
        Base::Log::SetHandler(current);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& [text, seen] : current->expected)
            EXPECT_TRUE(seen) << "No error in the log holds: " << text;
    }
};

}  // namespace

void ExpectError(std::string text) {
    const std::scoped_lock lock(current->mutex);
    current->expected[std::move(text)] = false;
}

std::vector<std::string> Logged(Level level) {
    const std::scoped_lock lock(current->mutex);
    return current->messages[level];
}

}  // namespace Testing

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Testing::LogWatcher);
    return RUN_ALL_TESTS();
}
