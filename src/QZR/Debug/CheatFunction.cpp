/*
 * Turns the category or path given to a cheat's mark into menu segments, with the path
 * constructors delegating to a single one that does the splitting.
 */
#include "QZR/Debug/CheatFunction.h"

#include "Base/Reflection/Enum.h"
#include "Base/Text.h"

namespace QZR {

// fullPath copies the first node, so nodes must stay declared before it.
CheatFunctionAttribute::CheatFunctionAttribute(CheatCategory category, bool autoClose)
    : autoClose(autoClose), nodes{std::string(Base::EnumName(category))}, fullPath(nodes.front()) {}

CheatFunctionAttribute::CheatFunctionAttribute(std::string_view path)
    : fullPath(Base::Trim(path).empty() ? "Global" : std::string(path)) {
    // Blank segments are dropped from nodes only: "A//B" gives A and B, while fullPath remains
    // "A//B".
    for (const std::string_view part : Base::Split(fullPath, '/')) {
        if (!Base::Trim(part).empty())
            nodes.emplace_back(part);
    }
    // A path of slashes alone still needs a place in the menus.
    if (nodes.empty())
        nodes.emplace_back("Global");
}

CheatFunctionAttribute::CheatFunctionAttribute(std::string_view path, bool favorite) : CheatFunctionAttribute(path) {
    this->favorite = favorite;
}

CheatFunctionAttribute::CheatFunctionAttribute(std::string_view path, std::string_view populateValuesMethod)
    : CheatFunctionAttribute(path) {
    this->populateValuesMethod = populateValuesMethod;
}

CheatFunctionAttribute::CheatFunctionAttribute(std::string_view path, std::string_view populateValuesMethod,
                                               bool favorite)
    : CheatFunctionAttribute(path, populateValuesMethod) {
    this->favorite = favorite;
}

}  // namespace QZR
