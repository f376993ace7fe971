/*
 * Turns marked static functions of a reflected class into cheat records that menus can label,
 * filter and run. GetCheatInfos builds a CheatInfo per marked function; its constructor settles
 * path, label and shortcut once, while a DynamicOption keeps a member that is called again
 * whenever IsActive or GetContent is asked. Arguments and live values travel as BoxedValue, a
 * pointer with its type. Records hold plain pointers to the function and its mark, so both must
 * outlive them.
 */
#include "QZR/Debug/CheatInfo.h"

#include "Base/Errors.h"
#include "Base/Text.h"
#include "Engine/Input/Input.h"
#include "QZR/Debug/CheatMessages.h"
#include "QZR/Debug/CheatSettings.h"
#include "QZR/Extensions/StringExtensions.h"

namespace QZR {
namespace {

// A type name as a mark wrote it, and what it resolved to, for the whole process.
std::map<std::string, const Base::Type*, std::less<>>& TypesCache() {
    static std::map<std::string, const Base::Type*, std::less<>> cache;
    return cache;
}

// Walks from the class up through its bases, so a member of the class hides one of the same name
// in a base. Functions with parameters or without a result are passed over, which lets GetValue
// call the member without arguments and use its result type unchecked.
const Base::StaticFunction* FindMember(const Base::Type& type, std::string_view name) {
    for (const Base::Type* each = &type; each; each = each->base) {
        for (const Base::StaticFunction& function : each->functions) {
            if (function.name == name && function.parameters.empty() && function.result)
                return &function;
        }
    }
    return nullptr;
}

constexpr int kShortcutSize = 8;

}  // namespace

BoxedValue BoxedValue::Parse(const Base::Type& type, std::string_view text) {
    if (!type.parse || !type.make)
        throw Base::FormatError("A {} cannot be read from a text.", type.Name());
    BoxedValue boxed{type.make(), &type};
    type.parse(boxed.value.get(), text);
    return boxed;
}

std::string BoxedValue::ToString() const {
    if (!value || !type)
        return "null";
    if (type->print)
        return type->print(value.get());
    return std::string(type->Name());
}

std::optional<DynamicOption> DynamicOption::Create(std::string_view fieldName, const Base::Type& type) {
    const Base::Type* owner = &type;
    std::string_view member = fieldName;
    // The last dot splits, so "Game.Popup.Title" gives the type "Game.Popup" and the member
    // "Title". A blank class part, as in ".Title", leaves the cheat's own class as owner.
    if (const size_t dot = fieldName.rfind('.'); dot != std::string_view::npos) {
        const std::string_view typeName = fieldName.substr(0, dot);
        member = fieldName.substr(dot + 1);
        if (!Base::Trim(typeName).empty()) {
            owner = FindType(typeName);
            if (!owner)
                return std::nullopt;
        }
    }
    if (const Base::StaticFunction* found = FindMember(*owner, member))
        return DynamicOption(*found);
    return std::nullopt;
}

const Base::Type* DynamicOption::FindType(std::string_view typeName) {
    auto& cache = TypesCache();
    if (const auto known = cache.find(typeName); known != cache.end())
        return known->second;
    const Base::Type* found = nullptr;
    try {
        found = Base::Type::Find(typeName);
    } catch (const Base::Error&) {
        // A short name that several classes share names none of them.
    }
    // A failed search is stored too, as null, so a type registered after the first question for
    // its name stays unfound.
    cache.emplace(std::string(typeName), found);
    return found;
}

BoxedValue DynamicOption::GetValue() const {
    return {member->Call(), &member->result()};
}

CheatInfo::CheatInfo(const Base::StaticFunction& method, const CheatFunctionAttribute& attribute,
                     const Base::Type& type)
    : autoCloseMenu(attribute.autoClose), method(&method), attribute(&attribute), nodes(attribute.Nodes()) {
    SetFullPath(attribute.FullPath());
    if (!attribute.populateValuesMethod.empty()) {
        const std::vector<std::string> parts = Base::Split(attribute.populateValuesMethod, '.');
        // Only a text of two parts counts. "Game.Popup.Values" gives three and leaves both names
        // empty, so HasPopulateMethod is false.
        if (parts.size() == 2) {
            populateMethodClassName = parts[0];
            populateMethodName = parts[1];
        }
    }
    favorite = attribute.favorite;
    if (CheatSettings::HasAsset()) {
        // The registry binds the shortcut back to this record once the list stands.
        cheatShortcut = CheatSettings::Instance()->GetCheatShortcutForMethod(Name());
    }
    Label = method.name;
    if (!Base::Trim(attribute.CustomMenuDisplay).empty()) {
        // When the text names a member, Label stays the function's name and GetContent asks the
        // member; otherwise the text itself is the label.
        dynamicContent = DynamicOption::Create(attribute.CustomMenuDisplay, type);
        if (!dynamicContent)
            Label = attribute.CustomMenuDisplay;
    }
    // A handheld has no keys to show.
    if (cheatShortcut && !Engine::Input::SupportsTouch())
        shortcut = InColor(InSize(cheatShortcut->Label(), kShortcutSize), "blue");
    content = BeautifyName(Label) + shortcut;
    if (!Base::Trim(attribute.ConditionalDisplay).empty())
        dynamicFilter = DynamicOption::Create(attribute.ConditionalDisplay, type);
}

void CheatInfo::SetFullPath(std::string_view value) {
    fullPath = value;
    fullPathAndName = fullPath + "/" + std::string(method->name);
}

std::string CheatInfo::Name() const {
    return fmt::format("{}.{}", method->owner ? method->owner->Name() : "", method->name);
}

std::string CheatInfo::FullName() const {
    return fmt::format("{}.{}", method->owner ? std::string_view(method->owner->FullName()) : "", method->name);
}

bool CheatInfo::IsActive() const {
    // A condition that could not be resolved also leaves the filter empty, so such a cheat is
    // always shown.
    if (!dynamicFilter)
        return true;
    const BoxedValue value = dynamicFilter->GetValue();
    if (!value.HasValue())
        return false;
    const Base::Type& type = *value.type;
    using Kind = Base::Type::Kind;
    switch (type.kind) {
    case Kind::Bool: return *static_cast<const bool*>(value.value.get());
    case Kind::Integer:
    // Numbers are judged by their printed text: 0.5 counts as on, a zero printed as "0" or "-0" as
    // off.
    case Kind::Float: return value.ToString() != "0" && value.ToString() != "-0";
    case Kind::Text:
        // Only a std::string is compared, in any letter case: "True" shows the cheat, "yes" hides
        // it. Other text types count as on.
        if (*type.id == typeid(std::string))
            return Base::ToLowerAscii(*static_cast<const std::string*>(value.value.get())) == "true";
        return true;
    case Kind::Reference: return static_cast<bool>(*static_cast<const Base::AnyRef*>(value.value.get()));
    default: return true;
    }
}

std::string CheatInfo::GetContent() const {
    if (!dynamicContent)
        return content;
    // A live label is the member's value alone: it takes the place of the whole content, shortcut and all.
    return dynamicContent->GetValue().ToString();
}

void CheatInfo::Execute(const std::vector<BoxedValue>& values) const {
    // Announced before the call, so that a cheat which uses CheatMessages::Append adds its outcome
    // to this line, and the line stays even if the function throws.
    CheatMessages::Display(ToString(values));
    std::vector<const void*> arguments;
    // The pointers borrow from `values`, which must stay alive through the call. A value without
    // content is passed as null.
    for (const BoxedValue& value : values)
        arguments.push_back(value.value.get());
    method->Call(arguments);
}

std::string CheatInfo::ToString(const std::vector<BoxedValue>& values) const {
    std::vector<std::string> texts;
    for (const BoxedValue& value : values)
        texts.push_back(value.ToString());
    return fmt::format("{}.{}({})", method->owner ? method->owner->Name() : "", method->name, fmt::join(texts, ", "));
}

void CheatInfo::AddDeclaringTypeToPath() {
    // The exchange sets the flag on the first call, so later calls change nothing: "Tools" in
    // class Popup becomes "Tools/Popup", never "Tools/Popup/Popup".
    if (std::exchange(hasClassName, true) || !method->owner)
        return;
    nodes.emplace_back(method->owner->Name());
    SetFullPath(fullPath + "/" + std::string(method->owner->Name()));
}

std::vector<CheatInfo> CheatInfo::GetCheatInfos(const Base::Type& type) {
    std::vector<CheatInfo> infos;
    for (const Base::StaticFunction& function : type.functions) {
        if (const auto* mark = function.FindMark<CheatFunctionAttribute>())
            infos.emplace_back(function, *mark, type);
    }
    return infos;
}

bool CheatInfo::HasCheatFunctions(const Base::Type& type) {
    return std::ranges::any_of(type.functions, [](const Base::StaticFunction& function) {
        return function.FindMark<CheatFunctionAttribute>() != nullptr;
    });
}

}  // namespace QZR
