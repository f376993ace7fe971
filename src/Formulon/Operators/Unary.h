#pragma once

#include "Formulon/Operators/IOperator.h"

// The signs. The parser asks them for neither an associativity nor a type: a signed value is always a number.
namespace Formulon::Operators::Unary {

class AbstractUnaryOperator : public BaseOperator {
public:
    using BaseOperator::BaseOperator;

    Assoc GetAss() const override;
    std::optional<StaticType> Validate(StaticType typeLeft, StaticType typeRight) const override;

protected:
    static const Base::BigInteger& Operand(const Value& left, const Value& right);
};

struct UnaryPosOperator : AbstractUnaryOperator {
    using AbstractUnaryOperator::AbstractUnaryOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

struct UnaryNegOperator : AbstractUnaryOperator {
    using AbstractUnaryOperator::AbstractUnaryOperator;
    void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const override;
};

}  // namespace Formulon::Operators::Unary
