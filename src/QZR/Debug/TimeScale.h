#pragma once

#include <string>

namespace QZR {

// The engine's time scale under developer control: nested pauses that give back the scale of before the first,
// a fade from 0 up to the kept scale, and the time cheats.
class TimeScale {
public:
    static inline bool hasHistory = false;

    static void Set(float t);
    // Throws for a scale of 0 or less: a pause is what stops time.
    static void Force(float scale);
    static void Pause();
    static void Play();
    static void Reset();
    static void SaveTimeScale();
    static void RestoreTimeScale();
    static void StartLerp();
    static void Lerp(float t);
    static void EndLerp();
    // The scale's changes are not recorded: the history is always empty.
    static void AddHistory() {}
    static std::string GetHistory() { return {}; }
    // "SetTimeScale(x2.0)" in red
    static std::string ShowTimeScale();

    static int PauseCount();

    // Cheats
    static void SpeedUpTime();
    static void SlowDownTime();
    static void SetTimeScale(float scale);
    static void PauseTime();
    static void ResetTime();
    static void ShowTimeHistory();
};

}  // namespace QZR
