#pragma once

#include "Base/Log.h"
#include "Hollowpine/Core/Singleton.h"
#include "QZR/Core/Singleton.h"
#include "QZR/Debug/BaseCheatManager.h"

#include <mutex>

namespace Game {

class CustomEggPromoPackTimer;
class GameProgressionData;
struct MetagoalRewardDataContainer;
class OrbixGameDataService;
class WorldManager;
struct GameParametersData;

// Small behaviours that the game keeps for its developers. Each acts only where a scene holds it.

// The game's cheat menu, with the keys that a developer's build would bind. Nothing reads the keys: they do nothing.
class QXCheatsManager : public QZR::BaseCheatManager {
public:
    static inline Base::Event<> onSkip;

    QXCheatsManager();

    // What a developer's cheats reach for: the scene's world manager, and the design data of the online services.
    static Base::Ref<WorldManager> GetWorldManager();
    static OrbixGameDataService& GetOrbixGameDataService();
    static Base::Ref<GameParametersData> GetGameParametersData();
    static Base::Ref<GameProgressionData> GetGameProgressionData();
    static Base::Ref<MetagoalRewardDataContainer> GetMetagoalRewardDataContainer();

    Engine::Key previousWorldKeyCode = Engine::Key::Left;
    Engine::Key nextWorldKeyCode = Engine::Key::Right;
    Engine::Key previousTierKeyCode = Engine::Key::Down;
    Engine::Key nextTierKeyCode = Engine::Key::Up;
    Engine::Key killPlanetKeyCode = Engine::Key::K;
    Engine::Key unlockAllPetsKeyCode = Engine::Key::P;
    Engine::Key unlockAllRunesKeyCode = Engine::Key::R;
    Engine::Key getOfflineEarningsKeyCode = Engine::Key::O;
    Engine::Key skipKeyCode = Engine::Key::S;
    Engine::Key newConnectionDayKeyCode = Engine::Key::N;
    Engine::Key completeAllDailyMissionsKeyCode = Engine::Key::C;
    Engine::Key giftBoxKeyCode = Engine::Key::G;
    Engine::Key FTUEKeyCode = Engine::Key::F;
    Engine::Key appPlatformSaveKeyCode = Engine::Key::I;
    Engine::Key autoUpgradeKeyCode = Engine::Key::A;
    Engine::Key spawnEggKeyCode = Engine::Key::E;
    Engine::Key spawnTLEItemKeyCode = Engine::Key::B;
    Engine::Key openEventTracker = Engine::Key::Y;
    Engine::Key startTimeJumpSequence = Engine::Key::J;

protected:
    void CheckInputs() override { BaseCheatManager::CheckInputs(); }

    DESCRIBE(QXCheatsManager, QZR::BaseCheatManager, previousWorldKeyCode, nextWorldKeyCode, previousTierKeyCode,
             nextTierKeyCode, killPlanetKeyCode, unlockAllPetsKeyCode, unlockAllRunesKeyCode, getOfflineEarningsKeyCode,
             skipKeyCode, newConnectionDayKeyCode, completeAllDailyMissionsKeyCode, giftBoxKeyCode, FTUEKeyCode,
             appPlatformSaveKeyCode, autoUpgradeKeyCode, spawnEggKeyCode, spawnTLEItemKeyCode, openEventTracker,
             startTimeJumpSequence)
};

class CheatsManager : public Hollowpine::Singleton<CheatsManager> {};

// Caps the frame rate, in tens of frames a second, and measures it.
class FPSHandler : public Engine::Behaviour {
public:
    void OnMaxChange();
    void Set10FPS() { SetMax(1); }
    void Set30FPS() { SetMax(3); }
    void Set60FPS() { SetMax(6); }
    void Set90FPS() { SetMax(9); }
    void Set120FPS() { SetMax(12); }
    // Green for the preset in use, to mark it on a control.
    Base::Color ButtonColor(int comparator) const;

    int FPS = 0;
    float IterationSpeed = 0.25f;
    int MaxFPS = 3;

private:
    void Start() override { OnMaxChange(); }
    void Update() override;
    void SetMax(int tens);

    double _iterationTimer = 0;

    DESCRIBE(FPSHandler, Engine::Behaviour, FPS, IterationSpeed, MaxFPS, OnMaxChange, Set10FPS, Set30FPS, Set60FPS,
             Set90FPS, Set120FPS)
};

// Copies the log into a file of the data folder, from any thread that logs, and rewrites the file at each flush.
class LoggerFileManager : public Hollowpine::Singleton<LoggerFileManager> {
public:
    enum class _LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    struct Log {
        int count = 1;
        _LogType logType = _LogType::Log;
        std::string condition;
        std::string stacktrace;
    };

    void CaptureLogThread(std::string_view condition, std::string_view stackTrace, _LogType type);
    void WriteLogsToFile();

    const std::vector<std::string>& FileContents() const { return fileContentsList; }
    size_t Waiting() const;

    std::string filename = "output.txt";

private:
    class Capture;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    double time = 0;
    std::vector<std::string> fileContentsList;
    std::shared_ptr<Capture> capture;  // with the records that wait, and their lock

    DESCRIBE(LoggerFileManager, Hollowpine::Singleton<LoggerFileManager>, filename)
};

// Would switch an in-game log viewer, which this game has none of; it removes itself at start.
class ReporterManager : public Hollowpine::Singleton<ReporterManager> {
public:
    bool touchedDown = false;

private:
    void Start() override { Owner().Destroy(); }
};

// A developer's read-out of the custom egg offer's timer. The game scene holds one, and the game's start-up runs its
// Init, which removes it: it never shows.
class CustomEggsOfferTimerDebugText : public QZR::Singleton<CustomEggsOfferTimerDebugText> {
public:
    Engine::Routine Init() override;

    bool showExtraInfo = true;

private:
    // Its Init waits for the game's start-up.
    void Start() override {}

    Engine::OptionalRef<Engine::CanvasGroup> canvasGroup;
    Engine::OptionalRef<Engine::Label> debugText;
    Engine::OptionalRef<CustomEggPromoPackTimer> system;
    Engine::OptionalRef<GameParametersData> _gameParametersData;
    bool _initialized = false;

    DESCRIBE(CustomEggsOfferTimerDebugText, QZR::Singleton<CustomEggsOfferTimerDebugText>, canvasGroup, debugText,
             showExtraInfo, system, _gameParametersData)
};

}  // namespace Game
