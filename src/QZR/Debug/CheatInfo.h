#pragma once

#include "Base/Reflection/TypeOf.h"
#include "QZR/Debug/CheatFunction.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QZR {

struct CheatShortcut;

// A value of some registered type, or none.
struct BoxedValue {
    std::shared_ptr<void> value;
    const Base::Type* type = nullptr;

    template <class T>
    static BoxedValue Of(T value) {
        return {std::make_shared<T>(std::move(value)), &Base::TypeOf<T>()};
    }
    // Reads `text` as a value of `type`. Throws FormatError.
    static BoxedValue Parse(const Base::Type& type, std::string_view text);

    bool HasValue() const { return value != nullptr; }
    // Its text form, "null" when there is none.
    std::string ToString() const;
};

// The value of a static member that a mark names ("Class.Member", or "Member" of the cheat's own class): a static
// function without parameters, which stands for fields and properties alike.
class DynamicOption {
public:
    // None when the class or the member cannot be found.
    static std::optional<DynamicOption> Create(std::string_view fieldName, const Base::Type& type);
    // By full name, or by short name. What a name resolved to, found or not, is kept for the whole process.
    static const Base::Type* FindType(std::string_view typeName);

    BoxedValue GetValue() const;

private:
    explicit DynamicOption(const Base::StaticFunction& member) : member(&member) {}

    const Base::StaticFunction* member;
};

// One discovered cheat: a marked static function, where the menus put it and how they label it.
class CheatInfo {
public:
    CheatInfo(const Base::StaticFunction& method, const CheatFunctionAttribute& attribute, const Base::Type& type);

    const Base::StaticFunction& Method() const { return *method; }
    const CheatFunctionAttribute& Attribute() const { return *attribute; }
    const std::vector<std::string>& Nodes() const { return nodes; }

    const std::string& FullPath() const { return fullPath; }
    // Also renews FullPathAndName.
    void SetFullPath(std::string_view value);
    const std::string& FullPathAndName() const { return fullPathAndName; }
    bool HasClassName() const { return hasClassName; }
    bool HasPopulateMethod() const { return !populateMethodClassName.empty() && !populateMethodName.empty(); }

    // "Class.Function", and with the class's namespaces.
    std::string Name() const;
    std::string FullName() const;
    // Whether the menus show it now, as its display condition says.
    bool IsActive() const;
    // The label as drawn: live when the mark names a member for it.
    std::string GetContent() const;
    // Announces the call as a cheat message, then calls. What the function throws passes on.
    void Execute(const std::vector<BoxedValue>& values) const;
    // "Class.Function(5, null)"
    std::string ToString(const std::vector<BoxedValue>& values = {}) const;
    bool IsLeaf(int depth) const { return static_cast<int>(nodes.size()) >= depth + 1; }
    // Once per cheat: puts the declaring class's name at the end of the path.
    void AddDeclaringTypeToPath();

    // The cheats of one class, in the order in which it lists them.
    static std::vector<CheatInfo> GetCheatInfos(const Base::Type& type);
    static bool HasCheatFunctions(const Base::Type& type);

    std::optional<DynamicOption> dynamicContent;
    std::optional<DynamicOption> dynamicFilter;
    CheatShortcut* cheatShortcut = nullptr;
    std::string shortcut;
    std::string Label;
    std::string content;
    bool autoCloseMenu = true;
    std::string populateMethodClassName;
    std::string populateMethodName;
    bool favorite = false;

private:
    const Base::StaticFunction* method;
    const CheatFunctionAttribute* attribute;
    std::vector<std::string> nodes;
    std::string fullPath;
    std::string fullPathAndName;
    bool hasClassName = false;
};

}  // namespace QZR
