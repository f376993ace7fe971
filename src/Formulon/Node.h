#pragma once

#include "Formulon/Functions/IFunction.h"
#include "Formulon/Operators/IOperator.h"

namespace Formulon {

// One node of a parsed formula.
struct Node {
    // A number, a text, a boolean or null, written out or named by a constant.
    struct Literal {
        Value value;
    };
    struct Variable {
        std::string name;  // as written
        std::string key;   // in lower case
    };
    // Children: the operand.
    struct Unary {
        std::shared_ptr<const Operators::IOperator> op;
    };
    // Children: the left and the right operand.
    struct Binary {
        std::shared_ptr<const Operators::IOperator> op;
    };
    // Children: the arguments.
    struct CallFunc {
        std::string name;  // as written
        const Functions::IFunction* function;
    };
    // Children: the condition, the value if true, the value if false.
    struct IfElse {};
    // Children: the subject, pairs of a match and its result, the default.
    struct SwitchCase {};

    using Kind = std::variant<Literal, Variable, Unary, Binary, CallFunc, IfElse, SwitchCase>;

    // Throws FormulaError when the tree would grow too tall to walk.
    Node(Kind kind, StaticType returnType, std::vector<Node> children = {});

    Kind kind;
    StaticType returnType;
    std::vector<Node> children;
    int height = 1;
};

}  // namespace Formulon
