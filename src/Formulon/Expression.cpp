#include "Formulon/Expression.h"

#include "Base/Text.h"
#include "Formulon/Evaluator.h"
#include "Formulon/Parser.h"

#include <algorithm>
#include <set>

namespace Formulon {
namespace {

void CollectVariables(const Node& node, std::set<std::string_view>& seen, std::vector<std::string>& names) {
    const auto* variable = std::get_if<Node::Variable>(&node.kind);
    if (variable && seen.insert(variable->name).second)
        names.push_back(variable->name);
    for (const Node& child : node.children)
        CollectVariables(child, seen, names);
}

}  // namespace

Expression::Expression() : Expression(std::make_unique<Parser>()) {}
Expression::Expression(std::string_view formular) : Expression(std::make_unique<Parser>(formular)) {}
Expression::Expression(std::unique_ptr<Parser> parser) : parser(std::move(parser)) {}
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
Expression::~Expression() = default;

Expression& Expression::Bind(std::string_view key, Value value) {
    std::string name = Base::ToLowerAscii(key);
    const auto binding = FindBinding(variableParams, name);
    if (binding == variableParams.end())
        variableParams.emplace_back(std::move(name), std::move(value));
    else
        binding->second = std::move(value);
    return *this;
}

Value Expression::Eval() {
    return Evaluator(variableParams, notAllowedFunctions, dc).Evaluate(Root());
}

Base::BigInteger Expression::EvalAsBigInt() {
    return Eval().Take<Base::BigInteger>();
}

int Expression::EvalAsInt() {
    return EvalAsBigInt().ToInt32();
}

float Expression::EvalAsFloat() {
    return EvalAsBigInt().ToFloat();
}

Expression& Expression::SetFomular(std::string_view formular) {
    Gc();
    parser->SetFomular(formular);
    return *this;
}

void Expression::Gc() {
    root.reset();
}

std::vector<std::string> Expression::getVariables() {
    std::set<std::string_view> seen;
    std::vector<std::string> names;
    CollectVariables(Root(), seen, names);
    return names;
}

std::vector<std::string> Expression::GetError() {
    try {
        parser->ParseTop();
        return {};
    } catch (const Base::Error& error) {
        return {error.what()};
    }
}

Expression& Expression::DisableFunction(std::string_view functionName) {
    if (const auto name = Base::Trim(functionName); !name.empty())
        notAllowedFunctions.push_back(Base::ToLowerAscii(name));
    return *this;
}

Expression& Expression::DisableFunction(std::span<const std::string> functionNames) {
    for (const std::string& name : functionNames)
        DisableFunction(name);
    return *this;
}

Expression& Expression::SetDateSystem(const Base::BigInteger& year, const Base::BigInteger& month,
                                      const Base::BigInteger& day) {
    return Set(dc.DateSystem, Base::DateTime(year.ToInt32(), month.ToInt32(), day.ToInt32()));
}

const Node& Expression::Root() {
    if (!root)
        root = std::make_unique<Node>(parser->ParseTop());
    return *root;
}

}  // namespace Formulon
