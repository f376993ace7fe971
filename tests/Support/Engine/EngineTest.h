#pragma once

#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Base/ExpectedLog.h"
#include "Support/Base/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Testing {

// A fresh runtime on an empty data folder, with seed 1, a clock that starts at 2027-01-04 09:00, an English desktop
// and no scene.
// It sees the shipped assets, tests/assets/, and what the test writes with WriteAsset.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest() { Restart(); }

    // A new runtime on the same data folder, with no quit before it.
    void Restart();
    // The same, opened and not yet started: no scene has begun.
    void Reopen();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    // Write them all before the first is loaded: a folder is listed only once.
    void WriteAsset(const std::filesystem::path& relative, std::string_view text);
    // Builds a template from its text.
    Engine::SceneObject& Build(std::string_view xml, Engine::Ref<Engine::SceneObject> parent = {});

    template <class T>
    T& Spawn(Engine::Ref<Engine::SceneObject> parent = {}) {
        return Engine::SceneObject::Create("Spawned", parent).Add<T>();
    }

    TemporaryFolder dataFolder;
    TemporaryFolder assetFolder;
    std::string locale = "en_US.UTF-8";  // the desktop's, from the next Restart on
    std::optional<Engine::Runtime> runtime;
};

}  // namespace Testing
