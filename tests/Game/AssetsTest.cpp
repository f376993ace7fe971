/*
 * Starts the whole runtime on a fresh temporary data folder and turns each asset error into a test
 * failure of its own.
 */
#include "Engine/Assets/Assets.h"

#include "Engine/Runtime.h"
#include "Support/Base/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(Assets, EveryShippedOneLoadsAndNamesOnlyWhatExists) {
    const Testing::TemporaryFolder dataFolder;
    Engine::Runtime runtime({.dataFolder = dataFolder.Path()});
    runtime.Start();
    for (const std::string& error : Engine::Assets::CheckAll())
        ADD_FAILURE() << error;
}

}  // namespace
