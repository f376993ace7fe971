#pragma once

#include "Engine/Gui/Gui.h"
#include "QZR/Core/ScriptableObjectSingleton.h"
#include "QZR/Debug/CheatInfo.h"

namespace QZR {

// A key that runs a cheat, named "Class.Function".
struct CheatShortcut {
    Engine::Key key = Engine::Key::F1;
    std::string name;
    const CheatInfo* cheatInfo = nullptr;  // bound by discovery

    // "(F5)"
    std::string Label() const;

    DESCRIBE_RECORD(CheatShortcut, key, name)
};

struct CheatMethodName {
    std::string Name;

    DESCRIBE_RECORD(CheatMethodName, Name)
};

// The settings of the cheat menus, and the registry of every cheat: the static functions that the type registry lists
// with a CheatFunctionAttribute, as the framework's scanner shows them.
class CheatSettings : public ScriptableObjectSingleton<CheatSettings> {
public:
    // Discovered on first use.
    static std::vector<CheatInfo>& CheatInfos();
    // Scans again, and replaces the list.
    static void Setup();
    // Whether the scan leaves out that assembly: one that the settings do not name, when they name any.
    static bool AssemblyFilter(std::string_view assembly);
    static void ProcessType(const Base::Type& type);
    // Cheats of the same path and name in several classes take their class's name into their paths.
    static void FixDuplicates();

    void SetupAssemblies();
    CheatShortcut* GetCheatShortcutForMethod(std::string_view name);

    std::vector<CheatShortcut> cheatShortcuts;
    std::vector<CheatMethodName> cheatsToHide;
    Base::Vec2 menuItemOffset{0, 0};
    Engine::OptionalRef<Engine::Gui::Skin> guiSkin;
    std::vector<std::string> assemblyNames;

    DESCRIBE(CheatSettings, Engine::Asset, cheatShortcuts, cheatsToHide, menuItemOffset, guiSkin, assemblyNames)
};

}  // namespace QZR
