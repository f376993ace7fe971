/*
 * Evaluates formulas for a script: `formula KIND VARIABLES EXPRESSION` prints the outcome and
 * keeps it, and the condition `result` compares against it. The variables stand together, as in
 * `a=1;b='x y'`, or are `-` for none; TakeUntil cuts them apart and ParseValue gives each its
 * type.
 */
#include "Base/Errors.h"
#include "Base/Format.h"
#include "Base/Parse.h"
#include "Base/Text.h"
#include "Formulon/Expression.h"
#include "play/driver/Driver.h"

namespace Play {
namespace {

// Holds the latest outcome with its mark, `= ` for a value and `! ` for a failure, so `expect
// result = 5` compares the mark too.
std::string lastResult;

// Takes what comes before the first of `separators` that stands outside quotes, and that separator.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
    size_t end = 0;
    // A doubled quote inside quotes flips the flag twice, so the text after it still counts as
    // quoted. From `'x;y';b=2`, cutting at `;` takes `'x;y'` and leaves `b=2`.
    for (bool quoted = false; end < text.size() && (quoted || separators.find(text[end]) == text.npos); ++end)
        quoted ^= text[end] == '\'';
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return taken;
}

Formulon::Value ParseValue(std::string_view text) {
    // Quotes are checked first, so `'null'` and `'12'` stay text. The length check keeps a lone
    // quote from counting as both ends.
    if (text.size() >= 2 && text.starts_with('\'') && text.ends_with('\''))
        return Base::Replace(text.substr(1, text.size() - 2), "''", "'");
    if (text == "null")
        return nullptr;
    if (const auto truth = Base::TryParseBool(text))
        return *truth;
    // Whole numbers are tried before doubles, so `12` becomes a BigInteger and `1.5` a double.
    if (const auto number = Base::BigInteger::TryParse(text))
        return *number;
    return Base::ParseDouble(text);
}

std::string AllDigits(float number) {
    return std::isfinite(number) ? Base::BigInteger(number).ToString() : Base::ToString(number);
}

using Evaluation = std::string (*)(Formulon::Expression&);
const std::map<std::string, Evaluation> kKinds = {
    {"bigint", [](Formulon::Expression& formula) { return formula.EvalAsBigInt().ToString(); }},
    {"int", [](Formulon::Expression& formula) { return std::to_string(formula.EvalAsInt()); }},
    {"float", [](Formulon::Expression& formula) { return AllDigits(formula.EvalAsFloat()); }},
    {"text", [](Formulon::Expression& formula) { return formula.Eval().ToString(); }},
};

// A formula that fails is a result like any other. Only a malformed command fails the script.
void Formula(Driver&, Arguments& arguments) {
    const auto kind = kKinds.find(arguments.Word());
    if (kind == kKinds.end())
        throw Base::ArgumentError("The kind is bigint, int, float or text.");
    const std::string rest = arguments.Rest();
    // `text` and `variables` are views into `rest`, so it must outlive them.
    std::string_view text = rest;
    std::string_view variables = TakeUntil(text, " ");

    Formulon::Expression formula(text);
    while (!variables.empty() && variables != "-") {
        const std::string_view name = TakeUntil(variables, "=");
        formula.Bind(name, ParseValue(TakeUntil(variables, ";")));
    }
    // Binding stands outside the try, so a value that cannot be parsed fails the script instead of
    // becoming a result.
    try {
        lastResult = "= " + kind->second(formula);
    } catch (const Base::Error& error) {
        lastResult = fmt::format("! {}", error.what());
    }
    Print(lastResult);
}

bool ResultIs(Driver&, Arguments& arguments) {
    return lastResult == arguments.Rest();
}

AT_STARTUP(AddCommand("formula", Formula));
AT_STARTUP(AddCondition("result", ResultIs));

}  // namespace
}  // namespace Play
