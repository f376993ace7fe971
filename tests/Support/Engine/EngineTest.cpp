/*
 * Makes the runtime under test and drives it by hand, one frame of fixed length at a time. A
 * restart replaces the runtime but keeps both folders, so a test can see what outlasts a run.
 */
#include "Support/Engine/EngineTest.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"

#include <fstream>

namespace Testing {

void EngineTest::Restart() {
    Reopen();
    runtime->Start();
}

void EngineTest::Reopen() {
    runtime.reset();
    runtime.emplace(Engine::Runtime::Options{
        .dataFolder = dataFolder.Path(),
        .extraAssetFolders = {assetFolder.Path(), ORBIX_TESTS_DIR "/assets"},
        .seed = 1,
        .now = Base::DateTime(2027, 1, 4, 9),
        .locale = locale,
    });
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        runtime->RunFrame(kFrame);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, so that a quotient just below a whole number does not lose a frame: 2 s are 120
    // frames.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::WriteAsset(const std::filesystem::path& relative, std::string_view text) {
    // An ofstream makes no folders, so without this an asset in a subfolder would not be written.
    std::filesystem::create_directories((assetFolder / relative).parent_path());
    std::ofstream(assetFolder / relative) << text;
}

Engine::SceneObject& EngineTest::Build(std::string_view xml, Engine::Ref<Engine::SceneObject> parent) {
    WriteAsset("Test.xml", xml);
    auto source = std::make_unique<Engine::Template>(assetFolder / "Test.xml");
    return Engine::Assets::Add("Test", std::move(source)).Instantiate(parent);
}

}  // namespace Testing
