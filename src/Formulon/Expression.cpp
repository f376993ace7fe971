/*
 * Ties a formula's text, its parsed tree and its variable values together for repeated evaluation.
 * The tree is built when first needed and reused until it is dropped, and the scratch values are
 * sized along with it. Bindings, settings and disabled functions are held separately, so they
 * outlast a change of text.
 */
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
    // Spelling counts here: "Level" and "level" are listed separately, though both read the same
    // binding. The views in `seen` point into the tree, which must stay unchanged during the walk.
    if (variable && seen.insert(variable->name).second)
        names.push_back(variable->name);
    for (const Node& child : node.children)
        CollectVariables(child, seen, names);
}

size_t CountBinaries(const Node& node) {
    // Counts the operators of all branches, including those an evaluation skips, so the scratch is
    // large enough whichever way the conditions fall.
    size_t count = std::holds_alternative<Node::Binary>(node.kind) ? 1 : 0;
    for (const Node& child : node.children)
        count += CountBinaries(child);
    return count;
}

}  // namespace

Expression::Expression() : Expression(std::make_unique<Parser>()) {}
Expression::Expression(std::string_view formular) : Expression(std::make_unique<Parser>(formular)) {}
Expression::Expression(std::unique_ptr<Parser> parser) : parser(std::move(parser)) {}
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
// The destructor and the moves are defined here because unique_ptr needs the complete Parser and
// Node, which the header only declares.
Expression::~Expression() = default;

Expression& Expression::Bind(std::string_view key, Value value) {
    BindingOf(key) = std::move(value);
    return *this;
}

Value& Expression::BindingOf(std::string_view key) {
    if (const auto binding = FindBinding(variableParams, key); binding != variableParams.end())
        return binding->second;
    // Stored in lower case because FindBinding folds only the key it is given. Adding a name may
    // move the list, so a reference from an earlier call may then be invalid.
    return variableParams.emplace_back(Base::ToLowerAscii(key), Value()).second;
}

Value Expression::Eval() {
    // Must come before the Evaluator is made: Root() may resize `scratch`, and the evaluator holds
    // a span over it.
    const Node& tree = Root();
    return Evaluator(variableParams, notAllowedFunctions, dc, scratch).Evaluate(tree);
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
    // Without this, Root() would go on returning the tree of the old text.
    Gc();
    parser->SetFomular(formular);
    return *this;
}

void Expression::Gc() {
    root.reset();
    scratch = {};
}

std::vector<std::string> Expression::getVariables() {
    std::set<std::string_view> seen;
    std::vector<std::string> names;
    CollectVariables(Root(), seen, names);
    return names;
}

std::vector<std::string> Expression::GetError() {
    try {
        // Parses anew and discards the result, leaving the kept tree as it was.
        parser->ParseTop();
        return {};
    } catch (const Base::Error& error) {
        return {error.what()};
    }
}

Expression& Expression::DisableFunction(std::string_view functionName) {
    // Blank names are dropped, and the rest take the lower case in which functions are registered.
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
    if (!root) {
        // If parsing throws, `root` stays null and the next use parses again.
        root = std::make_unique<Node>(parser->ParseTop());
        scratch.resize(CountBinaries(*root));
    }
    return *root;
}

}  // namespace Formulon
