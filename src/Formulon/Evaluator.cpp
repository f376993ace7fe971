/*
 * Computes a formula by walking its tree recursively, each node handing back a reference either to
 * a value that lives elsewhere or to the storage its caller passed in. Binary operators also draw
 * a slot from the caller's scratch span for their right operand. Every result adds to a running
 * byte count, which stops costly formulas and decides whether the scratch is emptied at the end.
 */
#include "Formulon/Evaluator.h"

#include "Formulon/Limits.h"
#include "Formulon/Operators/Binop.h"

#include <algorithm>

namespace Formulon {

Evaluator::~Evaluator() {
    if (bytesHandled > Limits::kMaxKeptBytes)
        std::ranges::fill(scratch, Value());
}

Value Evaluator::Evaluate(const Node& node) {
    Value storage;
    // Only a lent value needs copying; a computed one is already in `storage`.
    if (const Value& value = VisitNode(node, storage); &value != &storage)
        storage = value;
    return storage;
}

const Value& Evaluator::VisitNode(const Node& node, Value& storage) {
    const Value& value =
        std::visit([&](const auto& kind) -> const Value& { return Visit(kind, node, storage); }, node.kind);
    bytesHandled += value.Size();
    if (bytesHandled > Limits::kMaxEvaluationBytes)
        throw Base::OverflowError("The formula handles too many large values.");
    return value;
}

const Value& Evaluator::Visit(const Node::Literal& literal, const Node&, Value&) {
    return literal.value;
}

const Value& Evaluator::Visit(const Node::Variable& variable, const Node&, Value& storage) {
    const auto binding = FindBinding(bindings, variable.key);
    if (binding == bindings.end())
        throw FormulaError("The value for variable {} was not set!", variable.name);
    // A double is turned into a big integer here, so operators and functions do not get one from a
    // variable.
    if (binding->second.Is<double>())
        return storage = Common::ToBigInteger(binding->second);
    return binding->second;
}

const Value& Evaluator::Visit(const Node::Unary& unary, const Node& node, Value& storage) {
    // The operand may itself lie in `storage`, so an operator must finish reading it before it
    // writes the result.
    unary.op->Calculate(VisitNode(node.children[0], storage), Value(), dc, storage);
    return storage;
}

const Value& Evaluator::Visit(const Node::Binary& binary, const Node& node, Value& storage) {
    // The slot is taken before the children are visited, so nested operators get others. In (a +
    // b) * (c + d) the product takes slot 0, a + b takes slot 1, and c + d takes slot 2 while
    // leaving its sum in slot 0.
    Value& rightStorage = NextScratch();
    const Value& left = VisitNode(node.children[0], storage);
    const Value& right = VisitNode(node.children[1], rightStorage);
    binary.op->Calculate(left, right, dc, storage);
    return storage;
}

const Value& Evaluator::Visit(const Node::CallFunc& call, const Node& node, Value& storage) {
    // Compared with the lower-case name of the first signature, not with the name as the formula
    // spells it.
    if (std::ranges::count(disabledFunctions, call.function->GetInfo().front().Name) > 0)
        throw FormulaError("Function {} is not alowed. Please contact your system\"s administrator", call.name);

    std::vector<Value> arguments;
    arguments.reserve(node.children.size());
    for (const Node& argument : node.children)
        arguments.push_back(Evaluate(argument));
    return storage = call.function->Execute(arguments, dc);
}

const Value& Evaluator::Visit(Node::IfElse, const Node& node, Value& storage) {
    if (std::holds_alternative<Node::IfElse>(node.children[0].kind))
        throw FormulaError("Nested 'if' expression in condition param is not accepted!");
    const bool* condition = VisitNode(node.children[0], storage).If<bool>();
    if (!condition)
        throw FormulaError("Check ifelse syntax");
    // The flag is read to pick the child before the branch can overwrite the storage it may lie
    // in. The other branch is not evaluated, so its errors do not show.
    return VisitNode(node.children[*condition ? 1 : 2], storage);
}

const Value& Evaluator::Visit(Node::SwitchCase, const Node& node, Value& storage) {
    // Kept apart because each candidate overwrites `storage`.
    const Value subject = Evaluate(node.children[0]);
    // Candidates sit at odd places, each before its result, and the default comes last. With six
    // children, 1 and 3 are tried and 5 is the default.
    for (size_t match = 1; match + 1 < node.children.size(); match += 2) {
        if (Operators::Binop::AreEqual(subject, VisitNode(node.children[match], storage)))
            return VisitNode(node.children[match + 1], storage);
    }
    return VisitNode(node.children.back(), storage);
}

Value& Evaluator::NextScratch() {
    if (scratchUsed == scratch.size())
        throw Base::InvalidOperationError("The formula has more operators than its evaluation was given room for.");
    return scratch[scratchUsed++];
}

}  // namespace Formulon
