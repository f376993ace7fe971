#include "Game/UI/Widgets/CurrencyCountUp.h"

#include "Base/Maths.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Label.h"
#include "Hollowpine/Extensions/StringExtensions.h"

#include <algorithm>
#include <string>

namespace Game {

void CurrencyCountUp::Show(Engine::Label& label, int amount) {
    routine.Stop();
    Write(label, amount);
}

// A host out of sight runs no routine: its figure is simply right when it shows again.
void CurrencyCountUp::CountTo(Engine::Behaviour& host, Engine::Ref<Engine::Label> label, int target, float duration,
                              bool instant) {
    if (host.Owner().IsActiveInHierarchy())
        host.RestartRoutine(routine, Count(std::move(label), target, duration, instant));
    else
        Show(*label, target);
}

void CurrencyCountUp::Stop() {
    routine.Stop();
}

Engine::Routine CurrencyCountUp::Count(Engine::Ref<Engine::Label> label, int target, float duration, bool instant) {
    const int base = shown;
    const int add = target - base;
    co_await Engine::Seconds(0.5f);
    if (add == 1 || instant) {
        Write(*label, target);
        co_return;
    }
    // The last frame may overshoot the duration: the figure stops at the target.
    for (float t = 0; t < duration;) {
        t += Engine::Time::Delta();
        Write(*label, base + Base::TruncateToInt(std::min(t, duration) / duration * static_cast<float>(add)));
        co_await Engine::NextFrame();
    }
    Write(*label, target);
}

void CurrencyCountUp::Write(Engine::Label& label, int amount) {
    shown = amount;
    label.SetText(Hollowpine::SpaceSeparate(std::to_string(amount)));
}

}  // namespace Game
