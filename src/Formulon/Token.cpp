/*
 * Gives tokens a text form, for messages and for the names the parser reads, and a limited
 * comparison.
 */
#include "Formulon/Token.h"

#include "Base/Text.h"
#include "Formulon/Common.h"

namespace Formulon {

using enum TokenType;

std::string Token::ToString() const {
    switch (Type) {
    case TOKEN_NUMBER_BigInteger: return NumberValue.ToString();
    case TOKEN_BOOL: return Value(BoolValue).ToString();
    // The content of a text literal is left out of messages.
    case TOKEN_STRING: return "";
    case TOKEN_PAREN_OPEN: return "(";
    case TOKEN_PAREN_CLOSE: return ")";
    case TOKEN_COMMA: return ",";
    case TOKEN_IF: return "IF";
    case TOKEN_CASE: return "CASE";
    case TOKEN_EOF: return "EOF";
    // ParseIdentifier takes the names of variables and functions from here, so the spelling must
    // stay as written.
    default: return Base::FromUtf16(IdentifierValue);
    }
}

int Token::CompareTo(const Token& other) const {
    if (Type != other.Type)
        return -1;
    switch (Type) {
    case TOKEN_EOF:
    case TOKEN_PAREN_OPEN:
    case TOKEN_PAREN_CLOSE:
    case TOKEN_COMMA: return 0;
    case TOKEN_IDENTIFIER:
    case TOKEN_ASCII: return Common::Collate(IdentifierValue, other.IdentifierValue);
    // Equal numbers, texts or operators also end here, so 0 is no general test of equality.
    default: return -1;
    }
}

}  // namespace Formulon
