#pragma once

#include "Base/Reflection/Type.h"

#include <string>
#include <vector>

namespace QZR {

// Categories whose names serve as paths of one segment.
enum class CheatCategory : int32_t { Time = 0, Global = 1, InGame = 2, Perf = 3, Data = 4 };

// Marks a static function as a cheat (MARK_STATIC), with its place in the cheat menu and how it shows there.
class CheatFunctionAttribute : public Base::Mark {
public:
    CheatFunctionAttribute(CheatCategory category, bool autoClose);
    // Segments are separated by "/"; blank segments are left out, and a blank path is "Global".
    explicit CheatFunctionAttribute(std::string_view path);
    CheatFunctionAttribute(std::string_view path, bool favorite);
    CheatFunctionAttribute(std::string_view path, std::string_view populateValuesMethod);
    // A literal must not be taken for the favourite flag.
    CheatFunctionAttribute(std::string_view path, const char* populateValuesMethod)
        : CheatFunctionAttribute(path, std::string_view(populateValuesMethod)) {}
    CheatFunctionAttribute(std::string_view path, std::string_view populateValuesMethod, bool favorite);

    // Named values, as the mark is written.
    CheatFunctionAttribute& AutoClose(bool value) { return autoClose = value, *this; }
    CheatFunctionAttribute& Display(std::string_view value) { return CustomMenuDisplay = value, *this; }
    CheatFunctionAttribute& Condition(std::string_view value) { return ConditionalDisplay = value, *this; }

    const std::vector<std::string>& Nodes() const { return nodes; }
    const std::string& FullPath() const { return fullPath; }

    bool autoClose = true;
    std::string populateValuesMethod;  // "Class.Function", a static function that lists the parameter's values
    bool favorite = false;
    std::string CustomMenuDisplay;   // a static member whose value is the live label, or a label as written
    std::string ConditionalDisplay;  // a static member whose value decides whether the cheat shows

private:
    std::vector<std::string> nodes;
    std::string fullPath;
};

}  // namespace QZR
