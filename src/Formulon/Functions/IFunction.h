#pragma once

#include "Formulon/Common.h"

#include <span>

namespace Formulon::Functions {

// One signature of a function.
struct FunctionDef {
    // As a ParamCount: one or more arguments, each of the type Args[0].
    static constexpr int kOneOrMore = -1;

    std::string Name;  // in lower case
    std::vector<StaticType> Args;
    StaticType ReturnType;
    int ParamCount;
};

using Arguments = std::span<const Value>;

// A function that a formula can call. The parser takes the first signature that fits.
class IFunction {
public:
    virtual ~IFunction() = default;

    virtual const std::vector<FunctionDef>& GetInfo() const = 0;
    virtual Value Execute(Arguments args, const ExpressionContext& dc) const = 0;
};

}  // namespace Formulon::Functions
