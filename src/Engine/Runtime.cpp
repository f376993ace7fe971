#include "Engine/Runtime.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Random.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Background.h"
#include "Engine/Clock.h"
#include "Engine/Gui/GuiPass.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Updates.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Time.h"

#include <malloc.h>

#include <cstdlib>
#include <random>

namespace Engine {
namespace {

// The C library maps a large block on its own and unmaps it when freed, but each such free raises the size from which
// it does so to that block's. Play then takes its large passing buffers from the heap, which keeps what they leave
// between live blocks: a late game grew by 2 MB an hour with the same data live. A fixed size keeps them apart. It
// stands above the software renderer's scratch of some 130 KiB, which it takes and gives back for every draw: mapped
// on its own, each of those was faulted in page by page and unmapped again, a third of the drawing thread's time.
// What the heap keeps free at its top goes back to the system once it passes the trim size.
constexpr size_t kLargestHeapBlock = size_t{512} << 10;
constexpr size_t kHeapTrimSize = size_t{1} << 20;
AT_STARTUP(mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock));
AT_STARTUP(mallopt(M_TRIM_THRESHOLD, kHeapTrimSize));
// Each thread that allocates while another holds the heap gets a heap of its own, up to eight for each processor: the
// drawing library's threads, the sound's and the background's held some 40, 6 MB of which 0.7 was in use. The game's
// thread keeps the main one, and the others share one.
AT_STARTUP(mallopt(M_ARENA_MAX, 2));
// What play frees between live blocks the heap keeps, for it gives back only what is free at its top: some 16 MB after
// a quarter of an hour of a late game. Once a minute, its free pages go back.
constexpr double kHeapTrimSeconds = 60;

// A longer gap in the wall clock between two frames means that the machine slept.
constexpr double kLongestGapSeconds = 60;

struct ApplicationState {
    std::filesystem::path dataFolder;
    std::filesystem::path stateFolder;
    std::filesystem::path cacheFolder;
    std::string locale;
    int targetFrameRate = 60;
    bool hasRuntime = false;
    bool hasFocus = true;
    bool isQuitRequested = false;
    double secondsSinceHeapTrim = 0;
} application;

void RaiseGuarded(std::string_view stage, const Base::Event<>& event) {
    Base::Log::Guarded(stage, [&] { event.Raise(); });
}

std::string DesktopLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale)
            return locale;
    }
    return {};
}

}  // namespace

const std::filesystem::path& Application::DataFolder() {
    return application.dataFolder;
}
const std::filesystem::path& Application::StateFolder() {
    return application.stateFolder;
}
const std::filesystem::path& Application::CacheFolder() {
    return application.cacheFolder;
}
const std::string& Application::Locale() {
    return application.locale;
}
bool Application::HasFocus() {
    return application.hasFocus;
}
void Application::RequestQuit() {
    application.isQuitRequested = true;
}
bool Application::IsQuitRequested() {
    return application.isQuitRequested;
}
int Application::TargetFrameRate() {
    return application.targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    application.targetFrameRate = framesPerSecond;
}

Runtime::Runtime(Options options) {
    if (application.hasRuntime)
        throw Base::InvalidOperationError("There is a runtime already.");
    application = {.dataFolder = options.dataFolder,
                   .stateFolder = options.stateFolder.value_or(options.dataFolder),
                   .cacheFolder = options.cacheFolder.value_or(options.dataFolder),
                   .locale = options.locale ? *options.locale : DesktopLocale(),
                   .hasRuntime = true};

    Clock::Reset();
    if (options.now)
        Time::SetNow(*options.now);
    lastFrameAt = Time::UtcNow();
    Base::Random::Seed(options.seed ? *options.seed : std::random_device()());

    AssetStore::Open(std::move(options.extraAssetFolders));
    Settings::Open(options.dataFolder / "settings.json");
    Preferences::Open(options.dataFolder / "preferences.json");
    RaiseGuarded("Opening", onOpened);
}

Runtime::~Runtime() {
    Lifecycle::Reset();
    Scheduler::Reset();
    Updates::Reset();
    RaiseGuarded("Shutting down", onShutdown);
    Background::Reset();
    AssetStore::Close();
    Preferences::Close();
    Settings::Close();
    application = {};
}

void Runtime::Start(std::string_view scene) {
    RaiseGuarded("Before the first scene", onBeforeFirstScene);
    if (!scene.empty())
        Scene::Load(scene);
}

void Runtime::RunFrame(double realSeconds) {
    Clock::Pass(realSeconds);
    if (!application.hasFocus)
        return;
    Clock::BeginFrame(realSeconds);
    Lifecycle::BeginFrame();

    const Base::DateTime now = Time::UtcNow();
    if ((now - std::exchange(lastFrameAt, now)).TotalSeconds() > kLongestGapSeconds)
        Notify(true);

    Background::Deliver();
    RaiseGuarded("Input", onInput);
    Updates::StartNewcomers();
    RaiseGuarded("Pointer events", onPointer);
    Clock::RunFixedSteps([] { Updates::RunFixed(); });
    Updates::Run();
    Scheduler::Resume();
    RaiseGuarded("Animation", onAnimate);
    Updates::RunLate();
    RaiseGuarded("Simulation", onSimulate);
    RaiseGuarded("Layout", onLayout);
    Base::Log::Guarded("GUI pass", [] { Gui::Pass::Run([] { Updates::RunGui(); }); });
    RaiseGuarded("Presentation", onPresent);
    Scheduler::ResumeAtEndOfFrame();
    Lifecycle::EndFrame();
    Preferences::Flush();
    if ((application.secondsSinceHeapTrim += realSeconds) >= kHeapTrimSeconds) {
        application.secondsSinceHeapTrim = 0;
        malloc_trim(0);
    }
}

void Runtime::SetFocus(bool hasFocus) {
    if (hasFocus == application.hasFocus)
        return;
    application.hasFocus = hasFocus;
    lastFrameAt = Time::UtcNow();
    Notify(hasFocus);
}

void Runtime::Quit() {
    if (std::exchange(hasQuit, true))
        return;
    Updates::TellOfQuit();
    RaiseGuarded("Quitting", onQuitHandled);
    Preferences::Save();
}

void Runtime::Notify(bool hasFocus) {
    Updates::TellOfFocus(hasFocus);
    Preferences::Flush();
}

}  // namespace Engine
