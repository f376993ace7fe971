/*
 * Evaluates the binary operators on two values that are already computed. Operands checks that
 * both sides have the kind an operator needs, Order serves the four ordering operators and
 * AreEqual the two equality ones; a pair that does not fit ends in Refuse, which throws.
 * Arithmetic writes its answer straight into the BigInteger of `result`. The Validate methods
 * settle result types without seeing any values.
 */
#include "Formulon/Operators/Binop.h"

#include "Formulon/Limits.h"

namespace Formulon::Operators::Binop {
namespace {

using Base::BigInteger;
using Text = Value::Text;

[[noreturn]] void Refuse(std::string_view name, std::string_view kinds) {
    throw FormulaError("{} operator can only be applied to {}", name, kinds);
}

template <class Kind>
bool Both(const Value& left, const Value& right) {
    return left.Is<Kind>() && right.Is<Kind>();
}

// Both sides must hold exactly this kind; nothing is converted. The pair refers into left and
// right without copying, so neither may change before the operation has read them.
template <class Kind>
std::pair<const Kind&, const Kind&> Operands(const Value& left, const Value& right, std::string_view name,
                                             std::string_view kinds = "numeric") {
    if (!Both<Kind>(left, right))
        Refuse(name, kinds);
    return {left.As<Kind>(), right.As<Kind>()};
}

// Orders two numbers, two texts, or two values of one of the `Others` kinds.
template <class... Others>
std::strong_ordering Order(const Value& left, const Value& right) {
    // Texts go through Collate here, whereas AreEqual compares them unit for unit.
    if (Both<Text>(left, right))
        return Common::Collate(left.As<Text>(), right.As<Text>()) <=> 0;

    // Stays empty unless both sides hold the same accepted kind, which is how mixed kinds and
    // nulls come to be refused below.
    std::optional<std::strong_ordering> order;
    const auto compareAs = [&]<class Kind>(const Kind* a, const Kind* b) {
        if (a && b)
            order = *a <=> *b;
    };
    // Numbers are tried for every operator, and the line after it repeats the attempt for each
    // kind in `Others`. With none given, as for < and <=, just numbers and texts can be ordered.
    compareAs(left.If<BigInteger>(), right.If<BigInteger>());
    (compareAs(left.If<Others>(), right.If<Others>()), ...);
    if (!order)
        Refuse("Comparison", "Integer, Boolean, Datetime");
    return *order;
}

}  // namespace

// Mixed kinds and nulls are refused, not reported as unequal, so callers that accept null must
// deal with it first.
bool AreEqual(const Value& left, const Value& right) {
    if (Both<BigInteger>(left, right))
        return left.As<BigInteger>() == right.As<BigInteger>();
    if (Both<bool>(left, right))
        return left.As<bool>() == right.As<bool>();
    if (Both<Text>(left, right))
        return left.As<Text>() == right.As<Text>();
    Refuse("Comparison", "Number, Boolean, Datetime");
}

// Both sides must be booleans even when the left one already decides the answer: true with null
// throws.
void OrOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    const auto [a, b] = Operands<bool>(left, right, "Logical OR", "Boolean");
    result = a || b;
}

void AndOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    const auto [a, b] = Operands<bool>(left, right, "Logical AND", "Boolean");
    result = a && b;
}

void EqOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    result = AreEqual(left, right);
}

void NeqOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    // Null is settled before AreEqual could refuse it: null against null is false, and null
    // against 5 is true. The = operator has no such step and throws on null.
    result = left.IsNull() || right.IsNull() ? left.IsNull() != right.IsNull() : !AreEqual(left, right);
}

void LtOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    result = Order(left, right) < 0;
}

void LeOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    result = Order(left, right) <= 0;
}

void GtOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    // Booleans can be ordered here, with false below true.
    result = Order<bool>(left, right) > 0;
}

void GeOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    // Two nulls count as equal and give true, while a single null gives false on either side. This
    // is the one ordering operator that takes nulls, time spans and dates.
    result = left.IsNull() || right.IsNull() ? left.IsNull() == right.IsNull()
                                             : Order<bool, Base::TimeSpan, Base::DateTime>(left, right) >= 0;
}

// Accepts every pair of types, since both sides are turned into texts during evaluation. Nulls
// come to light only there.
std::optional<StaticType> ConcatOperator::Validate(StaticType, StaticType) const {
    return StaticType::Text;
}

void ConcatOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    if (left.IsNull() || right.IsNull())
        throw Base::NullError("Null cannot be joined to a text.");
    result = Common::ToString(left) + Common::ToString(right);
}

// Arithmetic decides whether the pair is allowed, and a refusal is passed on. Only an Any on the
// left turns an accepted result into Any.
std::optional<StaticType> Additive::Validate(StaticType typeLeft, StaticType typeRight) const {
    const auto result = Arithmetic::Validate(typeLeft, typeRight);
    return result && typeLeft == StaticType::Any ? StaticType::Any : result;
}

// A sum or difference is at most one bit longer than its longer operand, so neither gets the size
// check that a product needs.
void MinusOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "MINUS");
    result.Reuse<BigInteger>().SetDifference(a, b);
}

// A text is let through here and refused when evaluated. Texts are joined with &.
std::optional<StaticType> PlusOperator::Validate(StaticType typeLeft, StaticType typeRight) const {
    if (typeLeft == StaticType::Text || typeRight == StaticType::Text)
        return StaticType::Text;
    return Additive::Validate(typeLeft, typeRight);
}

void PlusOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "PLUS", "numeric, string, date");
    result.Reuse<BigInteger>().SetSum(a, b);
}

void MulOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "MUL");
    // A product has at most as many bits as its factors together: 7 * 7 = 49 takes 6 bits, 3 + 3.
    // The check can thus run before any multiplying.
    Limits::RequireNumberBits(static_cast<double>(a.BitLength() + b.BitLength()));
    result.Reuse<BigInteger>().SetProduct(a, b);
}

// A whole quotient is never longer than the dividend, so no size check is needed.
void DivOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "DIV");
    result.Reuse<BigInteger>().SetQuotient(a, b);
}

void RemainderOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&,
                                  Value& result) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "REMAINDER");
    result.Reuse<BigInteger>().SetRemainder(a, b);
}

void PowerOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "POWER");
    // The exponent is worked out from both operands before `result` is touched, since SetPower
    // takes a plain int.
    const int exponent = Common::PowerExponent(a, b);
    result.Reuse<BigInteger>().SetPower(a, exponent);
}

}  // namespace Formulon::Operators::Binop
