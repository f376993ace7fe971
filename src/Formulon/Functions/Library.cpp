/*
 * Builds the table of built-in functions from the four topic lists and looks functions up in it by
 * name.
 */
#include "Formulon/Functions/Library.h"

#include <map>

namespace Formulon::Functions {

LibraryFunction::LibraryFunction(const std::string& name, Body body, StaticType returnType,
                                 const std::vector<Signature>& signatures)
    : body(body) {
    for (const auto& [args, oneOrMore] : signatures)
        info.push_back({name, args, returnType, oneOrMore ? FunctionDef::kOneOrMore : static_cast<int>(args.size())});
}

const IFunction* Find(std::string_view name) {
    // Filled once, by the first call, and never changed afterwards, so the returned pointers stay
    // valid until the program's static objects are destroyed.
    static const auto library = [] {
        std::map<std::string, LibraryFunction, std::less<>> byName;
        for (const auto topic : {NumericFunctions, LogicalFunctions, TextFunctions, TimeFunctions}) {
            for (const LibraryFunction& function : topic())
                byName.emplace(function.GetInfo().front().Name, function);
        }
        return byName;
    }();
    const auto found = library.find(name);
    return found == library.end() ? nullptr : &found->second;
}

}  // namespace Formulon::Functions
