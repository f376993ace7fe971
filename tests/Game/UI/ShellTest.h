#pragma once

#include "Engine/UI/Label.h"
#include "Game/Core/ProgramTest.h"
#include "Game/UI/Pages/PagesPanel.h"

namespace Game {

// The whole game, booted on a save whose tutorial is over.
class ShellTest : public ProgramTest {
protected:
    ShellTest() {
        Boot();
        Player().SetFTUEState(static_cast<int>(FTUEState::Complete));
        Quit();
        Boot();
        RunSeconds(1);
    }

    static PagesPanel& Panel() { return *PagesPanel::Instance(); }
    static BottomBarSlot& Slot(int index) { return *Panel().GetBottomBarSlots().at(index); }

    // By the end of its path.
    template <class T>
    static T& The(std::string_view path) {
        Base::Ref<Engine::SceneObject> root = Panel().Owner();
        while (root->Parent())
            root = root->Parent();
        return *root->Find(path)->Get<T>();
    }

    static std::string TextOf(std::string_view path) { return The<Engine::Label>(path).PlainText(); }
};

}  // namespace Game
