#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/UI/Tutorial/UIDialogBox.h"

namespace Game {

// A step of the tutorial as a routine of its own. The dialog box runs none of its steps this way.
class IFTUEStep {
public:
    virtual ~IFTUEStep() = default;
    virtual Engine::Routine Execute() = 0;
};

class AFTUEStep : public IFTUEStep {
public:
    explicit AFTUEStep(Engine::Ref<UIDialogBox> context) : _context(std::move(context)) {}

protected:
    Engine::Ref<UIDialogBox> _context;
};

class RuneUpgradeFTUEStep : public AFTUEStep {
public:
    using AFTUEStep::AFTUEStep;
    Engine::Routine Execute() override { co_await Engine::EndOfFrame(); }
};

}  // namespace Game
