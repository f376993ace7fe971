/*
 * Builds the list of cheats on first request and ties shortcut keys to its entries. Setup works
 * out the allowed assemblies, starts an empty list and scans; ProcessType adds the cheats of a
 * class, and the scan's callback then runs FixDuplicates and BindShortcuts over the whole list.
 * Shortcuts point into the list, so it must not grow or move after binding.
 */
#include "QZR/Debug/CheatSettings.h"

#include "Base/Log.h"
#include "Base/Reflection/Enum.h"
#include "Engine/Runtime.h"
#include "QZR/Reflection/AssemblyScanner.h"

namespace QZR {
namespace {

struct Registry {
    std::optional<std::vector<CheatInfo>> cheatInfos;
    std::optional<std::vector<std::string>> onlyAssemblies;
};

Registry registry;

void BindShortcuts() {
    if (!registry.cheatInfos)
        return;
    for (CheatInfo& info : *registry.cheatInfos) {
        if (info.cheatShortcut)
            info.cheatShortcut->cheatInfo = &info;
    }
}

void Reset() {
    registry = {};
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

}  // namespace

std::string CheatShortcut::Label() const {
    return "(" + Base::EnumName(key) + ")";
}

std::vector<CheatInfo>& CheatSettings::CheatInfos() {
    if (!registry.cheatInfos)
        Setup();
    return *registry.cheatInfos;
}

void CheatSettings::Setup() {
    if (HasAsset())
        Instance()->SetupAssemblies();
    registry.cheatInfos.emplace();
    AssemblyScanner::Register(&ProcessType, &AssemblyFilter);
    AssemblyScanner::Scan([] {
        FixDuplicates();
        BindShortcuts();
    });
}

void CheatSettings::SetupAssemblies() {
    if (assemblyNames.empty()) {
        // No list and an empty list differ: without one, AssemblyFilter leaves nothing out; with
        // an empty one, when no named assembly is loaded, it leaves out everything.
        registry.onlyAssemblies.reset();
        return;
    }
    // The assemblies that are loaded are the outermost namespaces of the registered types.
    std::vector<std::string> loaded;
    for (const Base::Type* type : Base::Type::Registered()) {
        const std::string assembly(AssemblyScanner::AssemblyOf(*type));
        if (std::ranges::count(loaded, assembly) == 0 && std::ranges::count(assemblyNames, assembly) > 0)
            loaded.push_back(assembly);
    }
    registry.onlyAssemblies = std::move(loaded);
}

bool CheatSettings::AssemblyFilter(std::string_view assembly) {
    return registry.onlyAssemblies && std::ranges::count(*registry.onlyAssemblies, assembly) == 0;
}

void CheatSettings::ProcessType(const Base::Type& type) {
    if (!registry.cheatInfos)
        registry.cheatInfos.emplace();
    for (CheatInfo& info : CheatInfo::GetCheatInfos(type))
        registry.cheatInfos->push_back(std::move(info));
}

void CheatSettings::FixDuplicates() {
    std::vector<CheatInfo>& infos = *registry.cheatInfos;
    for (size_t i = 0; i < infos.size(); ++i) {
        for (size_t j = i + 1; j < infos.size(); ++j) {
            if (infos[i].FullPathAndName() != infos[j].FullPathAndName())
                continue;
            // Both take their class's name: "Tools/Reset" in Popup and in Shop becomes
            // "Tools/Popup/Reset" and "Tools/Shop/Reset". A cheat already extended keeps its path.
            infos[i].AddDeclaringTypeToPath();
            infos[j].AddDeclaringTypeToPath();
            Base::Log::Warning("Duplicated cheat named {} in classes {} and {}", infos[j].FullName(),
                               infos[i].Method().owner->FullName(), infos[j].Method().owner->FullName());
        }
    }
}

CheatShortcut* CheatSettings::GetCheatShortcutForMethod(std::string_view name) {
    // The first entry of that name wins. The pointer goes into `cheatShortcuts`, so it lasts only
    // until that vector reallocates or is replaced.
    const auto found = std::ranges::find(cheatShortcuts, name, &CheatShortcut::name);
    return found == cheatShortcuts.end() ? nullptr : &*found;
}

REGISTER(CheatSettings)

}  // namespace QZR
