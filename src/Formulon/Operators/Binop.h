/*
 * Decides which operand types a binary operator accepts and declares how it computes. While a
 * formula is parsed, Validate turns the types of both sides into the type of the result, and a
 * refusal ends the parse; Calculate works on the values afterwards. TypedOperator gives the common
 * rule, a list of types of which both sides must match the same entry, while &, + and - bring
 * rules of their own. Spelling, precedence and associativity are set on construction, so one class
 * can serve two spellings, as = and == do.
 */
#pragma once

#include "Formulon/Operators/IOperator.h"

// The binary operators. Both operands are always evaluated: && and || do not short-circuit.
namespace Formulon::Operators::Binop {

class AbstractBinOperator : public BaseOperator {
public:
    // Associativity counts only between neighbours of equal precedence. With LEFT, 8 - 3 - 2
    // groups as (8 - 3) - 2 and gives 3.
    AbstractBinOperator(std::string op, int prec, Assoc assoc = Assoc::LEFT)
        : BaseOperator(std::move(op), prec), assoc(assoc) {}

    Assoc GetAss() const override { return assoc; }

private:
    Assoc assoc;
};

// An operator whose operands are both of one of the `operands` types.
template <StaticType result, StaticType... operands>
struct TypedOperator : AbstractBinOperator {
    using AbstractBinOperator::AbstractBinOperator;

    // Both sides are tested against one entry at a time, so a mix fails although each side is on
    // the list: for a number and a text, the number entry refuses the right side and the text
    // entry refuses the left. The empty result makes the parser throw.
    std::optional<StaticType> Validate(StaticType typeLeft, StaticType typeRight) const override {
        const bool fits = ((Agree(typeLeft, operands) && Agree(typeRight, operands)) || ...);
        return fits ? std::optional(result) : std::nullopt;
    }
};

// A type in `others` adds the pair of that type with itself, not a mix with numbers or texts.
template <StaticType... others>
using Comparison = TypedOperator<StaticType::Boolean, StaticType::BigInteger, StaticType::Text, others...>;
using Logical = TypedOperator<StaticType::Boolean, StaticType::Boolean>;
using Arithmetic = TypedOperator<StaticType::BigInteger, StaticType::BigInteger>;

struct OrOperator : Logical {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct AndOperator : Logical {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct EqOperator : Comparison<StaticType::Boolean> {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct NeqOperator : Comparison<StaticType::Boolean> {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct LtOperator : Comparison<> {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct LeOperator : Comparison<> {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct GtOperator : Comparison<StaticType::Boolean> {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

// Two dates or two time spans can be compared, but not a date with a time span.
struct GeOperator : Comparison<StaticType::Boolean, StaticType::TimeSpan, StaticType::DateTime> {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

// Stands outside TypedOperator and so has to define Validate itself; without it the class would be
// abstract.
struct ConcatOperator : AbstractBinOperator {
    using AbstractBinOperator::AbstractBinOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
    std::optional<StaticType> Validate(StaticType typeLeft, StaticType typeRight) const override;
};

// A sum or a difference whose left side is unknown is unknown too.
struct Additive : Arithmetic {
    using TypedOperator::TypedOperator;
    // The inherited rule would type x + 1 as a number even though x is unknown. Leaving it unknown
    // lets the operators and functions around it accept the sum where they want another type.
    std::optional<StaticType> Validate(StaticType typeLeft, StaticType typeRight) const override;
};

struct MinusOperator : Additive {
    using Additive::Additive;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct PlusOperator : Additive {
    using Additive::Additive;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
    // Replaces the rule of Additive for + alone, so a change to that rule reaches - directly but +
    // only through this override.
    std::optional<StaticType> Validate(StaticType typeLeft, StaticType typeRight) const override;
};

struct MulOperator : Arithmetic {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct DivOperator : Arithmetic {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct RemainderOperator : Arithmetic {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

// Grouping from the right is not built in: the constructor has to be given Assoc::RIGHT. With it 2
// ^ 3 ^ 2 is 2 ^ 9 = 512; with the default it would be 8 ^ 2 = 64.
struct PowerOperator : Arithmetic {
    using TypedOperator::TypedOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

// The rule of ==, by which SWITCH finds its match too.
bool AreEqual(const Value& left, const Value& right);

}  // namespace Formulon::Operators::Binop
