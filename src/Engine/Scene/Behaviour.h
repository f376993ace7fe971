#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// A component that takes part in the frame, and hosts routines.
class Behaviour : public Component {
public:
    // The first step runs inside this call. A routine runs on while its behaviour is disabled, and ends when the
    // object goes inactive. On an inactive object nothing starts: a warning is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    // Stops what `handle` holds, then starts `routine`. The handle is filled before the first step, so that step may
    // stop or restart itself through it.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

protected:
    using EndOfFrame = Engine::EndOfFrame;
    using NextFrame = Engine::NextFrame;
    using RealSeconds = Engine::RealSeconds;
    using Seconds = Engine::Seconds;
    using Until = Engine::Until;

    // Once, before the first update.
    virtual void Start() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    // Lower orders update first; equal ones in the order in which they were enabled.
    int updateOrder = 0;

private:
    friend class Updates;

    enum Stage : uint8_t { kFixed = 1, kUpdate = 2, kLate = 4, kGui = 8 };

    // Override these freely. Reaching one of the bodies here tells the engine never to call again.
    virtual void FixedUpdate() { unusedStages |= kFixed; }
    virtual void Update() { unusedStages |= kUpdate; }
    virtual void LateUpdate() { unusedStages |= kLate; }
    // The GUI pass, after the layout of the frame: draws with Engine::Gui, over everything else. Developer tools only.
    virtual void OnGUI() { unusedStages |= kGui; }

    void Schedule() final;
    void OnOwnerInactive() final { StopAllRoutines(); }

    std::vector<RoutineHandle> routines;
    uint8_t unusedStages = 0;
    uint8_t listedStages = 0;
    bool hasStarted = false;

    DESCRIBE(Behaviour, Component, updateOrder)
};

}  // namespace Engine
