/*
 * Computes the two signs on a single number, which both take from Operand after it has checked the
 * pair of values.
 */
#include "Formulon/Operators/Unary.h"

namespace Formulon::Operators::Unary {

Assoc AbstractUnaryOperator::GetAss() const {
    throw Base::NotSupportedError("A sign has no associativity.");
}

std::optional<StaticType> AbstractUnaryOperator::Validate(StaticType, StaticType) const {
    throw Base::NotSupportedError("A sign has no type rule.");
}

// The parser lets a sign stand before an operand of any type, so a text is refused only here, when
// computing. The reference returned points into `left`.
const Base::BigInteger& AbstractUnaryOperator::Operand(const Value& left, const Value& right) {
    if (!left.Is<Base::BigInteger>() || !right.IsNull())
        throw FormulaError("Invalid unary operator");
    return left.As<Base::BigInteger>();
}

void UnaryPosOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    // The number is copied into a new Value before the assignment, so `result` may be `left`
    // itself.
    result = Operand(left, right);
}

void UnaryNegOperator::Calculate(const Value& left, const Value& right, const ExpressionContext&, Value& result) const {
    result = -Operand(left, right);
}

}  // namespace Formulon::Operators::Unary
