/*
 * Groups the registered types by outermost namespace and shows each group to the processors that
 * wait. Register and Mark queue processors in two lists of one shared state. Scan empties the
 * first list and then the second, one pass over the types for each, and calls the waiting
 * callbacks last.
 */
#include "QZR/Reflection/AssemblyScanner.h"

#include "Base/Errors.h"
#include "QZR/Reflection/ReflectionHelpers.h"

#include <map>

namespace QZR {
namespace {

struct State {
    std::vector<ScanParameters> scanParameters;
    std::vector<ScanParameters> autoBuildParameters;
    std::vector<std::function<void()>> onScanDone;
    bool scanning = false;
};

// Made on first use, since processors are marked before main().
State& Shared() {
    static State state;
    return state;
}

void ScanAssembly(std::string_view assembly, std::span<const Base::Type* const> types,
                  std::span<const ScanParameters> processors) {
    // The try spans both loops: an InvalidOperationError skips the remaining types and processors
    // for this assembly, and RunPass goes on to the next. Other exceptions leave through Scan.
    try {
        for (const ScanParameters& processor : processors) {
            if (processor.FilterOutAssembly(assembly))
                continue;
            for (const Base::Type* type : types)
                processor.Scan(*type);
        }
    } catch (const Base::InvalidOperationError& error) {
        if (AssemblyScanner::ErrorLogger)
            AssemblyScanner::ErrorLogger(fmt::format("Assembly {}", assembly));
        if (AssemblyScanner::ExceptionLogger)
            AssemblyScanner::ExceptionLogger(error);
    }
}

void RunPass(const std::vector<ScanParameters>& processors) {
    std::map<std::string_view, std::vector<const Base::Type*>> assemblies;
    for (const Base::Type* type : ReflectionHelpers::GetAllTypes())
        assemblies[AssemblyScanner::AssemblyOf(*type)].push_back(type);
    for (const auto& [assembly, types] : assemblies)
        ScanAssembly(assembly, types, processors);
}

}  // namespace

void AssemblyScanner::Register(ScanParameters::ProcessType processType,
                               ScanParameters::AssemblyFilter assemblyFilterOut) {
    Shared().scanParameters.push_back({std::move(processType), std::move(assemblyFilterOut)});
}

void AssemblyScanner::Mark(ScanParameters::ProcessType processType, ScanParameters::AssemblyFilter assemblyFilterOut) {
    Shared().autoBuildParameters.push_back({std::move(processType), std::move(assemblyFilterOut)});
}

void AssemblyScanner::Scan(std::function<void()> onDone) {
    State& state = Shared();
    if (onDone)
        state.onScanDone.push_back(std::move(onDone));
    // A Scan called by a processor finds the flag already set and returns, having only queued its
    // callback.
    if (std::exchange(state.scanning, true))
        return;

    try {
        // Each list is emptied before its pass runs. A processor that calls Register during a pass
        // therefore queues for a later scan, while a Mark made during the first pass still joins
        // the second.
        RunPass(std::exchange(state.scanParameters, {}));
        RunPass(std::exchange(state.autoBuildParameters, {}));
    } catch (...) {
        state.scanning = false;
        state.onScanDone.clear();
        throw;
    }
    // The flag falls before the callbacks run, so a callback can start a new scan. The loop owns
    // the list it walks, so callbacks queued meanwhile do not disturb it.
    state.scanning = false;
    for (const auto& callback : std::exchange(state.onScanDone, {}))
        callback();
}

std::string_view AssemblyScanner::AssemblyOf(const Base::Type& type) {
    const std::string_view name = type.FullName();
    // "Engine.Rendering.Material" gives "Engine"; a name without a dot counts as "Game".
    const size_t dot = name.find('.');
    return dot == name.npos ? "Game" : name.substr(0, dot);
}

}  // namespace QZR
