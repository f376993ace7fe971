#pragma once

#include "Formulon/Node.h"

#include <algorithm>

namespace Formulon {

// A variable's name in lower case, and its value. A formula has few variables, so a list beats a map.
using Bindings = std::vector<std::pair<std::string, Value>>;

// `key` in any letter case. The length or the first letter settles most comparisons.
auto FindBinding(auto& bindings, std::string_view key) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::find_if(
        bindings, [&](const auto& binding) { return std::ranges::equal(binding.first, key, {}, {}, lower); });
}

// One walk over a parsed formula.
class Evaluator {
public:
    // `scratch` holds a value for each binary operator of the tree.
    Evaluator(const Bindings& bindings, std::span<const std::string> disabledFunctions, const ExpressionContext& dc,
              std::span<Value> scratch)
        : bindings(bindings), disabledFunctions(disabledFunctions), dc(dc), scratch(scratch) {}
    // Gives the scratch values back after large ones, so that a formula keeps little between evaluations.
    ~Evaluator();
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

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
    // Each binary operator is visited once at most, so each takes a value of its own.
    Value& NextScratch();

    const Bindings& bindings;
    std::span<const std::string> disabledFunctions;
    const ExpressionContext& dc;
    std::span<Value> scratch;
    size_t scratchUsed = 0;
    size_t bytesHandled = 0;
};

}  // namespace Formulon
