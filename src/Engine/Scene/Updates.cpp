/*
 * Calls the hooks of behaviours stage by stage. Admitted behaviours wait in `newcomers` until the
 * next stage runs; StartNewcomers then calls Start and enters them into the lists of the stages
 * they use, sorted by update order. Run walks one list and drops those that are gone, switched off
 * or do not use the stage. Tell goes by the component index instead of these lists.
 */
#include "Engine/Scene/Updates.h"

#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

std::vector<Ref<Behaviour>> newcomers;

}  // namespace

struct Updates::List {
    struct Entry {
        Ref<Behaviour> behaviour;
        // The order at the time of listing: the list stays sorted for Enlist's search even if
        // updateOrder changes or the behaviour is gone.
        int order;
    };

    Behaviour::Stage stage;
    void (Behaviour::*hook)();
    const char* hookName;
    std::vector<Entry> entries;
};

std::span<Updates::List> Updates::Lists() {
    static List lists[] = {
        {Behaviour::kFixed, &Behaviour::FixedUpdate, "FixedUpdate"},
        {Behaviour::kUpdate, &Behaviour::Update, "Update"},
        {Behaviour::kLate, &Behaviour::LateUpdate, "LateUpdate"},
        {Behaviour::kGui, &Behaviour::OnGUI, "OnGUI"},
    };
    return lists;
}

void Updates::Admit(Behaviour& behaviour) {
    newcomers.emplace_back(behaviour);
}

void Updates::StartNewcomers() {
    // Start may admit more behaviours; they land in the emptied `newcomers` and start in the next
    // round of this loop.
    while (!newcomers.empty()) {
        auto batch = std::exchange(newcomers, {});
        std::erase_if(batch, [](const auto& behaviour) { return !behaviour; });
        std::ranges::stable_sort(batch, {}, [](const auto& behaviour) { return behaviour->updateOrder; });

        for (const auto& newcomer : batch) {
            if (!newcomer || !newcomer->IsActiveAndEnabled())
                continue;
            Behaviour& behaviour = *newcomer;
            // Marked before the call, so Start runs once even if it throws or the behaviour is
            // enabled again later.
            if (!std::exchange(behaviour.hasStarted, true))
                Lifecycle::Run(behaviour, "Start", [&] { behaviour.Start(); });
            Enlist(behaviour);
        }
    }
}

void Updates::Enlist(Behaviour& behaviour) {
    for (List& list : Lists()) {
        // Skips a list that still holds it, as when it was disabled and enabled again between two
        // runs.
        if ((behaviour.listedStages | behaviour.unusedStages) & list.stage)
            continue;
        behaviour.listedStages |= list.stage;
        const auto place = std::ranges::upper_bound(list.entries, behaviour.updateOrder, {}, &List::Entry::order);
        list.entries.insert(place, {behaviour, behaviour.updateOrder});
    }
}

void Updates::Run(List& list) {
    StartNewcomers();

    bool hasLeavers = false;
    for (List::Entry& entry : list.entries) {
        Behaviour* behaviour = entry.behaviour.Get();
        if (behaviour && behaviour->IsActiveAndEnabled() && !(behaviour->unusedStages & list.stage)) {
            Lifecycle::Run(*behaviour, list.hookName, [&] { (behaviour->*list.hook)(); });
            continue;
        }
        // Clearing the bit lets Enlist enter it again. The entry is only emptied here and erased
        // after the loop, which is still walking the list.
        if (behaviour)
            behaviour->listedStages &= ~list.stage;
        entry.behaviour = nullptr;
        hasLeavers = true;
    }
    if (hasLeavers)
        std::erase_if(list.entries, [](const List::Entry& entry) { return !entry.behaviour; });
}

void Updates::RunFixed() {
    Run(Lists()[0]);
}
void Updates::Run() {
    Run(Lists()[1]);
}
void Updates::RunLate() {
    Run(Lists()[2]);
}
void Updates::RunGui() {
    Run(Lists()[3]);
}
bool Updates::HasGui() {
    return !Lists()[3].entries.empty();
}

void Updates::Tell(const char* hook, Base::FunctionRef<void(Behaviour&)> call) {
    // Works on a list of references of its own, since a hook may add or destroy behaviours. Those
    // that have not started yet are told too.
    for (const Ref<Behaviour>& behaviour : Scene::FindAll<Behaviour>()) {
        if (behaviour && behaviour->IsActiveAndEnabled())
            Lifecycle::Run(*behaviour, hook, [&] { call(*behaviour); });
    }
}

void Updates::TellOfFocus(bool hasFocus) {
    Tell("OnFocus", [&](Behaviour& behaviour) { behaviour.OnFocus(hasFocus); });
    Tell("OnPause", [&](Behaviour& behaviour) { behaviour.OnPause(!hasFocus); });
}

void Updates::TellOfQuit() {
    Tell("OnQuit", [](Behaviour& behaviour) { behaviour.OnQuit(); });
}

void Updates::Reset() {
    newcomers.clear();
    for (List& list : Lists())
        list.entries.clear();
}

}  // namespace Engine
