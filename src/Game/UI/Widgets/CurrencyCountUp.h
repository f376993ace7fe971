#pragma once

#include "Engine/Forward.h"
#include "Engine/Routines/Routine.h"

namespace Game {

// A figure that counts to a new balance: after half a second it runs there over `duration`, or jumps there for a
// change of one or when asked to be instant. A new balance starts again from the figure then on display. The count runs
// as a routine of its host, which holds it as a field, so it never outlives the host.
class CurrencyCountUp {
public:
    int Shown() const { return shown; }
    // At once, stopping a count under way.
    void Show(Engine::Label& label, int amount);
    void CountTo(Engine::Behaviour& host, Engine::Ref<Engine::Label> label, int target, float duration, bool instant);
    void Stop();

private:
    Engine::Routine Count(Engine::Ref<Engine::Label> label, int target, float duration, bool instant);
    void Write(Engine::Label& label, int amount);

    int shown = 0;
    Engine::RoutineHandle routine;
};

}  // namespace Game
