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
    if (Both<Text>(left, right))
        return Common::Collate(left.As<Text>(), right.As<Text>()) <=> 0;

    std::optional<std::strong_ordering> order;
    const auto compareAs = [&]<class Kind>(const Kind* a, const Kind* b) {
        if (a && b)
            order = *a <=> *b;
    };
    compareAs(left.If<BigInteger>(), right.If<BigInteger>());
    (compareAs(left.If<Others>(), right.If<Others>()), ...);
    if (!order)
        Refuse("Comparison", "Integer, Boolean, Datetime");
    return *order;
}

}  // namespace

bool AreEqual(const Value& left, const Value& right) {
    if (Both<BigInteger>(left, right))
        return left.As<BigInteger>() == right.As<BigInteger>();
    if (Both<bool>(left, right))
        return left.As<bool>() == right.As<bool>();
    if (Both<Text>(left, right))
        return left.As<Text>() == right.As<Text>();
    Refuse("Comparison", "Number, Boolean, Datetime");
}

Value OrOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    const auto [a, b] = Operands<bool>(left, right, "Logical OR", "Boolean");
    return a || b;
}

Value AndOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    const auto [a, b] = Operands<bool>(left, right, "Logical AND", "Boolean");
    return a && b;
}

Value EqOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    return AreEqual(left, right);
}

Value NeqOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    if (left.IsNull() || right.IsNull())
        return left.IsNull() != right.IsNull();
    return !AreEqual(left, right);
}

Value LtOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    return Order(left, right) < 0;
}

Value LeOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    return Order(left, right) <= 0;
}

Value GtOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    return Order<bool>(left, right) > 0;
}

Value GeOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    if (left.IsNull() || right.IsNull())
        return left.IsNull() == right.IsNull();
    return Order<bool, Base::TimeSpan, Base::DateTime>(left, right) >= 0;
}

std::optional<StaticType> ConcatOperator::Validate(StaticType, StaticType) const {
    return StaticType::Text;
}

Value ConcatOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    if (left.IsNull() || right.IsNull())
        throw Base::NullError("Null cannot be joined to a text.");
    return Common::ToString(left) + Common::ToString(right);
}

std::optional<StaticType> Additive::Validate(StaticType typeLeft, StaticType typeRight) const {
    const auto result = Arithmetic::Validate(typeLeft, typeRight);
    return result && typeLeft == StaticType::Any ? StaticType::Any : result;
}

Value MinusOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "MINUS");
    return a - b;
}

// A text is let through here and refused when evaluated. Texts are joined with &.
std::optional<StaticType> PlusOperator::Validate(StaticType typeLeft, StaticType typeRight) const {
    if (typeLeft == StaticType::Text || typeRight == StaticType::Text)
        return StaticType::Text;
    return Additive::Validate(typeLeft, typeRight);
}

Value PlusOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "PLUS", "numeric, string, date");
    return a + b;
}

Value MulOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "MUL");
    Limits::RequireNumberBits(static_cast<double>(a.BitLength() + b.BitLength()));
    return a * b;
}

Value DivOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "DIV");
    return a / b;
}

Value RemainderOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "REMAINDER");
    return a % b;
}

Value PowerOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&) const {
    const auto [a, b] = Operands<BigInteger>(left, right, "POWER");
    return Common::Power(a, b);
}

}  // namespace Formulon::Operators::Binop
