/*
 * Holds the working parts of several developer behaviours: shortcuts to game data for cheats, a
 * frame rate cap with a sampled reading, and a logger that copies the log into a file. The logger
 * has the most moving parts. Its Capture sits in the chain of log handlers and queues records
 * under a lock, and Update moves them into fileContentsList, from which the file is rewritten.
 * Start and OnDestroy put Capture into the chain and take it out.
 */
#include "Game/Debug/DebugComponents.h"

#include "Base/Files.h"
#include "Base/Reflection/Enum.h"
#include "Engine/Application.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OnlineServiceInterface.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Shop/CustomEggs/CustomEggPromoPackTimer.h"
#include "Game/World/WorldManager.h"

namespace Game {

QXCheatsManager::QXCheatsManager() = default;

Base::Ref<WorldManager> QXCheatsManager::GetWorldManager() {
    return WorldManager::Instance();
}

// The three data getters below go through here and the instance is used without a check, so the
// online services must exist before any of them is called.
OrbixGameDataService& QXCheatsManager::GetOrbixGameDataService() {
    return OnlineServiceInterface::Instance()->GetOrbixGameDataService();
}

Base::Ref<GameParametersData> QXCheatsManager::GetGameParametersData() {
    return GetOrbixGameDataService().GetGameParametersData();
}

Base::Ref<GameProgressionData> QXCheatsManager::GetGameProgressionData() {
    return GetOrbixGameDataService().GetGameProgression();
}

Base::Ref<MetagoalRewardDataContainer> QXCheatsManager::GetMetagoalRewardDataContainer() {
    return GetOrbixGameDataService().GetMetagoalRewardDataContainer();
}

// MaxFPS counts tens, so the default of 3 asks for 30 frames a second.
void FPSHandler::OnMaxChange() {
    Engine::Application::SetTargetFrameRate(MaxFPS * 10);
}

void FPSHandler::SetMax(int tens) {
    MaxFPS = tens;
    OnMaxChange();
}

// The comparator is in tens like MaxFPS: the control for 60 frames a second passes 6.
Base::Color FPSHandler::ButtonColor(int comparator) const {
    return comparator == MaxFPS ? Base::Color{0, 1, 0, 1} : Base::kWhite;
}

// Samples a single frame rather than an average, at most once per IterationSpeed seconds;
// _iterationTimer holds the time after which the next sample is due. A frame of 0.016 seconds
// reads as 62, since the fraction is cut off, and a frame of zero length reads as 0 instead of
// dividing by zero.
void FPSHandler::Update() {
    const double now = Engine::Time::RealElapsed();
    if (now <= _iterationTimer)
        return;
    const float frame = Engine::Time::UnscaledDelta();
    FPS = frame > 0 ? static_cast<int>(1 / frame) : 0;
    _iterationTimer = now + IterationSpeed;
}

// Stands between the log and the handler that was there before, and keeps the waiting records under one lock, which
// the component's flush takes too. It outlives the component: once that is gone it only passes lines on.
class LoggerFileManager::Capture : public Base::Log::Handler {
public:
    explicit Capture(std::shared_ptr<Base::Log::Handler> next) : next(std::move(next)) {}

    void Write(Base::Log::Level level, std::string_view message) override {
        {
            // The inner scope drops this hold before the next handler runs, so forwarding needs no
            // lock of its own; next is const and can be read without one.
            const std::lock_guard hold(lock);
            if (isLive) {
                using enum Base::Log::Level;
                // Levels other than Error and Warning are all filed as Log.
                const _LogType type = level == Error     ? _LogType::Error
                                      : level == Warning ? _LogType::Warning
                                                         : _LogType::Log;
                waiting.push_back({1, type, std::string(message), {}});
            }
        }
        if (next)
            next->Write(level, message);
    }

    std::recursive_mutex lock;  // re-entered when the flush's own message is captured
    std::vector<Log> waiting;
    bool isLive = true;
    const std::shared_ptr<Base::Log::Handler> next;
};

// The current handler is read before it is replaced, so that Capture forwards to the earlier one
// and not to itself.
void LoggerFileManager::Start() {
    capture = std::make_shared<Capture>(Base::Log::CurrentHandler());
    Base::Log::SetHandler(capture);
    fileContentsList.clear();
    time = Engine::Time::Elapsed();
}

// Queueing is switched off under the lock before the handler is taken out, so a thread already
// inside Write either finishes its record first or sees isLive false. A handler installed later
// may still hold this Capture, which shared ownership then keeps alive to forward lines.
void LoggerFileManager::OnDestroy() {
    if (!capture)
        return;
    {
        const std::lock_guard hold(capture->lock);
        capture->isLive = false;
    }
    // Put back what was there, unless another handler has come in over this one since.
    if (Base::Log::CurrentHandler() == capture)
        Base::Log::SetHandler(capture->next);
    capture.reset();
}

// Queues a record with its stack trace directly; unlike Capture::Write, it passes nothing to the
// next handler.
void LoggerFileManager::CaptureLogThread(std::string_view condition, std::string_view stackTrace, _LogType type) {
    if (!capture)
        return;
    const std::lock_guard hold(capture->lock);
    capture->waiting.push_back({1, type, std::string(condition), std::string(stackTrace)});
}

size_t LoggerFileManager::Waiting() const {
    if (!capture)
        return 0;
    const std::lock_guard hold(capture->lock);
    return capture->waiting.size();
}

// Flushes once more than 10 records wait or more than half a second has passed since the last
// flush: 11 records go at the next update, while 3 wait for the clock.
void LoggerFileManager::Update() {
    constexpr size_t kMostWaiting = 10;
    constexpr double kFlushSeconds = 0.5;
    if (!capture || (Waiting() <= kMostWaiting && Engine::Time::Elapsed() - time <= kFlushSeconds))
        return;
    const std::lock_guard hold(capture->lock);
    // The queue is emptied before the file is written, because WriteLogsToFile logs a line itself;
    // that line lands in the fresh queue and goes out with the next flush.
    for (const Log& log : std::exchange(capture->waiting, {}))
        fileContentsList.push_back(Base::EnumName(log.logType) + "\n" + log.condition + "\n" + log.stacktrace);
    WriteLogsToFile();
    time = Engine::Time::Elapsed();
}

// Builds the whole file from fileContentsList each time, so earlier entries are written again
// along with new ones. Records still in the queue are not included; Update moves them over first.
void LoggerFileManager::WriteLogsToFile() {
    const std::filesystem::path path = Engine::Application::DataFolder() / filename;
    Base::Log::Info("Saving logs to " + path.string());
    std::string text;
    for (const std::string& entry : fileContentsList)
        text += entry + "\n";
    // A failed write is logged and goes no further. The entries stay in fileContentsList, so the
    // next flush tries them again.
    try {
        Base::Files::WriteAtomically(path, text);
    } catch (const std::exception& error) {
        Base::Log::Error("The log file {} cannot be written: {}", path.string(), error.what());
    }
}

// The co_return is what makes this function a coroutine and gives the caller its Routine; there is
// nothing to wait for.
Engine::Routine CustomEggsOfferTimerDebugText::Init() {
    Owner().Destroy();
    co_return;
}

REGISTER(QXCheatsManager)
REGISTER(CheatsManager)
REGISTER(FPSHandler)
REGISTER(LoggerFileManager)
REGISTER(ReporterManager)
REGISTER(CustomEggsOfferTimerDebugText)

}  // namespace Game
