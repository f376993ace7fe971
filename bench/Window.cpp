// The program that players run, in a real window, on the save that tests/play/steps/late-game.play leaves (tier 320,
// eight pets): frames a second while a finger swipes, the game thread's processor a frame, and the resident set; and
// how long a start takes to show the world. It needs a display: scripts/bench-window starts one of its own.

#include "Engine/Host/Window.h"

#include "App/Play.h"
#include "Base/Maths.h"
#include "Engine/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Gpu/Gpu.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Core/Boot/SplashScreen.h"
#include "Support/LateGame.h"
#include "Support/Resident.h"
#include "play/driver/Sight.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The world is fully shown once the splash's curtain has faded out, or the splash has gone.
bool IsWorldShown() {
    const auto splash = Engine::Scene::FindFirst<Game::SplashScreen>();
    if (!splash)
        return true;
    const auto curtain = splash->Owner().Find("curtain");
    return curtain && curtain->Get<Engine::CanvasGroup>()->Alpha() <= 0;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The save that the play script leaves, made once a run by the play driver beside this program.
const std::filesystem::path& LateSave() {
    static const Testing::TemporaryFolder folder;
    static const bool isMade = [] {
        const std::filesystem::path driver =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orbix-play";
        const std::string command =
            fmt::format("'{}' --data-dir '{}' '{}/play/steps/late-game.play' >'{}' 2>&1", driver.string(),
                        folder.Path().string(), ORBIX_TESTS_DIR, (folder / "play.log").string());
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error(fmt::format("The late game's script failed: see {}.", command));
        return true;
    }();
    (void)isMade;
    return folder.Path();
}

// A copy of the late save that one run may change.
class LateCopy {
public:
    LateCopy() {
        std::filesystem::copy(LateSave(), folder.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(folder / "play.log");
    }
    const std::filesystem::path& Path() const { return folder.Path(); }

private:
    Testing::TemporaryFolder folder;
};

// Plays as a player returning to the late game does: once the world is shown, puts away what the start opened, as the
// play step tap-away-popups.play does (a reward's continue button tapped, a popup closed with the back key, each a
// while after the last); then, once nothing has stood for three seconds, holds a finger down on the planet and draws a
// figure of eight over it, without lifting it. `onSwiping` is told of each frame shown from the finger's first touch
// on, with the seconds since then.
class Player : public Base::Object {
public:
    explicit Player(std::function<void(double)> onSwiping) : onSwiping(std::move(onSwiping)) {
        Engine::Runtime::onInput.Add(this, &Player::OnInput);
        Engine::Runtime::onPresent.Add(this, &Player::OnPresent);
    }
    ~Player() override {
        Engine::Runtime::onInput.RemoveAll(this);
        Engine::Runtime::onPresent.RemoveAll(this);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    int putAway = 0;

private:
    static constexpr double kContinueSeconds = 1.5;
    static constexpr double kBackSeconds = 2.5;
    static constexpr double kQuietSeconds = 3;

    void OnInput() {
        if (swipeStart) {
            Engine::Input::Feed::MouseMove(FingerPoint(SecondsSince(*swipeStart)));
            return;
        }
        if (tapAt) {
            Engine::Input::Feed::MouseUp(Engine::MouseButton::Left, *std::exchange(tapAt, std::nullopt));
            return;
        }
        const auto game = Game::GameManager::Instance();
        if (!game || !game->GameInitialized() || !IsWorldShown())
            return;
        const Clock::time_point now = Clock::now();
        const double sinceLast = lastPutAway ? SecondsSince(*lastPutAway) : Base::kInfinity;
        if (const auto point = Play::Sight().TouchPoint("buttonContinue")) {
            quietSince.reset();
            if (sinceLast >= kContinueSeconds) {
                Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, *point);
                tapAt = point;
                lastPutAway = now;
                ++putAway;
            }
            return;
        }
        if (Game::PopupManager::Instance()->AnyPopupVisible()) {
            quietSince.reset();
            if (sinceLast >= kBackSeconds) {
                Engine::Input::Feed::KeyPress(Engine::Key::Back);
                lastPutAway = now;
                ++putAway;
            }
            return;
        }
        if (!quietSince)
            quietSince = now;
        if (SecondsSince(*quietSince) < kQuietSeconds)
            return;
        swipeStart = now;
        Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, FingerPoint(0));
    }

    void OnPresent() {
        if (swipeStart)
            onSwiping(SecondsSince(*swipeStart));
    }

    // Through the middle of the screen, in game seconds as LateGame's finger.
    static Base::Vec2 FingerPoint(double seconds) {
        const double angle = seconds * 2.5;
        const double x = 0.5 + 0.3 * std::sin(angle), y = 0.45 + 0.12 * std::sin(2 * angle);
        return Base::Vec2(x, 1 - y) * Engine::Screen::Size();
    }

    std::function<void(double)> onSwiping;
    std::optional<Clock::time_point> lastPutAway, quietSince, swipeStart;
    std::optional<Base::Vec2> tapAt;
};

App::Options LateOptions(const LateCopy& save, int width) {
    App::Options options;
    options.dataFolder = save.Path();
    options.size = Base::Vec2Int(width, width * 16 / 9);
    // The day that the play script's save was made on, a few minutes later, so that the start finds that day's offers.
    options.now = Base::DateTime(2027, 1, 4, 9, 10);
    // What the swipe meets (the worlds, their gems, the pets' shots) moves the frame's cost by half: each run meets the
    // same.
    options.seed = 1;
    return options;
}

constexpr double kWarmSeconds = 5;
constexpr double kMeasuredSeconds = 20;

// Frames a second and the game thread's processor a frame over 20 s of swiping, after 5 s of it, at a window of the
// width given (and nine sixteenths as wide as high); and the resident set at the end, with the heap's count.
void Swiping(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    int frames = 0;
    double measuredFrom = 0, processorFrom = 0, wall = 0, processor = 0;
    Bench::Resident settled;
    int putAway = 0;
    int64_t programs = 0;
    for (auto _ : state) {
        const LateCopy save;
        const int64_t linkedBefore = Engine::Gpu::ProgramsLinked();
        Player player([&](double seconds) {
            if (seconds < kWarmSeconds)
                return;
            if (frames++ == 0) {
                measuredFrom = seconds;
                processorFrom = ThreadSeconds();
            } else if (seconds - measuredFrom >= kMeasuredSeconds && wall == 0) {
                wall = seconds - measuredFrom;
                processor = ThreadSeconds() - processorFrom;
                settled = Bench::ReadResident();
                programs = Engine::Gpu::ProgramsLinked() - linkedBefore;
                Engine::Application::RequestQuit();
            }
        });
        App::Play(LateOptions(save, width));
        putAway = player.putAway;
    }
    if (wall == 0)
        throw std::runtime_error("The game quit before the swipe was measured.");
    const double measured = frames - 1;
    state.counters["framesASecond"] = measured / wall;
    state.counters["processorMsAFrame"] = processor / measured * 1e3;
    state.counters["residentMB"] = settled.megabytes;
    state.counters["heapInUseMB"] = settled.heapInUseMegabytes;
    state.counters["heapFreeMB"] = settled.heapFreeMegabytes;
    state.counters["putAway"] = putAway;
    state.counters["programsLinked"] = static_cast<double>(programs);
    state.SetLabel(fmt::format("{}x{}", width, width * 16 / 9));
}
BENCHMARK(Swiping)->Arg(540)->Arg(1080)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The resident set over the minutes given of swiping at 540 x 960, from the first minute of it (`settledMB`) on, with a
// sample each minute: its growth, and the growth that two hours would have at the slope of the samples after the
// fifth minute (a line fitted by least squares), which is honest only if that slope holds.
void Memory(benchmark::State& state) {
    const double minutes = static_cast<double>(state.range(0));
    std::vector<Bench::Resident> samples;
    for (auto _ : state) {
        const LateCopy save;
        Player player([&](double seconds) {
            const double minute = seconds / 60;
            if (minute < static_cast<double>(samples.size()) + 1)
                return;
            samples.push_back(Bench::ReadResident());
            if (minute >= minutes + 1)
                Engine::Application::RequestQuit();
        });
        App::Play(LateOptions(save, 540));
    }
    if (samples.size() < 2)
        throw std::runtime_error("The game quit before the memory was measured.");
    const Bench::Resident &settled = samples.front(), &end = samples.back();
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t index = 5; index < samples.size(); ++index) {
        const double x = static_cast<double>(index), y = samples[index].megabytes;
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double slope = n >= 2 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
    state.counters["settledMB"] = settled.megabytes;
    state.counters["endMB"] = end.megabytes;
    state.counters["peakMB"] = end.peakMegabytes;
    state.counters["growth%"] = (end.megabytes / settled.megabytes - 1) * 100;
    state.counters["slopeMBAMinute"] = slope;
    state.counters["twoHoursGrowth%"] =
        (end.megabytes + slope * (120 - minutes) - settled.megabytes) / settled.megabytes * 100;
    state.counters["heapInUseEndMB"] = end.heapInUseMegabytes;
    state.counters["heapFreeEndMB"] = end.heapFreeMegabytes;
}
BENCHMARK(Memory)->Arg(15)->Arg(120)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Accepts the agreement when it shows, and ends the play once the world is fully shown, noting when each happened.
class StartMeter : public Base::Object {
public:
    void OnInput() {
        if (const auto agreement = Engine::Scene::FindFirst<Game::Popup_EULA_PP>();
            agreement && agreement->IsVisible() && !agreement->IsClosing()) {
            agreement->Accept();
            accepted = Clock::now();
        }
    }

    void OnPresent() {
        if (!isStarted && Engine::Scene::FindFirst<Game::SplashScreen>())
            isStarted = true;
        if (isStarted && IsWorldShown()) {
            shown = Clock::now();
            Engine::Application::RequestQuit();
        }
    }

    bool isStarted = false;
    std::optional<Clock::time_point> accepted;
    Clock::time_point shown;
};

// A first start, from the tap on the agreement, and a returning player's late save, from nothing (the window, the
// runtime and the boot), each to the world fully shown: in seconds on the wall clock.
void Start(benchmark::State& state) {
    const bool isReturning = state.range(0) != 0;
    std::optional<Bench::LateGame> late;
    if (isReturning) {
        late.emplace();
        late->Close();
    }
    double seconds = 0;
    for (auto _ : state) {
        std::optional<Testing::TemporaryFolder> fresh;
        const std::filesystem::path folder = isReturning ? late->DataFolder() : fresh.emplace().Path();
        Services::Http::SetTransport([](const auto&, const auto& done) { done({.error = "No network"}); });
        const Clock::time_point start = Clock::now();
        Engine::Display display;
        Engine::Window window(display, {.title = "Orbix", .size = {540, 960}, .isSizeGiven = true});
        Engine::Runtime runtime({.dataFolder = folder, .seed = 1, .now = Base::DateTime(2027, 1, 4, 9)});
        StartMeter meter;
        Engine::Runtime::onInput.Add(&meter, &StartMeter::OnInput);
        Engine::Runtime::onPresent.Add(&meter, &StartMeter::OnPresent);
        window.Play(runtime, "Main");
        Engine::Runtime::onInput.RemoveAll(&meter);
        Engine::Runtime::onPresent.RemoveAll(&meter);
        if (!isReturning && !meter.accepted)
            throw std::runtime_error("The agreement never showed.");
        const Clock::time_point from = isReturning ? start : *meter.accepted;
        seconds += std::chrono::duration<double>(meter.shown - from).count();
    }
    state.counters["toWorldShownS"] = seconds / static_cast<double>(state.iterations());
    if (late)
        state.counters["errors"] = late->Errors();
    state.SetLabel(isReturning ? "returning, from nothing" : "first, from the agreement");
}
BENCHMARK(Start)->Arg(0)->Arg(1)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
