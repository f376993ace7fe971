#pragma once

#include "Formulon/Node.h"

#include <algorithm>

namespace Formulon {

// A variable's name in lower case, and its value. A formula has few variables, so a list beats a map.
using Bindings = std::vector<std::pair<std::string, Value>>;

// The first letter settles most comparisons without a library call.
auto FindBinding(auto& bindings, const std::string& key) {
    return std::ranges::find_if(
        bindings, [&](const auto& binding) { return binding.first[0] == key[0] && binding.first == key; });
}

// One walk over a parsed formula.
class Evaluator {
public:
    Evaluator(const Bindings& bindings, std::span<const std::string> disabledFunctions, const ExpressionContext& dc)
        : bindings(bindings), disabledFunctions(disabledFunctions), dc(dc) {}

    Value Evaluate(const Node& node);

private:
    // Literals and variables are lent rather than copied. Anything else is computed into `storage`.
    const Value& VisitNode(const Node& node, Value& storage);
    const Value& Visit(const Node::Literal& literal, const Node& node, Value& storage);
    const Value& Visit(const Node::Variable& variable, const Node& node, Value& storage);
    const Value& Visit(const Node::Unary& unary, const Node& node, Value& storage);
    const Value& Visit(const Node::Binary& binary, const Node& node, Value& storage);
    const Value& Visit(const Node::CallFunc& call, const Node& node, Value& storage);
    const Value& Visit(Node::IfElse, const Node& node, Value& storage);
    const Value& Visit(Node::SwitchCase, const Node& node, Value& storage);

    const Bindings& bindings;
    std::span<const std::string> disabledFunctions;
    const ExpressionContext& dc;
    size_t bytesHandled = 0;
};

}  // namespace Formulon
