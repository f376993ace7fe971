#pragma once

#include "QZR/Debug/BaseCheatManager.h"

namespace QZR {

// A parameter of this type asks for a class that is T or derives from it.
struct TypeFilterBase {
    virtual ~TypeFilterBase() = default;
    virtual const std::type_info& WantedBaseType() const = 0;

    const Base::Type* type = nullptr;
};

template <class T>
struct TypeFilter : TypeFilterBase {
    const std::type_info& WantedBaseType() const override { return typeid(T); }
};

// Asks for the values of a cheat's parameters one after the other, inside the menu's GUI pass, each with a selector
// that suits its type; then runs the cheat. Escape cancels.
class CallBuilder {
public:
    enum class State : int32_t { Building = 0, Cancel = 1, Ready = 2 };

    class CallBuilderMenuItemSelector : public BaseCheatManager::BaseMenuItemSelector {
    public:
        CallBuilderMenuItemSelector(CallBuilder& builder, std::string name);

        State state = State::Building;
        CallBuilder& builder;
        const std::string name;
    };

    // A text field: Return, or the button, takes the value when it reads as the type.
    class CallBuilderSimpleTypeSelector : public CallBuilderMenuItemSelector {
    public:
        using GUIFunc = std::function<bool(bool validate, BoxedValue& value)>;

        CallBuilderSimpleTypeSelector(CallBuilder& builder, std::string name, GUIFunc gui);

        void OnGUI() override;

        const GUIFunc gui;
    };

    // One button a member.
    class EnumCallBuilder : public CallBuilderMenuItemSelector {
    public:
        EnumCallBuilder(const Base::Type& type, CallBuilder& builder);
    };

    // The classes that derive from one, grouped by their first letter.
    class CallBuilderTypeSelector : public CallBuilderMenuItemSelector {
    public:
        CallBuilderTypeSelector(CallBuilder& builder, std::string name, const Base::Type& parameterType);

        void OnGUI() override;
        void OnSubMenuGUI() override;
        void CheckInputs() override;

        // By name, ordinal.
        static std::vector<const Base::Type*> GetAvailableTypes(const std::type_info& baseType);
        void AddParameter(const Base::Type& type);

        const Base::Type& parameterType;
        const std::type_info& wantedBaseType;
        const std::string label;
        BaseCheatManager::BaseMenuItem* currentList = nullptr;  // the group whose classes are shown
        std::vector<std::pair<BaseCheatManager::BaseMenuItem*, std::vector<BaseCheatManager::BaseMenuItem*>>> groups;
    };

    CallBuilder(const CheatInfo& cheatInfo, BaseCheatManager& manager);
    virtual ~CallBuilder();

    // One GUI step.
    State GatherParametersForCall();
    // The selector's scroll step.
    Base::Vec2 Update();
    void ExecuteAgain();
    std::string ToString() const;
    void AddParameter(BoxedValue value);

    bool IntInput(bool validate, BoxedValue& value);
    bool FloatInput(bool validate, BoxedValue& value);
    bool TextInput(bool validate, BoxedValue& value);

    // The registry's record of the cheat, found again at each use.
    const CheatInfo& CheatToExecute() const;
    const std::vector<BoxedValue>& GatheredParameters() const { return gatheredParameters; }
    const std::string& StringParam() const { return stringParam; }

protected:
    // Null, with an error in the log, for a type that no selector asks for.
    virtual std::unique_ptr<CallBuilderMenuItemSelector> GetSelectorForType(size_t parameter);

private:
    void TextFieldGUI();
    // The field's text, taken when it reads as a T.
    template <class T>
    bool NumberInput(bool validate, BoxedValue& value);

    std::vector<BoxedValue> gatheredParameters;
    // The cheat by its function: the registry is made anew by every menu that starts, after a soft restart too, and
    // a kept call outlives the records that it was made from.
    const Base::StaticFunction* cheatMethod;
    BaseCheatManager* manager;
    std::unique_ptr<CallBuilderMenuItemSelector> selector;
    std::string stringParam;
    bool hasFailed = false;
};

}  // namespace QZR
