#include "Engine/Rendering/Gpu/SoftwareThreads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {
namespace {

// Puts LP_NUM_THREADS back as the test found it.
class SoftwareThreadsTest : public testing::Test {
protected:
    SoftwareThreadsTest() {
        if (const char* value = std::getenv(kVariable))
            before = value;
    }
    ~SoftwareThreadsTest() override {
        if (before)
            setenv(kVariable, before->c_str(), 1);
        else
            unsetenv(kVariable);
    }

    static constexpr const char* kVariable = "LP_NUM_THREADS";
    std::optional<std::string> before;
};

// A software renderer is given a number of drawing threads, no more than the processors the process may run on, and
// never more than twelve (its default is one for each processor of the machine); a number that the user set stands.
TEST_F(SoftwareThreadsTest, AreChosenUnlessTheUserSetThem) {
    unsetenv(kVariable);
    Gpu::ChooseSoftwareThreads();
    ASSERT_NE(std::getenv(kVariable), nullptr);
    cpu_set_t processors;
    ASSERT_EQ(sched_getaffinity(0, sizeof processors, &processors), 0);
    const int chosen = std::stoi(std::getenv(kVariable));
    EXPECT_GE(chosen, 0);
    EXPECT_LE(chosen, CPU_COUNT(&processors));
    EXPECT_LE(chosen, 12);

    setenv(kVariable, "3", 1);
    Gpu::ChooseSoftwareThreads();
    EXPECT_STREQ(std::getenv(kVariable), "3");
}

}  // namespace
}  // namespace Engine
