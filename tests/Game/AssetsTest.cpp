#include "Engine/Assets/Assets.h"

#include "Support/Engine/EngineTest.h"

namespace {

using Assets = Testing::EngineTest;

TEST_F(Assets, EveryOneLoadsAndNamesOnlyWhatExists) {
    for (const std::string& error : Engine::Assets::CheckAll())
        ADD_FAILURE() << error;
}

}  // namespace
