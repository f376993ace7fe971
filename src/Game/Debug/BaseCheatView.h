#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/Debug/CheatInfo.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Game {

// Hears what the player does with a cheat's row.
class IBaseCheatViewEventDelegate {
public:
    // After the cheat ran, with its class's full name and its own.
    virtual void OnCheatViewMethodExecuted(const std::string& cheatFullName) = 0;
    // The player turned the favourite toggle.
    virtual void OnCheatViewFavoriteStatusChanged(const std::string& cheatFullPathAndName, bool favoriteStatus) = 0;

protected:
    ~IBaseCheatViewEventDelegate() = default;
};

// One row of the cheat center: a button that runs a cheat, named after its function, and a favourite toggle. This one
// is for a cheat without parameters; the kinds that derive from it gather the values of theirs.
class BaseCheatView : public Engine::Behaviour {
public:
    // The delegate is told nothing once it is gone, when it is a scene's object.
    virtual void Init(const QZR::CheatInfo& cheatInfo, bool isFavorite, IBaseCheatViewEventDelegate* eventDelegate);
    // The values to call the cheat with. Throws when a field does not read as its parameter's type.
    virtual std::vector<QZR::BoxedValue> GetParams();

    const QZR::CheatInfo& CheatInfo() const;
    // Runs the cheat with the gathered values, as a click of the button does.
    void Execute();

protected:
    const std::vector<Base::TypeGetter>& Parameters() const;
    const std::string& ParameterName(size_t index) const;
    const Base::Type& ParameterType(size_t index) const;

private:
    void OnFavoriteChanged(bool isOn);
    IBaseCheatViewEventDelegate* Delegate() const;

    Engine::Ref<Engine::Button> _btn;
    Engine::Ref<Engine::Toggle> _favoriteToggle;
    const QZR::CheatInfo* _cheatInfo = nullptr;
    IBaseCheatViewEventDelegate* _eventDelegate = nullptr;
    Base::AnyRef delegateLife;  // when the delegate is an object
    bool delegateIsObject = false;

    DESCRIBE(BaseCheatView, Engine::Behaviour, _btn, _favoriteToggle)
};

}  // namespace Game
