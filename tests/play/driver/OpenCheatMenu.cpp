#include "Engine/Gui/GuiPass.h"
#include "QZR/Debug/BaseCheatManager.h"
#include "QZR/Debug/CheatSettings.h"
#include "play/driver/Driver.h"

namespace Play {

// The cheat menu as a developer's subclass has it: shown and listening from the start, for scripts to look at.
class OpenCheatMenu : public QZR::BaseCheatManager {
protected:
    bool AllowsShowing() const override { return true; }

    // The framework's cheats alone, without the samples that the driver carries for the cheat center.
    void OnCreate() override {
        QZR::CheatSettings::Instance()->assemblyNames = {"QZR"};
        BaseCheatManager::OnCreate();
    }

private:
    void Start() override {
        ListenInputs(true);
        SetShow(true);
    }

    DESCRIBE(OpenCheatMenu, QZR::BaseCheatManager)
};

REGISTER(OpenCheatMenu)

namespace {

// `gui`: the last frame drew developer controls.
bool DrewGui(Driver&, Arguments&) {
    return Engine::Gui::Pass::DrawData() != nullptr;
}

AT_STARTUP(AddCondition("gui", DrewGui));

}  // namespace

}  // namespace Play
