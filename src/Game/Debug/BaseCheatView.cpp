/*
 * Binds one cheat to a button and a toggle, and reports to a delegate what was done with them.
 * Init must come first, since the accessors read the cheat that it stores. A click goes through
 * Execute, which collects values from the virtual GetParams, runs the cheat and then tells the
 * delegate.
 */
#include "Game/Debug/BaseCheatView.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Toggle.h"
#include "Engine/UI/Label.h"

namespace Game {

void BaseCheatView::Init(const QZR::CheatInfo& cheatInfo, bool isFavorite, IBaseCheatViewEventDelegate* eventDelegate) {
    // Only the address is kept, so the cheat's description must outlive this row.
    _cheatInfo = &cheatInfo;
    _eventDelegate = eventDelegate;
    // A delegate that is no Base::Object leaves the reference empty from the start. The flag
    // records which case holds, so that Delegate() can tell such a listener from an object that
    // has since been destroyed.
    delegateLife = dynamic_cast<const Base::Object*>(eventDelegate);
    delegateIsObject = static_cast<bool>(delegateLife);
    Owner().SetName(std::string(cheatInfo.Method().name));
    _btn->Owner().GetInChildren<Engine::Label>(true)->SetText(std::string(cheatInfo.Method().name));
    // Clears this row's earlier handler, so that a second Init does not make one click run the
    // cheat twice.
    _btn->onClick.RemoveAll(this);
    _btn->onClick.Add(this, &BaseCheatView::Execute);
    _favoriteToggle->onValueChanged.RemoveAll(this);
    // A cheat marked as favourite in its own description cannot be unmarked, so its toggle is
    // hidden and gets no handler.
    if (cheatInfo.favorite) {
        _favoriteToggle->Owner().SetActive(false);
        return;
    }
    // Silent, so that showing the stored state is not reported as the player's choice.
    _favoriteToggle->SetIsOnWithoutNotify(isFavorite);
    _favoriteToggle->onValueChanged.Add(this, &BaseCheatView::OnFavoriteChanged);
}

std::vector<QZR::BoxedValue> BaseCheatView::GetParams() {
    return {};
}

const QZR::CheatInfo& BaseCheatView::CheatInfo() const {
    if (!_cheatInfo)
        throw Base::InvalidOperationError("The cheat view {} has no cheat yet.", Owner().Name());
    return *_cheatInfo;
}

void BaseCheatView::Execute() {
    std::vector<QZR::BoxedValue> values;
    try {
        values = GetParams();
    } catch (const Base::Error& error) {
        // A value that cannot be read ends the run here: the cheat is not called and the delegate
        // hears nothing.
        Base::Log::Error("{} was not run: {}", CheatInfo().Name(), error.what());
        return;
    }
    CheatInfo().Execute(values);
    // Looked up after the run, because the cheat itself may have destroyed the delegate.
    if (IBaseCheatViewEventDelegate* listener = Delegate())
        listener->OnCheatViewMethodExecuted(CheatInfo().FullName());
}

const std::vector<Base::TypeGetter>& BaseCheatView::Parameters() const {
    return CheatInfo().Method().parameters;
}

const std::string& BaseCheatView::ParameterName(size_t index) const {
    return CheatInfo().Method().parameterNames.at(index);
}

const Base::Type& BaseCheatView::ParameterType(size_t index) const {
    return Parameters().at(index)();
}

void BaseCheatView::OnFavoriteChanged(bool isOn) {
    if (IBaseCheatViewEventDelegate* listener = Delegate())
        listener->OnCheatViewFavoriteStatusChanged(CheatInfo().FullPathAndName(), isOn);
}

IBaseCheatViewEventDelegate* BaseCheatView::Delegate() const {
    return delegateIsObject && !delegateLife ? nullptr : _eventDelegate;
}

REGISTER(BaseCheatView)

}  // namespace Game
