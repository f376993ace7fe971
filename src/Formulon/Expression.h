#pragma once

#include "Formulon/ExpressionContext.h"
#include "Formulon/Value.h"

#include <memory>
#include <span>

namespace Formulon {

class Parser;
struct Node;

// A formula and the values of its variables: `Expression("level * 5").Bind("level", 3).EvalAsInt()`.
// The text is parsed by the first evaluation, so that is where a syntax error shows. Every failure is a Base::Error.
class Expression {
public:
    Expression();
    explicit Expression(std::string_view formular);
    explicit Expression(std::unique_ptr<Parser> parser);
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

    // Names match in any letter case. A binding stays until it is replaced.
    Expression& Bind(std::string_view key, Value value);
    // A whole number goes into the memory of the number bound before, if there is one.
    template <HostInteger Integer>
    Expression& Bind(std::string_view key, Integer number) {
        BindingOf(key).Reuse<Base::BigInteger>() = number;
        return *this;
    }

    Value Eval();
    Base::BigInteger EvalAsBigInt();
    int EvalAsInt();
    // Always a whole number; infinite beyond the range of a float.
    float EvalAsFloat();

    // Keeps the bindings and the settings.
    Expression& SetFomular(std::string_view formular);
    // Drops the parsed tree.
    void Gc();
    Parser& GetParser() { return *parser; }
    // The names as written, in the order of their first use.
    std::vector<std::string> getVariables();
    // The syntax error, if there is one.
    std::vector<std::string> GetError();

    Expression& DisableFunction(std::string_view functionName);
    Expression& DisableFunction(std::span<const std::string> functionNames);

    const ExpressionContext& Context() const { return dc; }
    Expression& SetScale(Base::BigInteger scale) { return Set(dc.Scale, std::move(scale)); }
    Expression& SetRoundingMode(MidpointRounding rd) { return Set(dc.Rd, rd); }
    Expression& SetInputDateFormat(std::string format) { return Set(dc.DateFormat, std::move(format)); }
    Expression& SetInputDateTimeFormat(std::string format) { return Set(dc.DatetimeFormat, std::move(format)); }
    Expression& SetInputTimeFormat(std::string format) { return Set(dc.TimeFormat, std::move(format)); }
    Expression& SetHolidays(std::vector<Base::DateTime> holidays) { return Set(dc.Holidays, std::move(holidays)); }
    Expression& SetWeekends(std::vector<int> weekends) { return Set(dc.Weekends, std::move(weekends)); }
    Expression& SetDateSystem(const Base::BigInteger& year, const Base::BigInteger& month, const Base::BigInteger& day);

private:
    const Node& Root();
    // Made null when the name is new.
    Value& BindingOf(std::string_view key);

    template <class Setting>
    Expression& Set(Setting& setting, Setting value) {
        setting = std::move(value);
        return *this;
    }

    std::unique_ptr<Parser> parser;
    std::unique_ptr<Node> root;
    ExpressionContext dc;
    std::vector<std::pair<std::string, Value>> variableParams;
    std::vector<std::string> notAllowedFunctions;
    // Where the evaluation keeps what it computes on the way, one value for each binary operator. The numbers stay
    // between evaluations, so that the next one reuses their memory.
    std::vector<Value> scratch;
};

}  // namespace Formulon
