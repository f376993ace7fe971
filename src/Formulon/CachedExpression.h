#pragma once

#include "Formulon/Expression.h"

#include <optional>

namespace Formulon {

// The expression behind a formula field of a record. It is made from the text at the first use and then kept, whatever
// becomes of the text. A copy starts empty, so the record stays copyable.
class CachedExpression {
public:
    CachedExpression() = default;
    CachedExpression(const CachedExpression&) {}
    CachedExpression& operator=(const CachedExpression&) {
        expression.reset();
        return *this;
    }

    bool IsCached() const { return expression.has_value(); }
    Expression& Of(std::string_view text) const { return expression ? *expression : expression.emplace(text); }

private:
    mutable std::optional<Expression> expression;
};

}  // namespace Formulon
