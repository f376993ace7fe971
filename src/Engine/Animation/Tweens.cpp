/*
 * Keeps the list of running tweens and advances it on each onAnimate. Start adds a run, AdvanceAll
 * moves it and sweeps out what is over or has become a part, and DropAll empties the list at
 * shutdown. Complete and Kill for a target go through RunsOf.
 */
#include "Engine/Animation/Tweens.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Animation/TweenRun.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

namespace Engine::Tweens {
namespace {

using Runs = std::vector<std::shared_ptr<TweenRun>>;

Runs running;

void AdvanceAll() {
    // A call may start more tweens, which wait for the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // The reference survives growth of the list, since the run itself lives behind a shared
        // pointer.
        TweenRun& run = *running[i];
        if (run.IsAlive() && !run.isPart && !Base::Log::Guarded("Tween", [&] { run.Advance(Time::Delta()); }))
            run.isOver = true;
    }
    std::erase_if(running, [](const auto& run) { return !run->IsAlive() || run->isPart; });
}

void DropAll() {
    running.clear();
}

AT_STARTUP(Runtime::onAnimate.Add(&AdvanceAll));
AT_STARTUP(Runtime::onShutdown.Add(&DropAll));

// Returns copies of the pointers, so actions that start tweens cannot upset the caller's loop over
// them.
Runs RunsOf(const Base::Object& target) {
    Runs found;
    for (const auto& run : running) {
        if (!run->IsAlive() || run->isPart)
            continue;
        const auto* component = dynamic_cast<const Component*>(run->target.Target());
        if (run->target.Target() == &target || (component && &component->Owner() == &target))
            found.push_back(run);
    }
    return found;
}

}  // namespace

Tween Start(const Base::Object& target, float seconds, Begin begin) {
    const auto run = running.emplace_back(std::make_shared<TweenRun>());
    run->target = &target;
    run->seconds = std::max(seconds, 0.0f);
    run->begin = std::move(begin);
    return Tween(run);
}

Tween Float(const Base::Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(target, seconds, [=] { return [=](float progress) { set(std::lerp(from, to, progress)); }; });
}

Tween Sequence(const Base::Object& target) {
    // The lack of a `begin` marks a sequence. Its length of 0 grows as parts are added, and Linear
    // keeps them at their true times.
    return Start(target, 0, {}).SetEase(Ease::Linear);
}

void Complete(const Base::Object& target) {
    for (const auto& run : RunsOf(target))
        run->Complete(false);
}

void Kill(const Base::Object& target) {
    for (const auto& run : RunsOf(target))
        run->isOver = true;
}

}  // namespace Engine::Tweens
