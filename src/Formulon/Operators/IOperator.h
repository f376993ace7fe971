#pragma once

#include "Formulon/Common.h"

#include <map>
#include <memory>
#include <optional>

namespace Formulon::Operators {

enum class Assoc { LEFT, RIGHT };

// An operator: how it binds, which types it takes when parsed, and what it computes.
class IOperator {
public:
    virtual ~IOperator() = default;

    // Higher binds tighter.
    virtual int GetPrec() const = 0;
    virtual const std::string& GetOp() const = 0;
    virtual Assoc GetAss() const = 0;
    // A sign is given null as `right`. Either operand may be `result` itself.
    virtual void Calculate(const Value& left, const Value& right, const ExpressionContext& dc, Value& result) const = 0;
    // The type of the result, or nothing when the operator refuses such operands.
    virtual std::optional<StaticType> Validate(StaticType typeLeft, StaticType typeRight) const = 0;
};

class BaseOperator : public IOperator {
public:
    BaseOperator(std::string op, int prec) : op(std::move(op)), prec(prec) {}

    int GetPrec() const override { return prec; }
    const std::string& GetOp() const override { return op; }

private:
    std::string op;
    int prec;
};

// Operators by spelling. They are shared with the trees that use them, which may outlive the parser.
using Table = std::map<Value::Text, std::shared_ptr<const IOperator>>;

}  // namespace Formulon::Operators
