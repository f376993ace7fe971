#pragma once

#include "Formulon/Value.h"

namespace Formulon {

enum class TokenType {
    TOKEN_ASCII,
    TOKEN_NUMBER_BigInteger,
    TOKEN_BOOL,
    TOKEN_STRING,
    TOKEN_IDENTIFIER,
    TOKEN_PAREN_OPEN,
    TOKEN_PAREN_CLOSE,
    TOKEN_COMMA,
    TOKEN_OP,
    TOKEN_UOP,
    TOKEN_IF,
    TOKEN_CASE,
    TOKEN_EOF,
};

// One word of a formula.
struct Token {
    TokenType Type = TokenType::TOKEN_ASCII;
    // A name, a keyword, an operator's spelling or the content of a text literal.
    Value::Text IdentifierValue;
    Base::BigInteger NumberValue;
    bool BoolValue = false;

    // How error messages show the token.
    std::string ToString() const;
    // 0 for like punctuation, the order of the names for two names, and otherwise -1.
    int CompareTo(const Token& other) const;
};

}  // namespace Formulon
