#pragma once

#include "Base/Log.h"
#include "Hollowpine/Core/PosedBehaviour.h"

namespace QZR {

// The framework's base behaviour, whose start-up may take several frames.
class QZRBehaviour : public Hollowpine::PosedBehaviour {
public:
    // Writes the message after the local time.
    static void Log(std::string_view message, Base::Log::Level logType = Base::Log::Level::Info);

protected:
    // Run by Start, so a class that overrides Start has no Init.
    virtual Engine::Routine Init() { co_return; }

    void Start() override { StartRoutine(Init()); }
};

}  // namespace QZR
