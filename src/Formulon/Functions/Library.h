#pragma once

#include "Formulon/Functions/IFunction.h"

#include <functional>

// The built-in functions. A new one is a body and a row in the table of its topic.
namespace Formulon::Functions {

// The function with this lower-case name, or null.
const IFunction* Find(std::string_view name);

// Where today() learns the local time. Whoever owns the clock sets it.
inline std::function<Base::DateTime()> localClock;

class LibraryFunction final : public IFunction {
public:
    struct Signature {
        std::vector<StaticType> args;
        bool oneOrMore = false;
    };
    using Body = Value (*)(Arguments);

    LibraryFunction(const std::string& name, Body body, StaticType returnType,
                    const std::vector<Signature>& signatures);

    const std::vector<FunctionDef>& GetInfo() const override { return info; }
    Value Execute(Arguments args, const ExpressionContext&) const override { return body(args); }

private:
    std::vector<FunctionDef> info;
    Body body;
};

// Shorthand for the tables.
inline constexpr StaticType kAny = StaticType::Any;
inline constexpr StaticType kNumber = StaticType::BigInteger;
inline constexpr StaticType kText = StaticType::Text;
inline constexpr StaticType kBoolean = StaticType::Boolean;

template <std::same_as<StaticType>... Types>
LibraryFunction::Signature Takes(Types... types) {
    return {{types...}};
}

inline LibraryFunction::Signature OneOrMore(StaticType type) {
    return {{type}, true};
}

std::vector<LibraryFunction> NumericFunctions();
std::vector<LibraryFunction> LogicalFunctions();
std::vector<LibraryFunction> TextFunctions();
std::vector<LibraryFunction> TimeFunctions();

}  // namespace Formulon::Functions
