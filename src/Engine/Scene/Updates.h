#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

// The engine's own: calls the hooks that behaviours get from the frame and from the application.
class Updates {
public:
    // A behaviour that was just enabled starts, and joins the updates, before the next stage.
    static void Admit(Behaviour& behaviour);
    static void StartNewcomers();

    static void RunFixed();
    static void Run();
    static void RunLate();
    static void RunGui();
    // Whether a behaviour that draws in the GUI pass may be enabled.
    static bool HasGui();

    static void TellOfFocus(bool hasFocus);
    static void TellOfQuit();

    static void Reset();

private:
    struct List;
    static std::span<List> Lists();
    static void Enlist(Behaviour& behaviour);
    static void Run(List& list);
    static void Tell(const char* hook, Base::FunctionRef<void(Behaviour&)> call);
};

}  // namespace Engine
