/*
 * Gathers argument values for a static function inside repeated GUI passes, then calls it.
 * GatherParametersForCall makes a selector for the next parameter, draws it and reads its state.
 * The selector hands its value to AddParameter and marks itself Ready, upon which it is dropped
 * and the next pass moves on to the following parameter. Text selectors share one buffer,
 * stringParam. The values stay in the builder afterwards, so ExecuteAgain and ToString can use
 * them with the record that CheatToExecute looks up.
 */
#include "QZR/Debug/CallBuilder.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Reflection/Enum.h"
#include "Engine/Input/Input.h"
#include "QZR/Reflection/AssemblyScanner.h"
#include "QZR/Reflection/ReflectionHelpers.h"

namespace QZR {
namespace {

namespace Gui = Engine::Gui;
using Item = BaseCheatManager::BaseMenuItem;

constexpr const char* kFieldName = "CallBuilderField";
constexpr size_t kInitialCapacity = 4;

// A button that stands for one value of a list.
class ObjectMenuButtonItem : public BaseCheatManager::ButtonMenuItem {
public:
    ObjectMenuButtonItem(std::string text, std::function<void()> onClick)
        : ButtonMenuItem(text, [text] { return text; }, std::move(onClick)) {}
};

}  // namespace

CallBuilder::CallBuilderMenuItemSelector::CallBuilderMenuItemSelector(CallBuilder& builder, std::string name)
    : BaseMenuItemSelector(*builder.manager), builder(builder), name(std::move(name)) {}

CallBuilder::CallBuilderSimpleTypeSelector::CallBuilderSimpleTypeSelector(CallBuilder& builder, std::string name,
                                                                          GUIFunc gui)
    : CallBuilderMenuItemSelector(builder, std::move(name)), gui(std::move(gui)) {}

void CallBuilder::CallBuilderSimpleTypeSelector::OnGUI() {
    if (state != State::Building)
        return;
    const bool validate = Gui::Event::KeyWentUp(Engine::Key::Enter);
    const bool pressed = BaseCheatManager::Button("Enter " + name);
    // The name goes to the next control drawn, so this stands after the button and right before
    // gui, which draws the text field that FocusControl then looks for.
    Gui::SetNextControlName(kFieldName);
    BoxedValue value;
    const bool taken = gui(validate || pressed, value);
    Gui::FocusControl(kFieldName);
    if (taken) {
        builder.AddParameter(std::move(value));
        // The selector only marks itself here. The builder destroys it after OnGUI has returned,
        // since this object is still running.
        state = State::Ready;
    } else if (Gui::Event::KeyWentDown(Engine::Key::Back)) {
        state = State::Cancel;
    }
}

CallBuilder::EnumCallBuilder::EnumCallBuilder(const Base::Type& type, CallBuilder& builder)
    : CallBuilderMenuItemSelector(builder, std::string(type.Name())) {
    for (const Base::Enumerator& enumerator : type.enumerators) {
        const std::string text(enumerator.name);
        // The button copies the name but keeps a reference to the type, which must outlive the
        // selector.
        mainMenuItems.push_back(Make<ObjectMenuButtonItem>(text, [this, &type, text] {
            this->builder.AddParameter(BoxedValue::Parse(type, text));
            state = State::Ready;
        }));
    }
    Item::MakeListLoop(mainMenuItems);
}

// A throwaway filter object is made only to ask which base class it wants; the type_info it
// returns has static storage and outlives it. So parameterType.make must be set and must yield a
// TypeFilterBase. The name is copied to the base, not moved, because label still reads it.
CallBuilder::CallBuilderTypeSelector::CallBuilderTypeSelector(CallBuilder& builder, std::string name,
                                                              const Base::Type& parameterType)
    : CallBuilderMenuItemSelector(builder, name),
      parameterType(parameterType),
      wantedBaseType(std::static_pointer_cast<TypeFilterBase>(parameterType.make())->WantedBaseType()),
      label("Select type for " + name) {
    const std::vector<const Base::Type*> types = GetAvailableTypes(wantedBaseType);
    // Each turn takes one run of names with the same first letter, which relies on the sorted
    // list. Bar, Baz, Foo give first 0 and end 2, a group "B...", then first 2 and end 3, a plain
    // button Foo.
    for (size_t first = 0; first < types.size();) {
        const char letter = types[first]->Name().front();
        size_t end = first;
        while (end < types.size() && types[end]->Name().front() == letter)
            ++end;
        if (end - first == 1) {
            const Base::Type* only = types[first];
            mainMenuItems.push_back(
                Make<ObjectMenuButtonItem>(std::string(only->Name()), [this, only] { AddParameter(*only); }));
        } else {
            // Made with an empty action, because the real one needs the pointer to the group
            // itself.
            auto* group = Make<ObjectMenuButtonItem>("Types", [] {});
            group->content = [letter] { return fmt::format("{}...", letter); };
            std::vector<Item*> members;
            for (size_t index = first; index < end; ++index) {
                const Base::Type* each = types[index];
                Item* member =
                    Make<ObjectMenuButtonItem>(std::string(each->Name()), [this, each] { AddParameter(*each); });
                member->leftItem = group;
                members.push_back(member);
            }
            Item::MakeListLoop(members);
            group->rightItem = members.front();
            group->OnClick = [this, group] {
                ChangeSelectionTo(group);
                // OnSubMenuGUI finds the classes to draw by this pointer.
                currentList = group;
                ChangeFocusTo(group->rightItem);
            };
            groups.emplace_back(group, std::move(members));
            mainMenuItems.push_back(group);
        }
        first = end;
    }
    Item::MakeListLoop(mainMenuItems);
}

void CallBuilder::CallBuilderTypeSelector::OnGUI() {
    BaseCheatManager::Label("Choose type for parameter " + name);
    BaseCheatManager::Label(label);
    BaseMenuItemSelector::OnGUI();
}

void CallBuilder::CallBuilderTypeSelector::OnSubMenuGUI() {
    // Until a group has been clicked currentList is null, matches no group, and nothing is drawn.
    const auto group = std::ranges::find(groups, currentList, &std::pair<Item*, std::vector<Item*>>::first);
    if (group == groups.end() || group->second.empty())
        return;
    Gui::Layout::BeginVertical();
    for (Item* item : group->second)
        ItemGUI(*item);
    Gui::Layout::EndVertical();
}

void CallBuilder::CallBuilderTypeSelector::CheckInputs() {
    BaseMenuItemSelector::CheckInputs();
    if (Engine::Input::WasKeyPressed(Engine::Key::Back))
        state = State::Cancel;
}

std::vector<const Base::Type*> CallBuilder::CallBuilderTypeSelector::GetAvailableTypes(const std::type_info& baseType) {
    std::vector<const Base::Type*> types;
    // Both callbacks hold the local list by reference, so they must have run before the return.
    // The sort puts equal first letters side by side, as the constructor's grouping needs.
    AssemblyScanner::Register([&](const Base::Type& type) {
        if (type.IsA(baseType))
            types.push_back(&type);
    });
    AssemblyScanner::Scan([&] { std::ranges::sort(types, {}, &Base::Type::Name); });
    return types;
}

void CallBuilder::CallBuilderTypeSelector::AddParameter(const Base::Type& type) {
    // The argument is a new filter object that carries the chosen class, not the class itself.
    BoxedValue value{parameterType.make(), &parameterType};
    std::static_pointer_cast<TypeFilterBase>(value.value)->type = &type;
    builder.AddParameter(std::move(value));
    state = State::Ready;
}

CallBuilder::CallBuilder(const CheatInfo& cheatInfo, BaseCheatManager& manager)
    : cheatMethod(&cheatInfo.Method()), manager(&manager) {
    gatheredParameters.reserve(kInitialCapacity);
}

// Throws when no listed cheat has this function. GatherParametersForCall logs that error, while
// ExecuteAgain and ToString let it through to their caller.
const CheatInfo& CallBuilder::CheatToExecute() const {
    const std::vector<CheatInfo>& cheats = CheatSettings::CheatInfos();
    const auto found = std::ranges::find(cheats, cheatMethod, [](const CheatInfo& cheat) { return &cheat.Method(); });
    if (found == cheats.end())
        throw Base::InvalidOperationError(fmt::format("The cheat {} is no longer listed.", cheatMethod->name));
    return *found;
}

CallBuilder::~CallBuilder() = default;

CallBuilder::State CallBuilder::GatherParametersForCall() {
    const Base::StaticFunction& method = *cheatMethod;
    // With two parameters, the pass that takes the second value still returns Building and the
    // next one runs the cheat. Without parameters the first pass runs it. A call after Ready would
    // run it once more, so the caller must stop there.
    if (gatheredParameters.size() < method.parameters.size()) {
        if (!selector) {
            // A parameter that no selector can ask for ends the call, with one error.
            if (hasFailed || !(selector = GetSelectorForType(gatheredParameters.size()))) {
                hasFailed = true;
                return State::Cancel;
            }
        }
        selector->OnGUI();
        switch (selector->state) {
        case State::Cancel: return State::Cancel;
        case State::Ready: selector.reset(); return State::Building;
        case State::Building: return State::Building;
        }
    }
    // A cheat that throws a standard exception is logged and still counts as Ready, so the
    // gathering ends either way.
    try {
        CheatToExecute().Execute(gatheredParameters);
    } catch (const std::exception& error) {
        Base::Log::Error("{}", error.what());
    }
    return State::Ready;
}

Base::Vec2 CallBuilder::Update() {
    return selector ? selector->Update() : Base::Vec2(0);
}

void CallBuilder::ExecuteAgain() {
    CheatToExecute().Execute(gatheredParameters);
}

std::string CallBuilder::ToString() const {
    return CheatToExecute().ToString(gatheredParameters);
}

void CallBuilder::AddParameter(BoxedValue value) {
    gatheredParameters.push_back(std::move(value));
    // The next text field must not start with the text of the previous parameter.
    stringParam.clear();
}

void CallBuilder::TextFieldGUI() {
    stringParam = Gui::Layout::TextField(stringParam, nullptr, {Gui::Layout::ExpandWidth(true)});
}

// Any text is accepted, an empty one too.
bool CallBuilder::TextInput(bool validate, BoxedValue& value) {
    TextFieldGUI();
    value = BoxedValue::Of(stringParam);
    return validate;
}

bool CallBuilder::IntInput(bool validate, BoxedValue& value) {
    return NumberInput<int32_t>(validate, value);
}

bool CallBuilder::FloatInput(bool validate, BoxedValue& value) {
    return NumberInput<float>(validate, value);
}

template <class T>
bool CallBuilder::NumberInput(bool validate, BoxedValue& value) {
    TextFieldGUI();
    value = BoxedValue::Of(T{});
    // Text is parsed only on confirmation, so a half-typed number raises no error. If parsing
    // fails, the typed text stays for further editing and the selector remains in Building.
    if (!validate)
        return false;
    try {
        value = BoxedValue::Parse(Base::TypeOf<T>(), stringParam);
        return true;
    } catch (const Base::Error&) {
        return false;
    }
}

std::unique_ptr<CallBuilder::CallBuilderMenuItemSelector> CallBuilder::GetSelectorForType(size_t parameter) {
    const Base::StaticFunction& method = *cheatMethod;
    const Base::Type& type = method.parameters[parameter]();
    const std::string& name = method.parameterNames[parameter];
    using Kind = Base::Type::Kind;
    // Wraps an input method of this builder as the selector's gui function. It captures this, so
    // the builder must not move while the selector lives.
    const auto simple = [&](auto input) {
        return std::make_unique<CallBuilderSimpleTypeSelector>(
            *this, name, [this, input](bool validate, BoxedValue& value) { return (this->*input)(validate, value); });
    };
    if (type.kind == Kind::Enum)
        return std::make_unique<EnumCallBuilder>(type, *this);
    if (*type.id == typeid(int32_t))
        return simple(&CallBuilder::IntInput);
    if (*type.id == typeid(std::string))
        return simple(&CallBuilder::TextInput);
    if (*type.id == typeid(float))
        return simple(&CallBuilder::FloatInput);
    // Every TypeFilter<T> has its own type id, so the name is matched instead; make is required
    // because the selector's constructor calls it.
    if (type.Name().find("TypeFilter") != std::string_view::npos && type.make)
        return std::make_unique<CallBuilderTypeSelector>(*this, name, type);
    Base::Log::Error("I don't how to get a parameter of type {}", type.Name());
    return nullptr;
}

}  // namespace QZR
